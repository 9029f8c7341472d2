// The program's tables as item models. Each grid keeps its layout: row 0 holds
// the headings and column 0 the row labels (shown as the view's headers), the
// other cells are the model's data. Cells are formatted only when read, so a
// table of 22500 rows costs nothing until it is shown.
#pragma once

#include <QtCore/QAbstractTableModel>

#include <vector>

#include "data/data_model.h"
#include "data/histogram_views.h"

namespace varnix {

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(const DataModel& model, QObject* parent = nullptr)
      : QAbstractTableModel(parent), model_(model) {}

  // The grid as laid out, headings included.
  virtual int gridRowCount() const = 0;
  virtual int gridColumnCount() const = 0;
  virtual QString cell(int column, int row) const = 0;
  // Texts as wide as the widest that `column` can show (its heading
  // included), found without formatting every cell: the heading, the first
  // and last rows, a spread of the others, and what a model knows besides
  // (the widest value a column can hold).
  virtual QStringList widestTexts(int column) const;

  // Takes over the current contents of the data model.
  void refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 protected:
  // Recomputes what the cells need (row mappings, totals); no cell is formatted.
  virtual void update() {}
  const DataModel& model_;
};

// Minimum, maximum and class width of each quantity (3 x 4 grid). `shown`
// false empties columns 1 and 2, headings included.
class MinMaxTableModel : public GridModel {
 public:
  using GridModel::GridModel;
  void setShown(bool shown);
  int gridRowCount() const override { return 4; }
  int gridColumnCount() const override { return 3; }
  QString cell(int column, int row) const override;

 private:
  bool shown_ = false;
};

// The raw data pairs: PocetPrvku + 1 rows while shown.
class RawDataTableModel : public GridModel {
 public:
  using GridModel::GridModel;
  void setShown(bool shown);
  int gridRowCount() const override;
  int gridColumnCount() const override { return 3; }
  QString cell(int column, int row) const override;
  QStringList widestTexts(int column) const override;

 private:
  bool shown_ = false;
};

// The global histogram: one row per occupied cell, numbered by cell, and a totals row.
class GlobalHistogramTableModel : public GridModel {
 public:
  using GridModel::GridModel;
  int gridRowCount() const override;
  int gridColumnCount() const override { return 5; }
  QString cell(int column, int row) const override;
  QStringList widestTexts(int column) const override;

 protected:
  void update() override;

 private:
  std::vector<int> cells_;  // cell number p of each data row
  qint64 totalCount_ = 0;
  double totalProbability_ = 0;
};

// A one-dimensional histogram table (quantity 1 or 2).
class OneDTableModel : public GridModel {
 public:
  OneDTableModel(const DataModel& model, int k, QObject* parent = nullptr)
      : GridModel(model, parent), k_(k) {}
  void setOnlyNonZero(bool onlyNonZero);  // "Probability>0"
  bool onlyNonZero() const { return onlyNonZero_; }
  // Classes listed (the row count minus 2).
  int listedClasses() const { return static_cast<int>(listing_.classes.size()); }
  int gridRowCount() const override;
  int gridColumnCount() const override { return 4; }
  QString cell(int column, int row) const override;
  QStringList widestTexts(int column) const override;

 protected:
  void update() override;

 private:
  int k_;
  bool onlyNonZero_ = true;
  OneDListing listing_;
};

// The two-dimensional table in its dependent or independent view.
class TwoDTableModel : public GridModel {
 public:
  using GridModel::GridModel;
  void setView(TwoDView view);
  const TwoDView& view() const { return view_; }
  int gridRowCount() const override;
  int gridColumnCount() const override { return 5; }
  QString cell(int column, int row) const override;
  QStringList widestTexts(int column) const override;

 private:
  TwoDView view_;
};

// A small table of texts set cell by cell (the coefficient and index tables of
// the sweep pages), with the grid layout of the others.
class TextGridModel : public GridModel {
 public:
  TextGridModel(const DataModel& model, int columns, int rows, QObject* parent = nullptr);
  void setRowCount(int rows);
  // Empties every cell below the heading row.
  void clearData();
  void setCell(int column, int row, const QString& text);
  int gridRowCount() const override { return rows_; }
  int gridColumnCount() const override { return columns_; }
  QString cell(int column, int row) const override;
  // A small table: every cell of the column.
  QStringList widestTexts(int column) const override;

 private:
  int columns_;
  int rows_;
  std::vector<QString> cells_;  // row-major, sized for the most rows set
};

// Column-0 text of a two-dimensional row: "    7 ( 3,12)".
QString twoDRowLabel(int row, int i, int j);

}  // namespace varnix
