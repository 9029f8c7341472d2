#!/usr/bin/env bash
# Writes the fixtures of the import tests with the programs that make such
# files in practice. Not run by the tests; the files it wrote are kept in
# fixtures/. The raw data files beside them (*_raw.txt) and the clipboard text
# are written by hand.
#
#   tests/import/make_fixtures.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A semicolon CSV with decimal commas as LibreOffice Calc exports it on a Czech
# system: a workbook made from a plain CSV, exported under the Czech locale
# (the language token 1029 alone keeps the point; the locale decides).
cat >"$work/loads.csv" <<'CSV'
Zatížení (kN),Průhyb (mm),Poznámka
0.5,0.12,start
1.25,0.31,
2,0.52,ok
,0.7,chybí zatížení
3.75,1.04,
5,1.43,konec
CSV
profile="-env:UserInstallation=file:///tmp/lo-profile-${USER:-$(id -un)}-fixtures"
(cd "$work" && soffice "$profile" --headless --infilter="CSV:44,34,76,1" --convert-to ods loads.csv)
(cd "$work" && LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 soffice "$profile" --headless \
  --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1029' --outdir out loads.ods)
cp "$work/out/loads.csv" "$here/fixtures/semicolon_decimal_comma.csv"

# A CSV with every field quoted, units in the header, a delimiter, a doubled
# quote and a line break inside quotes, CR LF line ends: Python's csv module.
python3 - "$here/fixtures/quoted_units.csv" <<'PY'
import csv, sys
rows = [
    ["Load, F [kN]", "Deflection \"w\" [mm]", "Note"],
    [0.5, 0.125, "first"],
    [1.5, "n/a", "gauge \"B\" off"],
    [2.25, 0.5, "two\nlines"],
    ["2024-03-05", 0.75, "a date"],
    [3, -0.0625, ""],
    ["1e-3", "1.5E2", "exponents"],
]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    csv.writer(f, quoting=csv.QUOTE_ALL).writerows(rows)
PY
