// What the 3-D tower chart draws, apart from drawing it: which quantity goes
// on which axis, the axis titles, the towers, and which towers get a mark.
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

#include "data/histogram_views.h"

namespace varnix {

struct TowerScene {
  int N = 0;
  // Cell (i, j): class i of the first quantity is column i, along the bottom
  // axis; class j of the second quantity is row j, along the depth axis.
  // heights[(j - 1) * N + (i - 1)]: the tower's height, 0 for no tower.
  std::vector<float> heights;
  double valueMax = 1;      // top of the value axis
  QString bottomAxisTitle;  // the first quantity
  QString depthAxisTitle;   // the second quantity
  QString valueAxisTitle;   // probability
  bool axisTitles = true;
  bool marks = false;
  // The cells that have a tower, highest first (equal heights in cell order),
  // as (i, j): the order in which towers get their marks.
  std::vector<std::pair<int, int>> markOrder;

  float height(int i, int j) const {
    return heights[static_cast<std::size_t>(j - 1) * N + (i - 1)];
  }
};

TowerScene towerScene(const TwoDView& view, const TowerChartTitles& titles, bool axisTitles,
                      bool marks);

// The text of a tower's mark: its probability in the value format "#,##0.###",
// or, where that would show 0 for a probability above 0, in two significant
// digits ("0.00033", "2.5E-07").
QString markText(double probability);

// A mark as it would be drawn: the rectangle its text takes on the screen,
// and whether the text is no wider than its tower is drawn.
struct MarkPlace {
  QRectF rect;
  bool fitsTower = true;
};

// Which of the marks, given in the order of `TowerScene::markOrder`, are
// drawn: every mark that lies within `area` and does not overlap one drawn
// before it. A mark wider than its tower would cover the towers around it, so
// it also keeps its own size free around it (half its width on either side,
// half its height above and below): such marks stand apart and leave the
// towers between them in sight. So all towers get a mark while the marks can
// be read side by side, and otherwise the highest towers get theirs.
// Returns the indices of the drawn marks, in the given order.
std::vector<int> chooseMarks(const std::vector<MarkPlace>& marks, const QRectF& area);

// Class labels along an axis of N classes whose neighbours lie `spacing`
// pixels apart on the screen, for labels `labelWidth` pixels wide: every
// class, or every second, fifth, tenth ... class so that they do not touch.
int classLabelStep(int N, double spacing, double labelWidth);

}  // namespace varnix
