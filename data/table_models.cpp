/*
 * Implements the grid models behind the program's tables. Each model answers cell(column, row)
 * over its whole grid, and GridModel turns that into Qt's model interface by moving row 0 and
 * column 0 into the headers and shifting the data cells by one. Between refreshes, derived models
 * keep only what their cells need. The global histogram keeps its occupied cell numbers and
 * totals, the one-dimensional table a class listing, and the two-dimensional table a view set from
 * outside. widestTexts lets a view size its columns from a sample of cells plus each model's known
 * extremes.
 */
#include "data/table_models.h"

#include "data/histogram.h"
#include "data/table_format.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

const QString kFourBlanks = QStringLiteral("    ");

// A zero count shows as StrNaInt2's dash after the four blanks. Counts are narrowed to int before
// formatting.
QString countText(qint64 count) {
  return kFourBlanks + StrNaInt2(static_cast<int>(count));
}

// Pads one-digit class numbers to two characters, so labels keep their width: class 3 gives " 3"
// and class 12 gives "12".
QString classNumber(int c) {
  return c < 10 ? QStringLiteral(" ") + QString::number(c) : QString::number(c);
}

// Headings shared by the global, one- and two-dimensional tables.
QString histogramHeading(const DataModel& model, int column) {
  // Only columns 1 to 4 have a histogram heading. Column 0 is set by each caller, and any other
  // column gets an empty text.
  switch (column) {
    case 1:
      return QStringLiteral("   ") + model.Nadpis[1] + u'p';
    case 2:
      return QStringLiteral("   ") + model.Nadpis[2] + u'p';
    case 3:
      return TextCis(msg::kFrequencyHeading);
    case 4:
      return TextCis(msg::kProbabilityHeading);
  }
  return {};
}

QString rawHeading(const DataModel& model, int c) {
  return kFourBlanks + model.Nadpis[c] + TextCis(msg::kRealValueSuffix);
}

// The class midpoints and values of quantity k lie between its bounds, and a
// bound has at least as many digits as they do.
QStringList boundTexts(const DataModel& model, int k) {
  // Without data, or for a quantity other than 1 or 2, there are no bounds to add.
  if (model.PocetPrvku <= 0 || k < 1 || k > 2) return {};
  return {StrNaCarku4(model.MinMax[1][k]), StrNaCarku4(model.MinMax[2][k])};
}

}  // namespace

QString twoDRowLabel(int row, int i, int j) {
  return StrNaInt2(row) + QStringLiteral(" (") + classNumber(i) + u',' + classNumber(j) + u')';
}

QStringList GridModel::widestTexts(int column) const {
  QStringList texts;
  const int rows = gridRowCount();
  // Rows outside the grid are skipped, so small grids need no special case.
  auto add = [&](int row) {
    if (row >= 0 && row < rows) texts << cell(column, row);
  };
  constexpr int kEnds = 4, kSpread = 32;
  for (int row = 0; row <= kEnds; ++row) add(row);
  // Starting at kEnds + 1 keeps the tail from repeating the head rows when the grid has ten rows
  // or fewer.
  for (int row = std::max(kEnds + 1, rows - kEnds); row < rows; ++row) add(row);
  // The spread adds 31 evenly placed rows. For 100 rows, i = 1 gives 4 + 92/32 = row 6, and i = 31
  // gives 4 + 89 = row 93.
  if (rows > 2 * kEnds + 2)
    for (int i = 1; i < kSpread; ++i)
      add(kEnds + static_cast<int>(qint64(rows - 2 * kEnds) * i / kSpread));
  return texts;
}

