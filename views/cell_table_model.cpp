/*
 * A read-only table model over a borrowed CellTable that shows at most kPreviewRows rows. show
 * swaps in the table, the header flag and the two marked columns inside a model reset, so attached
 * views read everything again. data works out the text, alignment, font and background of each
 * cell from its kind and from whether it lies in the header row or in the x or y column.
 */
#include "views/cell_table_model.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <algorithm>

#include "import/cell_table.h"
#include "import/pair_import.h"

namespace varnix {

CellTableModel::CellTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CellTableModel::show(const CellTable* table, bool header, int x, int y) {
  // The reset keeps views from using indexes into the previous table while the fields change.
  beginResetModel();
  table_ = table;
  header_ = header;
  x_ = x;
  y_ = y;
  endResetModel();
}

int CellTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent asks for children, and a flat table has none. A null table shows as empty.
  if (parent.isValid() || !table_) return 0;
  // The count is capped while still a qsizetype and only then narrowed to int. For example, a
  // table of 1200 rows shows 50.
  return int(std::min<qsizetype>(table_->rowCount(), kPreviewRows));
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !table_ ? 0 : table_->columnCount();
}

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
  if (!table_ || !index.isValid()) return {};
  const bool headerRow = header_ && index.row() == 0;
  const bool chosen = index.column() == x_ || index.column() == y_;
  switch (role) {
    case Qt::DisplayRole:
      return table_->cell(index.row(), index.column()).text;
    case Qt::TextAlignmentRole: {
      const bool number = table_->cell(index.row(), index.column()).kind == CellKind::Number;
      // Number cells are right-aligned, and text cells and the header row are left-aligned.
      return int((number && !headerRow ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole:
      if (headerRow) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      // The header row is tested first, so a header cell in a marked column stays grey.
      if (headerRow) return QBrush(QColor(225, 225, 225));
      if (chosen) return QBrush(QColor(255, 255, 200));
      return {};
    default:
      return {};
  }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return columnLetter(section);
  // Rows as the user counts them in the file.
  return QString::number(section + 1);
}

}  // namespace varnix
