// Copying a table to the clipboard as tab-separated text that a spreadsheet
// pastes into cells: the chosen cells (the whole table when none is chosen)
// with their headings, each cell as the table shows it, without the blanks
// that pad the program's fixed-width texts.
#pragma once

#include <QtCore/QModelIndexList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QAbstractItemModel;
class QAction;
class QMenu;
class QTableView;
class QWidget;

namespace varnix {

// Where a table keeps its headings.
enum class HeadingPlace {
  // In the view's headers: the column headings above the cells, the row
  // headings at their left, the corner text above the row headings.
  Headers,
  // In the model's first row and first column, drawn as cells (the
  // correlation table): they go with whichever cells are chosen.
  FirstRowAndColumn,
};

struct TableHeadings {
  HeadingPlace place = HeadingPlace::Headers;
  // Headers only: which headers are copied (those the view shows), and the
  // text of the corner, the heading line's first field when rows have headings.
  bool columnHeadings = true;
  bool rowHeadings = true;
  QString corner;
  // The decimal separator of the numbers copied: the table's numbers show a
  // point, and a spreadsheet of a locale with a decimal comma reads "1.5" as
  // text. Cells that are a number with a point get this instead.
  QChar decimalSeparator = u'.';
};

// The cells of `model` in `chosen` as tab-separated lines, each ended by
// "\n", the line of column headings first. The rows and columns copied are
// those holding a chosen cell; a cell of them that is not chosen is empty.
// Nothing chosen copies the whole table.
QString tableText(const QAbstractItemModel& model, const QModelIndexList& chosen,
                  const TableHeadings& headings);

// The Copy (Ctrl+C) and Select all (Ctrl+A) commands of a table view, also in
// its context menu and in that of its headers, with captions in the interface
// language. Ctrl+C acts while the table has the focus, so it never meets a
// shortcut of the window.
class TableCopy : public QObject {
  Q_OBJECT
 public:
  // `corner` gives the corner text of a table with headers (asked at each copy).
  TableCopy(QTableView* view, HeadingPlace place, std::function<QString()> corner = {});

  // What Copy puts on the clipboard now.
  QString text() const;
  void copy() const;
  QAction* copyAction() const { return copy_; }
  QAction* selectAllAction() const { return selectAll_; }
  // The context menu, its captions in the current interface language.
  QMenu* makeContextMenu(QWidget* parent);

 private:
  void showContextMenu(QWidget* under, const QPoint& place);

  QTableView* view_;
  HeadingPlace place_;
  std::function<QString()> corner_;
  QAction* copy_;
  QAction* selectAll_;
};

}  // namespace varnix
