/*
 * Turns a table model into tab-separated clipboard text and gives a QTableView its Copy and Select
 * all commands. tableText keeps the rows and columns that hold a chosen cell, or all of them when
 * none is chosen. It puts headings in front as TableHeadings asks and leaves unchosen cells empty.
 * TableCopy::text fills TableHeadings from the view's headers, the corner callback and the system
 * locale at each call, and copy and the context menus rely on it.
 */
#include "views/table_copy.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <memory>
#include <vector>

#include "texts/added_texts.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// A text as one field of a line: without the padding blanks, and with no tab
// or line break of its own that would split the cell.
QString field(const QVariant& shown) {
  // Trimming drops the padding blanks. A tab or line break left inside would start a new field or
  // line in the spreadsheet, so each becomes a blank.
  QString text = shown.toString().trimmed();
  for (QChar& c : text)
    if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
  return text;
}

// A cell's field with the copy's decimal separator if the cell is a number.
QString numberField(const QVariant& shown, QChar separator) {
  QString text = field(shown);
  if (separator == u'.') return text;
  // Only a plain decimal with digits on both sides of the point, optionally with an exponent, is
  // converted. With ',' the text -2.50e3 becomes -2,50e3, while 12 or 1.5% stay as they are.
  static const QRegularExpression number(
      QStringLiteral("^[+-]?[0-9]+\\.[0-9]+([eE][+-]?[0-9]+)?$"));
  if (number.match(text).hasMatch()) text.replace(u'.', separator);
  return text;
}

std::vector<int> sortedUnique(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

std::vector<int> upTo(int count) {
  std::vector<int> all(static_cast<size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) all[static_cast<size_t>(i)] = i;
  return all;
}

// The row fills the high 32 bits and the column the low 32, taken unsigned so it cannot spill into
// the row bits: row 2, column 5 gives 0x0000000200000005.
qint64 cellKey(int row, int column) {
  return (qint64(row) << 32) | quint32(column);
}

}  // namespace

QString tableText(const QAbstractItemModel& model, const QModelIndexList& chosen,
                  const TableHeadings& headings) {
  const bool inCells = headings.place == HeadingPlace::FirstRowAndColumn;
  std::vector<int> rows, columns;
  QSet<qint64> chosenCells;
  if (chosen.isEmpty()) {
    rows = upTo(model.rowCount());
    columns = upTo(model.columnCount());
  } else {
    for (const QModelIndex& index : chosen) {
      rows.push_back(index.row());
      columns.push_back(index.column());
      chosenCells.insert(cellKey(index.row(), index.column()));
    }
    // Headings drawn as cells go with every choice.
    if (inCells && model.rowCount() > 0 && model.columnCount() > 0) {
      rows.push_back(0);
      columns.push_back(0);
    }
    rows = sortedUnique(std::move(rows));
    columns = sortedUnique(std::move(columns));
  }
  // A cell of a copied row and column gets its text only when it is chosen or is a heading cell.
  // The rest stay empty fields, so every line has the same number of fields.
  auto copied = [&](int row, int column) {
    return chosen.isEmpty() || chosenCells.contains(cellKey(row, column)) ||
           (inCells && (row == 0 || column == 0));
  };

  QStringList lines;
  const bool rowHeadings = !inCells && headings.rowHeadings;
  // The heading line comes first. When rows have headings, the corner takes their place in it, so
  // the column headings stay above their columns.
  if (!inCells && headings.columnHeadings) {
    QStringList line;
    if (rowHeadings) line << field(headings.corner);
    for (int column : columns) line << field(model.headerData(column, Qt::Horizontal));
    lines << line.join(u'\t');
  }
  for (int row : rows) {
    QStringList line;
    if (rowHeadings) line << field(model.headerData(row, Qt::Vertical));
    for (int column : columns)
      line << (copied(row, column)
                   ? numberField(model.index(row, column).data(), headings.decimalSeparator)
                   : QString());
    lines << line.join(u'\t');
  }
  QString text;
  for (const QString& line : lines) text += line + u'\n';
  return text;
}

TableCopy::TableCopy(QTableView* view, HeadingPlace place, std::function<QString()> corner)
    : QObject(view), view_(view), place_(place), corner_(std::move(corner)) {
  setObjectName(QStringLiteral("tableCopy"));
  copy_ = new QAction(view);
  copy_->setObjectName(QStringLiteral("tableCopyAction"));
  copy_->setShortcut(QKeySequence::Copy);
  selectAll_ = new QAction(view);
  selectAll_->setObjectName(QStringLiteral("tableSelectAllAction"));
  selectAll_->setShortcut(QKeySequence::SelectAll);
  for (QAction* action : {copy_, selectAll_}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    view->addAction(action);
  }
  connect(copy_, &QAction::triggered, this, &TableCopy::copy);
  connect(selectAll_, &QAction::triggered, view, &QTableView::selectAll);

  for (QAbstractItemView* widget : {static_cast<QAbstractItemView*>(view),
                                    static_cast<QAbstractItemView*>(view->horizontalHeader()),
                                    static_cast<QAbstractItemView*>(view->verticalHeader())}) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The places come on the viewport (the headers are item views too).
    QWidget* under = widget->viewport();
    // Each connection captures its own viewport, so the menu opens under the pointer whichever of
    // the three widgets was clicked.
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, under](const QPoint& place) { showContextMenu(under, place); });
  }
}

QString TableCopy::text() const {
  if (!view_->model()) return {};
  TableHeadings headings;
  headings.place = place_;
  headings.columnHeadings = !view_->horizontalHeader()->isHidden();
  headings.rowHeadings = !view_->verticalHeader()->isHidden();
  if (corner_) headings.corner = corner_();
  // decimalPoint() is a string here and its first character is taken as the separator, so in a
  // comma locale a copied 1.5 becomes 1,5.
  headings.decimalSeparator = QLocale::system().decimalPoint().front();
  const QItemSelectionModel* selection = view_->selectionModel();
  return tableText(*view_->model(), selection ? selection->selectedIndexes() : QModelIndexList(),
                   headings);
}

void TableCopy::copy() const {
  QGuiApplication::clipboard()->setText(text());
}

QMenu* TableCopy::makeContextMenu(QWidget* parent) {
  // Captions are set anew each time a menu is made, so a change of interface language shows at the
  // next right-click.
  const bool czech = Cestina();
  copy_->setText(tableCommandText(TableCommandText::Copy, czech));
  selectAll_->setText(tableCommandText(TableCommandText::SelectAll, czech));
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("tableContextMenu"));
  menu->addAction(copy_);
  menu->addAction(selectAll_);
  return menu;
}

void TableCopy::showContextMenu(QWidget* under, const QPoint& place) {
  // The menu is deleted when exec returns; the two actions outlive it because the view owns them.
  const std::unique_ptr<QMenu> menu(makeContextMenu(view_));
  menu->exec(under->mapToGlobal(place));
}

}  // namespace varnix
