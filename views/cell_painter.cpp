/*
 * Paints table cells: the columns named in its map are filled with their colour and get their text
 * drawn at the top-left, and every other column is painted by the default delegate. paint finds
 * the colour through colourOf. The two factories build the maps for the coefficient tables.
 */
#include "views/cell_painter.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace varnix {

// Points into colours_, so the pointer is valid for as long as the delegate is. Returns nullptr
// for a column without a colour.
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
  // Chosen cells (for copying) show as chosen, also in a painted column.
  const bool chosen = option.state & QStyle::State_Selected;
  // save and restore stop the clip, font and pen from carrying over into the next cell drawn with
  // the same painter.
  painter->save();
  painter->setClipRect(option.rect);
  painter->fillRect(option.rect, chosen ? option.palette.color(QPalette::Highlight) : *colour);
  painter->setFont(option.font);
  painter->setPen(option.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  painter->restore();
}

ColouredCellsDelegate* coefficientTablePainter(QObject* parent) {
  // Grid columns 1 and 2 are model columns 0 and 1.
  return new ColouredCellsDelegate({{1, kPearsonFill}, {2, kSpearmanFill}}, parent);
}

ColouredCellsDelegate* singleColourTablePainter(const QColor& colour, int columns,
                                                QObject* parent) {
  std::map<int, QColor> colours;
  // For example, columns = 4 paints grid columns 1 to 3 (model columns 0 to 2). A columns value of
  // 1 or less leaves the map empty, and every cell is then painted the default way.
  for (int c = 1; c < columns; ++c) colours[c] = colour;
  return new ColouredCellsDelegate(std::move(colours), parent);
}

}  // namespace varnix
