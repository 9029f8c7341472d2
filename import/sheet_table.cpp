/*
 * Keeps a sheet's non-empty cells in two flat vectors and builds them from cells given in reading
 * order. rows_ holds each row that has cells, with the offset of its first cell in cells_.
 * Text-bearing cells hold an index into texts_, which is the shared strings followed by pooled
 * texts. The builder appends as cells arrive and clears ordered_ when a row or column goes
 * backwards or repeats. finish then sorts and drops earlier duplicates, and find's binary searches
 * rely on that order.
 */
#include "import/sheet_table.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <numeric>

#include "import/workbook.h"

namespace varnix {

namespace {

// Also true for an empty string, since all_of over no characters is true, so blank texts are never
// stored as cells.
bool isBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

const SheetTable::Stored* SheetTable::find(qsizetype row, int column) const {
  if (row < 0 || row >= rowCount_ || column < 0 || column >= columnCount_) return nullptr;
  // Most sheets have a cell in every row, so the row's place is its index.
  size_t r = static_cast<size_t>(row);
  // Fast path: when rows 0 to 5 all have cells, row 5 sits at rows_[5]. Otherwise a binary search
  // by index runs over the ascending rows.
  if (r >= rows_.size() || rows_[r].index != static_cast<std::uint32_t>(row)) {
    const auto it =
        std::lower_bound(rows_.begin(), rows_.end(), static_cast<std::uint32_t>(row),
                         [](const Row& a, std::uint32_t index) { return a.index < index; });
    if (it == rows_.end() || it->index != static_cast<std::uint32_t>(row)) return nullptr;
    r = static_cast<size_t>(it - rows_.begin());
  }
  // A row's cells end where the next row's begin, or at the end of cells_ for the last row. For
  // example, rows {0, 0} and {2, 3} over five cells give row 0 cells 0 to 2 and row 2 cells 3 and
  // 4.
  const Stored* first = cells_.data() + rows_[r].firstCell;
  const Stored* last =
      cells_.data() + (r + 1 < rows_.size() ? rows_[r + 1].firstCell : cells_.size());
  // Likewise a full row holds column c at its place c.
  if (column < last - first && first[column].column() == column) return first + column;
  // A sparse row: cells within a row ascend by column, so lower_bound either finds the cell or
  // shows it is empty.
  const Stored* it =
      std::lower_bound(first, last, column, [](const Stored& a, int c) { return a.column() < c; });
  return it != last && it->column() == column ? it : nullptr;
}

CellKind SheetTable::kindOf(qsizetype row, int column, double& number) const {
  const Stored* s = find(row, column);
  number = s ? s->number : 0;
  return s ? s->kind() : CellKind::Empty;
}

Cell SheetTable::cell(qsizetype row, int column) const {
  Cell c;
  const Stored* s = find(row, column);
  if (!s) return c;
  c.kind = s->kind();
  if (c.kind == CellKind::Number) {
    c.number = s->number;
    c.text = QString::number(s->number, 'g', QLocale::FloatingPointShortest);
  } else {
    c.text = texts_.at(s->text);
  }
  return c;
}

SheetTableBuilder::SheetTableBuilder(QStringList sharedTexts)
    : table_(std::make_unique<SheetTable>()), maxCells_(kMaxSheetCells) {
  blankShared_.reserve(static_cast<size_t>(sharedTexts.size()));
  for (const QString& t : sharedTexts) blankShared_.push_back(isBlank(t) ? 1 : 0);
  table_->texts_ = std::move(sharedTexts);
}

bool SheetTableBuilder::add(qint64 row, qint64 column, CellKind kind, double number,
                            std::uint32_t text) {
  SheetTable& t = *table_;
  // Rows count against maxCells_ as well. A column must fit in the 24 low bits that Stored::column
  // reads.
  if (row < 0 || row >= maxCells_ || column < 0 || column >= kMaxColumns) return false;
  if (static_cast<qint64>(t.cells_.size()) >= maxCells_) return false;
  const auto r = static_cast<std::uint32_t>(row);
  // A row index lower than the previous one, or one met again after another row, opens a second
  // Row entry, which normalize later merges.
  if (t.rows_.empty() || t.rows_.back().index != r) {
    if (!t.rows_.empty() && t.rows_.back().index > r) ordered_ = false;
    t.rows_.push_back({r, static_cast<std::uint32_t>(t.cells_.size())});
  } else if (t.cells_.back().column() >= column) {
    ordered_ = false;
  }
  SheetTable::Stored s;
  s.number = number;
  s.text = text;
  s.columnAndKind = static_cast<std::uint32_t>(column) | (static_cast<std::uint32_t>(kind) << 24);
  t.cells_.push_back(s);
  // Counts are one past the highest index seen: a single cell at row 9, column 2 gives 10 rows and
  // 3 columns.
  t.rowCount_ = std::max<qsizetype>(t.rowCount_, row + 1);
  t.columnCount_ = std::max(t.columnCount_, static_cast<int>(column) + 1);
  return true;
}

bool SheetTableBuilder::addNumber(qint64 row, qint64 column, double value) {
  return add(row, column, CellKind::Number, value, 0);
}

bool SheetTableBuilder::addTextIndex(qint64 row, qint64 column, std::uint32_t index) {
  // An index past the shared strings goes through addText with an empty text, which is blank, so
  // the cell stays empty and the add succeeds.
  if (index >= blankShared_.size()) return addText(row, column, QString());
  if (blankShared_[index]) return true;
  return add(row, column, CellKind::Text, 0, index);
}

// New texts follow the shared strings: with 10 shared strings the first pooled text gets index 10,
// and an equal text added later reuses it.
std::uint32_t SheetTableBuilder::pooled(const QString& text) {
  const auto known = pool_.constFind(text);
  if (known != pool_.constEnd()) return known.value();
  const auto index = static_cast<std::uint32_t>(table_->texts_.size());
  pool_.insert(text, index);
  table_->texts_.append(text);
  return index;
}

bool SheetTableBuilder::addText(qint64 row, qint64 column, const QString& text) {
  if (isBlank(text)) return true;
  // The row is checked before pooled so that a refused cell does not grow the pool; add checks the
  // column.
  if (row < 0 || row >= maxCells_) return false;
  return add(row, column, CellKind::Text, 0, pooled(text));
}

bool SheetTableBuilder::addSpecial(qint64 row, qint64 column, CellKind kind, const QString& text,
                                   double number) {
  if (row < 0 || row >= maxCells_) return false;
  return add(row, column, kind, number, pooled(text));
}

bool SheetTableBuilder::repeatLastRow(qint64 times) {
  SheetTable& t = *table_;
  if (times <= 0 || t.rows_.empty()) return true;
  const SheetTable::Row last = t.rows_.back();
  const size_t count = t.cells_.size() - last.firstCell;
  // Checking times on its own first bounds the product count * times. Example: last row 4 with 3
  // cells and times 2 adds rows 5 and 6 with 3 copies each.
  if (times > maxCells_ || static_cast<qint64>(last.index) + times >= maxCells_ ||
      static_cast<qint64>(t.cells_.size()) + static_cast<qint64>(count) * times > maxCells_)
    return false;
  // Reserving first means push_back in the loop never reallocates, so the element copied from
  // cells_ itself stays valid.
  t.cells_.reserve(t.cells_.size() + count * static_cast<size_t>(times));
  for (qint64 k = 1; k <= times; ++k) {
    t.rows_.push_back(
        {last.index + static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(t.cells_.size())});
    for (size_t i = 0; i < count; ++i) t.cells_.push_back(t.cells_[last.firstCell + i]);
  }
  t.rowCount_ = std::max<qsizetype>(t.rowCount_, last.index + times + 1);
  return true;
}

// Sorts the rows by index and each row's cells by column; of a cell given
// twice the last one stays.
void SheetTableBuilder::normalize() {
  SheetTable& t = *table_;
  struct Placed {
    std::uint32_t row;
    std::uint32_t order;
  };
  std::vector<Placed> placed(t.cells_.size());
  for (size_t r = 0; r < t.rows_.size(); ++r) {
    const size_t end = r + 1 < t.rows_.size() ? t.rows_[r + 1].firstCell : t.cells_.size();
    for (size_t i = t.rows_[r].firstCell; i < end; ++i)
      placed[i] = {t.rows_[r].index, static_cast<std::uint32_t>(i)};
  }
  // Stable, so cells with equal row and column keep the order they were added in, and the last of
  // such a run is the latest value given.
  std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
    if (a.row != b.row) return a.row < b.row;
    return t.cells_[a.order].column() < t.cells_[b.order].column();
  });
  std::vector<SheetTable::Stored> cells;
  std::vector<SheetTable::Row> rows;
  cells.reserve(placed.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    const SheetTable::Stored& s = t.cells_[placed[i].order];
    if (i + 1 < placed.size() && placed[i + 1].row == placed[i].row &&
        t.cells_[placed[i + 1].order].column() == s.column())
      continue;  // a later value of the same cell follows
    if (rows.empty() || rows.back().index != placed[i].row)
      rows.push_back({placed[i].row, static_cast<std::uint32_t>(cells.size())});
    cells.push_back(s);
  }
  t.cells_ = std::move(cells);
  t.rows_ = std::move(rows);
}

std::unique_ptr<SheetTable> SheetTableBuilder::finish() {
  // Sorting runs only when add saw something out of order. Then the table is handed over and the
  // builder starts again with an empty table and pool.
  if (!ordered_) normalize();
  table_->cells_.shrink_to_fit();
  table_->rows_.shrink_to_fit();
  auto done = std::move(table_);
  table_ = std::make_unique<SheetTable>();
  pool_.clear();
  return done;
}

}  // namespace varnix
