#!/bin/bash
# Writes the workbook fixtures of workbook_test.cpp (make_fixtures.sh writes the delimited-text ones) with the programs users
# have: openpyxl writes table.xlsx (its formula has no stored value), and
# LibreOffice opens that file and saves it as .xlsx and .ods (it computes and
# stores the formula's value). Not run by the tests; run it again only when the
# table below changes, and update the expected cells in workbook_test.cpp.
# Encrypted workbooks are made by hand in workbook_guard_test.cpp: LibreOffice
# run headless ignores the password options of --convert-to.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$work/table.xlsx" <<'PY'
import datetime
import sys

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Measured"
sheet.append(["Load kN", "Deflection", "Note"])
for i in range(1, 21):
    sheet.append([i * 0.5, round(0.125 * i * i + 0.01, 4), "ok"])
sheet["B6"] = None                          # an empty cell
sheet["A9"] = "n/a"                         # a text
sheet["B12"] = datetime.datetime(2024, 3, 5, 12, 30)  # a date
sheet["B12"].number_format = "yyyy-mm-dd hh:mm"
sheet["A15"] = "=A14+0.5"                   # a formula (openpyxl stores no value)
sheet["C20"] = "  "                         # blanks only
sheet["A22"] = -1.5e-7                      # a number in exponent form
sheet["B22"] = 12345678.875
other = book.create_sheet("Second")
other["B2"] = "only B2"
other["D4"] = 4
book.save(sys.argv[1])
PY

soffice=(soffice --headless "-env:UserInstallation=file:///tmp/lo-profile-${USER:-$(id -un)}-workbook")
cp "$work/table.xlsx" "$out/openpyxl.xlsx"
mkdir "$work/lo"
"${soffice[@]}" --convert-to ods --outdir "$work/lo" "$work/table.xlsx" >/dev/null
cp "$work/lo/table.ods" "$out/libreoffice.ods"
"${soffice[@]}" --convert-to 'xlsx:Calc MS Excel 2007 XML' --outdir "$work/lo" "$work/lo/table.ods" >/dev/null
cp "$work/lo/table.xlsx" "$out/libreoffice.xlsx"
# The same sheet as LibreOffice exports it as tab-separated text.
"${soffice[@]}" --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1' --outdir "$work/tsv" \
  "$out/libreoffice.ods" >/dev/null
cp "$work/tsv/libreoffice.csv" "$out/table_libreoffice.tsv"
# workbook_libreoffice_raw.txt and workbook_openpyxl_raw.txt, the equivalent raw
# data files, hold the table above without its skipped rows (openpyxl: also
# row 15, its formula without a value), numbers in Python's repr.
ls -l "$out"
