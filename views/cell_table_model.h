// The preview of an import: the first rows of a table of cells, as the file
// has them, the header row marked. Only the cells on the screen are made into
// text.
#pragma once

#include <QtCore/QAbstractTableModel>

namespace varnix {

class CellTable;

class CellTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  static constexpr int kPreviewRows = 50;

  explicit CellTableModel(QObject* parent = nullptr);
  // Shows `table` (nullptr: nothing), its first row as the header when
  // `header`, the columns `x` and `y` marked. The table must outlive its showing.
  void show(const CellTable* table, bool header, int x, int y);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const CellTable* table_ = nullptr;
  bool header_ = true;
  int x_ = 0, y_ = 1;
};

}  // namespace varnix
