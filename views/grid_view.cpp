#include "views/grid_view.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionHeader>

#include "data/table_models.h"

namespace varnix {

GridView::GridView(QWidget* parent) : QTableView(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  // Texts are padded with blanks, as the program's proportional font lays
  // them out; nothing is shortened with an ellipsis.
  setTextElideMode(Qt::ElideNone);
  QFont tableFont(QStringLiteral("Tahoma"));
  tableFont.setPixelSize(11);
  setFont(tableFont);
  horizontalHeader()->setFont(tableFont);
  verticalHeader()->setFont(tableFont);
  const QString yellow = QColor(kLightYellow).name();
  setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: 0px; "
                               "border-right: 1px solid #c0c0c0; border-bottom: 1px solid "
                               "#c0c0c0; padding: 0px 2px; } QTableCornerButton::section { "
                               "background-color: %1; border: 0px; }")
                    .arg(yellow));
  setRowHeight(17);
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

void GridView::setGridModel(GridModel* model) {
  model_ = model;
  setModel(model);
}

void GridView::setColumnWidths(std::initializer_list<int> widths) {
  auto it = widths.begin();
  if (it == widths.end()) return;
  verticalHeader()->setFixedWidth(*it++);
  for (int column = 0; it != widths.end(); ++it, ++column) setColumnWidth(column, *it);
}

void GridView::setRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height);
  verticalHeader()->setMinimumSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

QString GridView::cornerText() const {
  return model_ ? model_->cell(0, 0) : QString();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  if (corner && event->type() == QEvent::Paint) {
    QPainter painter(corner);
    painter.fillRect(corner->rect(), QColor(kLightYellow));
    painter.setFont(font());
    painter.drawText(corner->rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     cornerText());
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace varnix
