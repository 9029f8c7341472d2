// A table of cells as a spreadsheet, a CSV file or the clipboard holds it:
// the common ground of the table readers and the import of pairs.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace varnix {

enum class CellKind {
  Empty,                // no cell, or blanks only
  Number,               // a number (a workbook's stored value, or text that reads as one)
  Text,                 // anything else that is not one of the kinds below
  DateTime,             // a date or a time (a workbook's date cell, or text like 2024-03-05, 12:30)
  FormulaWithoutValue,  // a workbook formula whose value was never stored
};

struct Cell {
  CellKind kind = CellKind::Empty;
  double number = 0;  // Number only
  // The cell as the user sees it in a preview: the text, or the number's
  // digits as the file has them (for a workbook's number cell: its value).
  QString text;
};

// Rows and columns from 0. A row shorter than columnCount() has empty cells
// at its end.
class CellTable {
 public:
  virtual ~CellTable() = default;
  virtual qsizetype rowCount() const = 0;
  virtual int columnCount() const = 0;
  virtual Cell cell(qsizetype row, int column) const = 0;
  // The kind and (for Number) the number, without making the text: the fast
  // path of counting and importing a million rows.
  virtual CellKind kindOf(qsizetype row, int column, double& number) const {
    const Cell c = cell(row, column);
    number = c.number;
    return c.kind;
  }
};

// Reports progress while a reader works (done of total, in any unit); returns
// false to cancel.
using ImportProgress = std::function<bool(qint64 done, qint64 total)>;

}  // namespace varnix
