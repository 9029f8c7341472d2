// From a table to the program's pairs: which two columns, which rows can be
// used and why the others cannot, the quantity names, and what happens to
// more than 10000 usable rows. The result enters the session exactly where a
// raw data file's pairs enter (Session::open(const RawData&, N)).
#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>
#include <vector>

#include "data/raw_data_reader.h"
#include "import/cell_table.h"
#include "texts/failure.h"

namespace varnix {

enum class SkipReason { EmptyCell, NotANumber, DateOrTime, FormulaWithoutValue };
inline constexpr int kSkipReasonCount = 4;
struct SkippedRow {
  qsizetype row;  // as the user counts the rows of the file: 1 = the first row
  SkipReason reason;
};

// The reason in the current language: messages 173 to 176.
QString skipReasonText(SkipReason reason);
// "row 12: empty cell" (message 177).
QString skippedRowText(const SkippedRow& skipped);

// What to do with more usable rows than the program holds (kMaxPrvku).
enum class RowLimit {
  None,    // more than kMaxPrvku usable rows is a failure (message 128)
  Head,    // the first `limitCount` usable rows
  Sample,  // a uniform random sample of `limitCount` usable rows without
           // replacement, kept in file order, from `seed` (the same seed gives
           // the same rows on every machine)
};

struct ImportChoices {
  int xColumn = 0;  // columns from 0
  int yColumn = 1;
  bool header = true;  // the first row holds the names and is no data row
  RowLimit limit = RowLimit::None;
  qsizetype limitCount = kMaxPrvku;
  quint64 seed = 1;
  // The quantity names as the user edited them; empty: from the header cell
  // (quantityName), else the column letter.
  QString names[2];
};


struct ImportCount {
  qsizetype sourceRows = 0;  // data rows (without the header row)
  qsizetype usableRows = 0;  // rows whose two cells are numbers
  qsizetype skippedRows = 0;
  std::array<qsizetype, kSkipReasonCount> skippedBy{};  // by SkipReason
  std::vector<SkippedRow> firstSkipped;                  // at most kListedSkips
};
inline constexpr int kListedSkips = 10;

// Counts the usable and skipped rows of the two chosen columns. A row is
// skipped for the first reason its two cells give, in the order of the
// columns (x first).
ImportCount countRows(const CellTable& table, const ImportChoices& choices);

struct ImportResult {
  std::optional<RawData> data;         // the pairs with names, minima and maxima
  std::optional<CoreFailure> failure;  // set exactly when data is not
  ImportCount count;
};
// The pairs of the usable rows. Failures: no usable row, more than kMaxPrvku
// usable rows without a limit (message 128 with the limit, and the count of
// usable rows as its reason), a range too wide
// (message 116), a name the title line could not hold after all.
ImportResult importPairs(const CellTable& table, const ImportChoices& choices);

// "A", "B", ..., "Z", "AA", ... for the column from 0.
QString columnLetter(int column);
// The quantity name of a header cell by the title line's rules: blanks (and
// tabs and other invisible characters) become "_"; an empty name, or one the
// name test (Testuj) refuses, becomes the column's letter.
QString quantityName(const QString& headerText, int column);
// The column a command line names: a header text (exact after trimming, when
// the table has a header) or a 1-based column number. Nothing when there is
// no such column.
std::optional<int> findColumn(const CellTable& table, bool header, const QString& text);

// The two columns the dialog proposes: the first two columns whose first data
// rows are mostly numbers (else columns 0 and 1).
std::pair<int, int> proposedColumns(const CellTable& table, bool header);

}  // namespace varnix