void GridModel::refresh() {
  // update runs inside the reset, so views re-read the row and column counts only after the row
  // mappings and totals are rebuilt.
  beginResetModel();
  update();
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
  // Row 0 of the grid is the heading row shown as the header, so the view has one row fewer. max
  // keeps an empty grid at zero.
  return parent.isValid() ? 0 : std::max(0, gridRowCount() - 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, gridColumnCount() - 1);
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // View cell (r, c) is grid cell (c + 1, r + 1), past the heading row and label column.
  return cell(index.column() + 1, index.row() + 1);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

// --- Minimum, maximum, class width ---------------------------------------

void MinMaxTableModel::setShown(bool shown) {
  shown_ = shown;
  refresh();
}

QString MinMaxTableModel::cell(int column, int row) const {
  // The row labels stay visible even while the values are hidden.
  if (column == 0) {
    static const QString labels[] = {QString(), QStringLiteral("Min"), QStringLiteral("Max"),
                                     QStringLiteral("dx")};
    return row >= 0 && row <= 3 ? labels[row] : QString();
  }
  if (!shown_ || column > 2 || row < 0 || row > 3) return {};
  if (row == 0) return rawHeading(model_, column);
  // Rows 1 to 3 index MinMax directly, for Min, Max and dx.
  return StrNaCarku4(model_.MinMax[row][column]);
}

// --- Raw data ---------------------------------------------------------------

void RawDataTableModel::setShown(bool shown) {
  shown_ = shown;
  refresh();
}

int RawDataTableModel::gridRowCount() const {
  // While hidden, only the heading row remains, so the view shows no rows.
  return shown_ ? model_.PocetPrvku + 1 : 1;
}

QString RawDataTableModel::cell(int column, int row) const {
  if (row == 0) {
    if (column == 0) return QStringLiteral("    p");
    return shown_ ? rawHeading(model_, column) : QString();
  }
  if (!shown_ || row > model_.PocetPrvku) return {};
  if (column == 0) return StrNaInt2(row);
  return StrNaCarku4(model_.PrvData[row][column]);
}

QStringList RawDataTableModel::widestTexts(int column) const {
  QStringList texts = GridModel::widestTexts(column);
  if (shown_ && (column == 1 || column == 2)) texts << boundTexts(model_, column);
  // The highest row number gives the widest label in column 0.
  if (shown_ && column == 0) texts << StrNaInt2(model_.PocetPrvku);
  return texts;
}

// --- Global histogram -----------------------------------------------------

void GlobalHistogramTableModel::update() {
  // All cells are cleared first, so a model with no data (PocetPrvku 0) ends with no rows and zero
  // totals. This also keeps the probability column from dividing by zero.
  cells_.clear();
  totalCount_ = 0;
  totalProbability_ = 0;
  const int cells = model_.TridaN * model_.TridaN;
  for (int p = 1; p <= cells && model_.PocetPrvku > 0; ++p) {
    const double* g = model_.GlobHist[p];
    // The total count includes every cell, but only cells with a positive frequency get a row.
    totalCount_ += roundCount(g[3]);
    if (g[3] > 0) {
      cells_.push_back(p);
      totalProbability_ += g[4];
    }
  }
}

int GlobalHistogramTableModel::gridRowCount() const {
  return static_cast<int>(cells_.size()) + 2;
}

QString GlobalHistogramTableModel::cell(int column, int row) const {
  if (row == 0) return column == 0 ? QStringLiteral("        p") : histogramHeading(model_, column);
  const int r = static_cast<int>(cells_.size());
  // The totals row follows the last data row and uses columns 2 to 4.
  if (row == r + 1) {
    if (column == 2) return TextCis(msg::kTotal);
    if (column == 3) return countText(totalCount_);
    if (column == 4) return StrNaCarku5(totalProbability_);
    return {};
  }
  if (row < 1 || row > r) return {};
  const int p = cells_[row - 1];
  const double* g = model_.GlobHist[p];
  switch (column) {
    case 0:
      return StrNaInt2(p);
    case 1:
      return StrNaCarku4(g[1]);
    case 2:
      return StrNaCarku4(g[2]);
    case 3:
      return countText(roundCount(g[3]));
    case 4:
      // The probability is recomputed from the frequency and the number of data points, rather
      // than read from g[4]. Rows exist only when update saw data points.
      return StrNaCarku5(g[3] / model_.PocetPrvku);
  }
  return {};
}

QStringList GlobalHistogramTableModel::widestTexts(int column) const {
  QStringList texts = GridModel::widestTexts(column);
  if (column == 1 || column == 2) texts << boundTexts(model_, column);
  // Cell numbers run up to TridaN squared, the widest label column 0 can hold.
  if (column == 0) texts << StrNaInt2(model_.TridaN * model_.TridaN);
  return texts;
}

// --- One-dimensional histograms -----------------------------------------

void OneDTableModel::setOnlyNonZero(bool onlyNonZero) {
  onlyNonZero_ = onlyNonZero;
  refresh();
}

void OneDTableModel::update() {
  // The listing depends on onlyNonZero_, so a setOnlyNonZero call rebuilds it through refresh.
  listing_ = NaplnStringH1D(model_, k_, onlyNonZero_);
}

int OneDTableModel::gridRowCount() const {
  return listedClasses() + 2;
}

QString OneDTableModel::cell(int column, int row) const {
  if (row == 0) {
    if (column == 0) return QStringLiteral("        p");
    if (column == 1) return QStringLiteral("   ") + model_.Nadpis[k_] + u'p';
    if (column == 2) return TextCis(msg::kFrequencyHeading);
    if (column == 3) return TextCis(msg::kProbabilityHeading);
    return {};
  }
  const int m = listedClasses();
  // With only four columns, the totals label sits in column 1 instead of column 2.
  if (row == m + 1) {
    if (column == 1) return TextCis(msg::kTotal);
    if (column == 2) return countText(listing_.totalCount);
    if (column == 3) return StrNaCarku5(listing_.totalProbability);
    return {};
  }
  if (row < 1 || row > m) return {};
  // Rows map through the listing to class indices, so hidden empty classes leave no gaps in row
  // numbers.
  const int i = listing_.classes[row - 1];
  const double* c = model_.JednHist[k_][i];
  switch (column) {
    case 0:
      return StrNaInt2(i);
    case 1:
      return StrNaCarku4(c[1]);
    case 2:
      return countText(roundCount(c[2]));
    case 3:
      return StrNaCarku5(c[3]);
  }
  return {};
}

QStringList OneDTableModel::widestTexts(int column) const {
  QStringList texts = GridModel::widestTexts(column);
  if (column == 1) texts << boundTexts(model_, k_);
  if (column == 0) texts << StrNaInt2(model_.TridaN);
  return texts;
}

// --- Two-dimensional histogram ------------------------------------------

void TwoDTableModel::setView(TwoDView view) {
  beginResetModel();
  // No update is needed: the view brings its own rows, totals and frequencies. The reset only
  // tells views to re-read them.
  view_ = std::move(view);
  endResetModel();
}

int TwoDTableModel::gridRowCount() const {
  return static_cast<int>(view_.rows.size()) + 2;
}

QString TwoDTableModel::cell(int column, int row) const {
  if (row == 0)
    return column == 0 ? QStringLiteral("  p  ( index )") : histogramHeading(model_, column);
  const int r = static_cast<int>(view_.rows.size());
  if (row == r + 1) {
    if (column == 2) return TextCis(msg::kTotal);
    if (column == 3) return countText(view_.totalFrequency);
    if (column == 4) return StrNaCarku5(view_.totalProbability);
    return {};
  }
  if (row < 1 || row > r) return {};
  const auto [i, j] = view_.rows[row - 1];
  switch (column) {
    case 0:
      return twoDRowLabel(row, i, j);
    case 1:
      // The dependent view reads DvojHist by the row number. The independent one reads each
      // quantity's value from JednHist, by i for quantity 1 and j for quantity 2.
      return StrNaCarku4(view_.dependent ? model_.DvojHist[row][1] : model_.JednHist[1][i][1]);
    case 2:
      return StrNaCarku4(view_.dependent ? model_.DvojHist[row][2] : model_.JednHist[2][j][1]);
    case 3:
      return countText(static_cast<qint64>(view_.frequency(model_, row - 1)));
    case 4:
      return StrNaCarku5(view_.probability(model_, row - 1));
  }
  return {};
}

QStringList TwoDTableModel::widestTexts(int column) const {
  QStringList texts = GridModel::widestTexts(column);
  const int n = model_.TridaN;
  if (column == 1 || column == 2) texts << boundTexts(model_, column);
  // The last row with the widest class numbers.
  if (column == 0) texts << twoDRowLabel(std::max(1, gridRowCount() - 2), n, n);
  return texts;
}

// --- Texts set cell by cell ---------------------------------------------

TextGridModel::TextGridModel(const DataModel& model, int columns, int rows, QObject* parent)
    : GridModel(model, parent), columns_(columns), rows_(rows) {
  cells_.resize(static_cast<std::size_t>(columns) * rows);
}

void TextGridModel::setRowCount(int rows) {
  beginResetModel();
  // Storage only grows, so texts set beyond the shown rows stay and reappear when the row count
  // grows again.
  if (static_cast<std::size_t>(columns_) * rows > cells_.size())
    cells_.resize(static_cast<std::size_t>(columns_) * rows);
  rows_ = rows;
  endResetModel();
}

void TextGridModel::clearData() {
  beginResetModel();
  // Starting at index columns_ skips row 0, keeping the headings.
  for (std::size_t i = columns_; i < cells_.size(); ++i) cells_[i].clear();
  endResetModel();
}

void TextGridModel::setCell(int column, int row, const QString& text) {
  // Rows at or past rows_ are stored but send no signal, because views cannot see them yet.
  if (column < 0 || column >= columns_ || row < 0) return;
  const std::size_t at = static_cast<std::size_t>(row) * columns_ + column;
  if (at >= cells_.size()) cells_.resize(at + 1);
  cells_[at] = text;
  if (row < rows_) {
    if (row == 0 || column == 0) {
      emit headerDataChanged(row == 0 ? Qt::Horizontal : Qt::Vertical,
                             row == 0 ? column - 1 : row - 1, row == 0 ? column - 1 : row - 1);
    } else {
      // A data cell moves up and left by one into view coordinates, matching data().
      const QModelIndex i = index(row - 1, column - 1);
      emit dataChanged(i, i);
    }
  }
}

QString TextGridModel::cell(int column, int row) const {
  const std::size_t at = static_cast<std::size_t>(row) * columns_ + column;
  return column >= 0 && column < columns_ && row >= 0 && at < cells_.size() ? cells_[at]
                                                                            : QString();
}

}  // namespace varnix

namespace varnix {

QStringList TextGridModel::widestTexts(int column) const {
  QStringList texts;
  // Every row is read, the heading included, since these tables are small.
  for (int row = 0; row < rows_; ++row) texts << cell(column, row);
  return texts;
}

}  // namespace varnix
