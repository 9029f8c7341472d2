// Owner-drawn cells of the coefficient tables: chosen columns filled with a
// colour, the text drawn at the cell's top-left corner, clipped to the cell;
// selected cells in the selection's colours.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QStyledItemDelegate>

#include <map>

namespace varnix {

// Fill colours of the coefficient tables (red, green, blue).
inline const QColor kPearsonFill(221, 221, 255);
inline const QColor kSpearmanFill(255, 217, 198);

class ColouredCellsDelegate : public QStyledItemDelegate {
 public:
  // Fill colours by grid column (the label column is 0, so data columns start at 1).
  ColouredCellsDelegate(std::map<int, QColor> columnColours, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), colours_(std::move(columnColours)) {}

  // The colour of the data cell in grid column `column`, if it is painted.
  const QColor* colourOf(int column) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  std::map<int, QColor> colours_;
};

// The painters of the four coefficient tables.
ColouredCellsDelegate* coefficientTablePainter(QObject* parent);       // Pearson | Spearman
ColouredCellsDelegate* singleColourTablePainter(const QColor& colour,  // every data cell
                                                int columns, QObject* parent);

}  // namespace varnix
