#include "views/cell_painter.h"

#include <QtGui/QPainter>

namespace varnix {

const QColor* ColouredCellsDelegate::colourOf(int column) const {
  const auto it = colours_.find(column);
  return it == colours_.end() ? nullptr : &it->second;
}

void ColouredCellsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  // Model column c is grid column c + 1: the grid's label column is the header.
  const QColor* colour = colourOf(index.column() + 1);
  if (!colour) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  painter->save();
  painter->setClipRect(option.rect);
  painter->fillRect(option.rect, *colour);
  painter->setFont(option.font);
  painter->setPen(option.palette.color(QPalette::Text));
  painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  painter->restore();
}

ColouredCellsDelegate* coefficientTablePainter(QObject* parent) {
  return new ColouredCellsDelegate({{1, kPearsonFill}, {2, kSpearmanFill}}, parent);
}

ColouredCellsDelegate* singleColourTablePainter(const QColor& colour, int columns,
                                                QObject* parent) {
  std::map<int, QColor> colours;
  for (int c = 1; c < columns; ++c) colours[c] = colour;
  return new ColouredCellsDelegate(std::move(colours), parent);
}

}  // namespace varnix
