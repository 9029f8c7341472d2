// The joint map of page 3: the two-dimensional histogram as a flat heat map
// (first quantity across, second up), the marginal histograms as bars above
// and to the right, a colour bar with its scale, a key and, under the residual
// map, notes on a cut scale and on too fine a grid. Painted with QPainter in
// software, so it needs no OpenGL and draws 150 x 150 cells at once; occupied
// cells smaller than a few pixels are drawn as marks of that size. The plot
// area depends on the widget's size and the axes only, never on the content.
// The pointer over a cell shows its texts, over a shortened title, name or
// note the whole text; a click reports the cell; the wheel zooms around the
// pointer and `resetView` shows all classes again.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "data/joint_map_data.h"

namespace varnix {

class JointMap : public QWidget {
 public:
  explicit JointMap(QWidget* parent = nullptr);

  // Takes the cells to show and the chart's title line; keeps the zoom when N
  // stays the same.
  void setData(JointMapData data, const QString& title);
  const JointMapData& data() const { return data_; }
  // Logarithmic colour scale for probabilities (residuals stay linear).
  void setLogarithmic(bool logarithmic);
  bool logarithmic() const { return logarithmic_; }
  ColourScale scale() const { return colourScaleFor(data_, logarithmic_); }

  // Paints the whole chart into `painter` over a `size` area: the widget, an
  // image or an SVG drawing.
  void paint(QPainter& painter, QSize size) const;
  QImage toImage() const;

  // Cell (i, j) under a point of the widget; (0, 0) when there is none.
  std::pair<int, int> cellAt(QPoint point) const;
  // The middle of cell (i, j) in the widget (for tests and the cell outline).
  QPoint cellCentre(int i, int j) const;
  // Where the cells are drawn; the frame lies just outside.
  QRectF plotArea() const;
  // The texts of the cell under `point`, or the whole text of a title, name
  // or note shortened there; empty elsewhere.
  QString hoverText(QPoint point) const;
  // The chart's title line as drawn: shortened with "…" when too long.
  QString shownTitle() const;

  // Shown classes: all after setData or resetView; fewer after zooming.
  void resetView();
  void zoom(double factor, QPointF around);
  int shownFrom1() const { return i0_; }
  int shownTo1() const { return i1_; }

  // The cell whose outline is drawn (the one last clicked); (0, 0) for none.
  void setMarkedCell(int i, int j);
  std::pair<int, int> markedCell() const { return {markedI_, markedJ_}; }
  // Called with (i, j) when a cell is clicked.
  std::function<void(int, int)> cellClicked;

  QSize sizeHint() const override { return {560, 460}; }
  QSize minimumSizeHint() const override { return {320, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Layout;
  struct ShownText;
  Layout layoutFor(QSize size) const;
  std::vector<ShownText> shownTexts(const Layout& l) const;
  void rebuildImage();
  void paintCells(QPainter& p, const Layout& l) const;
  void paintMarks(QPainter& p, const Layout& l) const;
  void paintAxes(QPainter& p, const Layout& l) const;
  void paintMarginals(QPainter& p, const Layout& l) const;
  void paintColourBar(QPainter& p, const Layout& l, QSize size) const;
  void paintKey(QPainter& p, const Layout& l) const;

  JointMapData data_;
  QString title_;
  bool logarithmic_ = false;
  QImage cells_;  // one pixel per cell, row j = N at the top
  int i0_ = 1, i1_ = 0, j0_ = 1, j1_ = 0;
  int markedI_ = 0, markedJ_ = 0;
};

}  // namespace varnix
