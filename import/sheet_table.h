// The cells of one workbook sheet, kept compact for sheets of a million rows:
// only the cells that hold something, 16 bytes each, numbers as doubles and
// texts as indexes into one string pool (a workbook's shared strings).
#pragma once

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "import/cell_table.h"

namespace varnix {

class SheetTable final : public CellTable {
 public:
  qsizetype rowCount() const override { return rowCount_; }
  int columnCount() const override { return columnCount_; }
  Cell cell(qsizetype row, int column) const override;
  CellKind kindOf(qsizetype row, int column, double& number) const override;

  // One stored cell. The kind sits in the top byte of `columnAndKind`.
  struct Stored {
    double number = 0;       // Number (and the serial number of a workbook date)
    std::uint32_t text = 0;  // Text, DateTime, FormulaWithoutValue: index into the pool
    std::uint32_t columnAndKind = 0;
    int column() const { return static_cast<int>(columnAndKind & 0xFFFFFF); }
    CellKind kind() const { return static_cast<CellKind>(columnAndKind >> 24); }
  };
  // A row that holds cells: its index and where its cells start.
  struct Row {
    std::uint32_t index = 0;
    std::uint32_t firstCell = 0;
  };

 private:
  friend class SheetTableBuilder;
  const Stored* find(qsizetype row, int column) const;

  std::vector<Row> rows_;      // ascending by index; only rows with cells
  std::vector<Stored> cells_;  // row by row, ascending by column
  QStringList texts_;
  qsizetype rowCount_ = 0;
  int columnCount_ = 0;
};

// Builds a SheetTable from the cells as a reader meets them: row by row,
// mostly in order (cells and rows out of order are sorted at the end; a cell
// given twice keeps its last value). Empty cells need not be given.
class SheetTableBuilder {
 public:
  // Texts that cells refer to by index (a workbook's shared strings); more
  // may be added with addText.
  explicit SheetTableBuilder(QStringList sharedTexts = {});

  // Largest column index plus one that a cell may have.
  static constexpr int kMaxColumns = 1 << 24;

  // False when the sheet would pass `maxCells` stored cells or the row or
  // column index is out of range: the sheet is too large.
  bool addNumber(qint64 row, qint64 column, double value);
  bool addTextIndex(qint64 row, qint64 column, std::uint32_t index);
  bool addText(qint64 row, qint64 column, const QString& text);
  // DateTime and FormulaWithoutValue cells, with the text a preview shows.
  bool addSpecial(qint64 row, qint64 column, CellKind kind, const QString& text, double number = 0);
  // The cells of the last row given again, `times` more times, in the rows
  // after it (a repeated row of an OpenDocument sheet).
  bool repeatLastRow(qint64 times);

  qint64 cellCount() const { return static_cast<qint64>(table_->cells_.size()); }
  void setMaxCells(qint64 maxCells) { maxCells_ = maxCells; }
  std::unique_ptr<SheetTable> finish();

 private:
  bool add(qint64 row, qint64 column, CellKind kind, double number, std::uint32_t text);
  void normalize();

  std::uint32_t pooled(const QString& text);

  std::unique_ptr<SheetTable> table_;
  QHash<QString, std::uint32_t> pool_;  // texts added here, to their index: each kept once
  std::vector<char> blankShared_;       // per shared text: blanks only
  qint64 maxCells_ = 0;
  bool ordered_ = true;
};

}  // namespace varnix
