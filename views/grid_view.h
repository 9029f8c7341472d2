// A read-only table showing a GridModel the way the program lays its tables
// out: the heading row and the label column as fixed, light yellow headers,
// the corner cell's text drawn in the corner, rows 17 pixels high. Its cells
// are copied with their headings (Ctrl+C and the context menu).
#pragma once

#include <QtWidgets/QTableView>

#include <initializer_list>
#include <limits>
#include <vector>

namespace varnix {

class GridModel;
class TableCopy;

// The light yellow of fixed cells and input boxes.
inline constexpr QRgb kLightYellow = qRgb(254, 252, 188);

class GridView : public QTableView {
 public:
  explicit GridView(QWidget* parent = nullptr);

  void setGridModel(GridModel* model);
  GridModel* gridModel() const { return model_; }
  // Widths of the grid's columns, the label column first. They are the
  // least widths: a column grows to fit the widest text it can show, in the
  // grid's font, and the grid's minimum width follows its columns.
  void setColumnWidths(std::initializer_list<int> widths);
  // Fits the columns to the model's widest texts (done by itself whenever
  // the model changes; while the grid is hidden, when it is next shown).
  void fitColumns();
  // The width that shows every column whole, frame and vertical scroll bar included.
  int naturalWidth() const;
  // A wide table that scrolls sideways: its minimum width no longer follows
  // its columns, so that it never widens the window.
  void setScrollsSideways();
  void setRowHeight(int height);
  // The text shown in the corner (cell 0, 0 of the grid).
  QString cornerText() const;
  // The Copy and Select all commands.
  TableCopy* tableCopy() const { return copy_; }

  // The room for a heading that holds a quantity's name, which may be of any
  // length: a name of about twenty characters shows whole.
  static constexpr int kNameHeadingWidth = 130;
  // No heading widens its column beyond `width`; a longer one is shortened
  // with "…" and shows whole in its tooltip. Headings are never shortened
  // unless this is set.
  void setWidestHeading(int width);
  int widestHeading() const { return widestHeading_; }
  // The whole heading of a model column when the view shows it shortened,
  // else nothing.
  QString shortenedHeading(int column) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Room for `text` in a column: the text and the cell's margins.
  int roomFor(const QString& text, bool heading) const;
  // The room a column's heading takes: roomFor it, at most widestHeading().
  int headingRoom(const QString& text) const;
  void growColumn(int gridColumn, int width);
  void followColumns();

  GridModel* model_ = nullptr;
  TableCopy* copy_ = nullptr;
  bool scrollsSideways_ = false;
  int widestHeading_ = std::numeric_limits<int>::max();
  std::vector<int> leastWidths_;  // label column first
  // The model changed while the grid was hidden (as during a sweep, which
  // recomputes the tables for every N): the columns are fitted when shown.
  bool fitWhenShown_ = false;
};

}  // namespace varnix
