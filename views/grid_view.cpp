/*
 * Shows a GridModel in a QTableView whose horizontal header is grid row 0, whose vertical header
 * is grid column 0, and whose corner button is painted with cell (0, 0). fitColumns sets each
 * column from its least width and the model's widest texts; later data and heading changes only
 * grow columns, and the minimum width follows them unless setScrollsSideways was called. Headings
 * are capped at widestHeading_, shortened with an ellipsis by ShorteningHeader, and shown whole in
 * a tooltip through eventFilter. Copying is handed to TableCopy.
 */
#include "views/grid_view.h"

#include <QtCore/QEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QToolTip>

#include "data/table_models.h"
#include "views/interface_font.h"
#include "views/table_copy.h"

namespace varnix {
namespace {

// A heading row that shortens a heading too long for its column with "…" in
// its middle, so that the word after a name ("real", "p") stays.
class ShorteningHeader : public QHeaderView {
 public:
  explicit ShorteningHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  // Elides only headings that do not fit; a section of 130 pixels leaves 125 for text.
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The style sheet's padding of 2 px a side and the section's border.
    const int room = sectionSize(logicalIndex) - 5;
    if (option->fontMetrics.horizontalAdvance(option->text) > room)
      option->text = option->fontMetrics.elidedText(option->text.trimmed(), Qt::ElideMiddle, room);
  }
};

}  // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
  // The header must be in place before the model is set, so that it shows the model's headings.
  setHorizontalHeader(new ShorteningHeader(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Cells, rows and columns are chosen for copying; the current cell is what
  // the pages take a choice from.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setWordWrap(false);
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->setSectionsMovable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Fixed rows keep the height setRowHeight gives them.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  // Texts are padded with blanks, as the program's proportional font lays
  // them out; nothing is shortened with an ellipsis.
  setTextElideMode(Qt::ElideNone);
  const QFont tableFont = interfaceFont();
  setFont(tableFont);
  horizontalHeader()->setFont(tableFont);
  verticalHeader()->setFont(tableFont);
  // The same yellow fills the heading sections and the corner.
  const QString yellow = QColor(kLightYellow).name();
  setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: 0px; "
                               "border-right: 1px solid #c0c0c0; border-bottom: 1px solid "
                               "#c0c0c0; padding: 0px 2px; } QTableCornerButton::section { "
                               "background-color: %1; border: 0px; }")
                    .arg(yellow));
  // Calls this class's one-argument setRowHeight, which sets every row and the heading row to 17
  // pixels.
  setRowHeight(17);
  // The first button child is the corner button; the filter paints the corner text on it.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  // Headings too long for their columns are shortened by the header; the
  // tooltip shows them whole.
  horizontalHeader()->viewport()->installEventFilter(this);
  // TableCopy copies cells with the headings and gets the corner text through the callback.
  copy_ = new TableCopy(this, HeadingPlace::Headers, [this] { return cornerText(); });
}

void GridView::setGridModel(GridModel* model) {
  // Kept as a GridModel for its grid-specific calls, which QTableView's model() does not offer.
  model_ = model;
  setModel(model);
  // A null model gets no connections and no fitting.
  if (!model) return;
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    // A hidden grid defers fitting to showEvent, so a reset of a hidden grid does not measure text
    // at each change.
    if (isVisible())
      fitColumns();
    else
      fitWhenShown_ = true;
  });
  connect(model, &QAbstractItemModel::headerDataChanged, this,
          [this](Qt::Orientation orientation, int first, int last) {
            for (int s = first; s <= last; ++s) {
              const QString text = model_->headerData(s, orientation).toString();
              if (orientation == Qt::Horizontal)
                growColumn(s + 1, headingRoom(text));
              else
                growColumn(0, roomFor(text, true));
            }
            followColumns();
          });
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
              for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                growColumn(c + 1, roomFor(model_->index(r, c).data().toString(), false));
            followColumns();
          });
  fitColumns();
}

void GridView::setColumnWidths(std::initializer_list<int> widths) {
  leastWidths_.assign(widths.begin(), widths.end());
  fitColumns();
}

int GridView::roomFor(const QString& text, bool heading) const {
  // An empty text needs no room and never widens its column.
  if (text.isEmpty()) return 0;
  // Headings have the style sheet's padding of 2 px a side; cells the
  // style's text margins.
  const int margin =
      heading ? 4 + 1 : 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  return fontMetrics().horizontalAdvance(text) + margin;
}

int GridView::headingRoom(const QString& text) const {
  // widestHeading_ starts at the largest int, so headings are uncapped by default.
  return std::min(roomFor(text, true), widestHeading_);
}

void GridView::setWidestHeading(int width) {
  widestHeading_ = width;
  fitColumns();
}

QString GridView::shortenedHeading(int column) const {
  if (!model_ || column < 0 || column >= model_->columnCount()) return {};
  const QString text = model_->headerData(column, Qt::Horizontal).toString();
  // roomFor adds the same 5 pixels that ShorteningHeader subtracts, so this is the test that makes
  // the header elide.
  return roomFor(text, true) > columnWidth(column) ? text : QString();
}

void GridView::growColumn(int gridColumn, int width) {
  if (gridColumn == 0) {
    // Grid column 0 is the vertical header's width, which only grows here.
    if (width > verticalHeader()->width()) verticalHeader()->setFixedWidth(width);
  } else if (width > columnWidth(gridColumn - 1)) {
    setColumnWidth(gridColumn - 1, width);
  }
}

void GridView::showEvent(QShowEvent* event) {
  if (fitWhenShown_) fitColumns();
  QTableView::showEvent(event);
}

void GridView::fitColumns() {
  // A fit now makes any pending fit on show unnecessary.
  fitWhenShown_ = false;
  // Without a model, there are as many columns as least widths.
  const int columns = model_ ? model_->gridColumnCount() : static_cast<int>(leastWidths_.size());
  for (int c = 0; c < columns; ++c) {
    int width = c < static_cast<int>(leastWidths_.size()) ? leastWidths_[c] : 0;
    if (model_) {
      const QStringList texts = model_->widestTexts(c);
      for (int i = 0; i < texts.size(); ++i)
        // The first text is the heading (row 0); the label column's texts
        // are headings too, shown whole.
        width = std::max(width, c > 0 && i == 0    ? headingRoom(texts[i])
                                : c == 0 || i == 0 ? roomFor(texts[i], true)
                                                   : roomFor(texts[i], false));
    }
    // The label column always sets the header's width, even to 0; a data column of width 0 keeps
    // the view's default.
    if (c == 0)
      verticalHeader()->setFixedWidth(width);
    else if (width > 0)
      setColumnWidth(c - 1, width);
  }
  followColumns();
}

int GridView::naturalWidth() const {
  int width = 2 * frameWidth() + verticalHeader()->width();
  if (model_)
    for (int c = 0; c < model_->columnCount(); ++c) width += columnWidth(c);
  // The vertical scroll bar's width is counted unless it is always off.
  if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return width;
}

void GridView::setScrollsSideways() {
  scrollsSideways_ = true;
  // A floor of 200 pixels, with a horizontal scroll bar when columns exceed the width.
  setMinimumWidth(200);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void GridView::followColumns() {
  // updateGeometry tells the layout that the size hint changed.
  if (!scrollsSideways_) setMinimumWidth(naturalWidth());
  updateGeometry();
}

void GridView::setRowHeight(int height) {
  // Setting the minimum as well keeps rows from being shrunk below the height.
  verticalHeader()->setDefaultSectionSize(height);
  verticalHeader()->setMinimumSectionSize(height);
  horizontalHeader()->setFixedHeight(height);
}

QString GridView::cornerText() const {
  return model_ ? model_->cell(0, 0) : QString();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  // Off any section logicalIndexAt gives -1, and shortenedHeading returns nothing; the event is
  // consumed either way, so no other tooltip appears.
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString whole = shortenedHeading(horizontalHeader()->logicalIndexAt(help->pos()));
    if (whole.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), whole.trimmed(), horizontalHeader()->viewport());
    return true;
  }
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  // Returning true skips the button's own painting; the 2-pixel indent matches the headings'
  // padding.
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
