// Where the texts of the tower chart go on the screen, apart from drawing
// them: the class labels along the two floor edges nearer the viewer, the
// value labels beside the vertical axis, the axis titles beyond those labels
// (never over a label, the floor, the walls or a tower), and the marks over
// the towers.
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPolygonF>
#include <QtGui/QVector3D>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "views/tower_scene.h"

namespace varnix {

// The scene's space: the floor spans x 0 .. 1 (bottom axis, the first
// quantity) and z 0 .. -1 (depth axis, the second quantity, class 1 in
// front); the highest tower reaches kTowerHeight.
inline constexpr float kTowerHeight = 0.6f;
inline constexpr float kTowerGap = 0.12f;  // share of a class left free on each side of a tower

inline float columnX(int i, int N) {  // the middle of class i of the first quantity
  return (i - 0.5f) / N;
}
inline float rowZ(int j, int N) {  // the middle of class j of the second quantity
  return -(j - 0.5f) / N;
}

// How the view sees the scene: points of the scene on the view, in pixels.
struct TowerProjection {
  std::function<QPointF(const QVector3D&)> project;
  QVector3D eye;
  QRectF view;
};

struct PlacedText {
  QRectF rect;  // the text's box on the view (the value title's box stands upright)
  QString text;
};

struct TowerTexts {
  std::vector<PlacedText> classLabels;  // of both floor axes
  std::vector<PlacedText> valueLabels;
  // An empty text: the title is switched off or found no free place.
  PlacedText bottomTitle, depthTitle;
  PlacedText valueTitle;  // reads upwards
  std::vector<PlacedText> marks;
  std::vector<std::pair<int, int>> markCells;  // the cells (i, j) of `marks`
  // Every label lies whole within the view and every title switched on has
  // its place.
  bool complete = true;
};

// The texts of `scene` seen through `at`, in the given fonts (the titles in
// `titleFont`, all else in `labelFont`).
TowerTexts layOutTowerTexts(const TowerScene& scene, const TowerProjection& at,
                            const QFont& labelFont, const QFont& titleFont);

// The box on the view of every tower of `scene` (the bounds of its corners),
// in the order of `TowerScene::markOrder`.
std::vector<QRectF> towerBoxes(const TowerScene& scene, const TowerProjection& at);

// The outline on the view of the space the floor, the walls and the towers
// can take: the convex hull of the corners of that box.
QPolygonF chartOutline(const TowerProjection& at);

// Whether the rectangle shares more than an edge with the convex polygon.
bool overlapsConvex(const QPolygonF& convex, const QRectF& rect);

// Where a title of `size` goes beside an axis: from `anchor` (the middle of
// the axis on the view) outward step by step, and at each distance from the
// middle along the axis up to `slide` either way, the first place that lies
// within `area` (a place beyond it is moved into it), outside `chart` and
// clear of every rectangle in `taken`. None when there is no such place.
struct TitleSearch {
  QPointF anchor;
  QPointF outward;  // unit vector away from the chart
  QPointF along;    // unit vector along the axis
  double slide = 0;
};
std::optional<QRectF> placeTitle(QSizeF size, const TitleSearch& search, const QPolygonF& chart,
                                 const std::vector<QRectF>& taken, const QRectF& area);

}  // namespace varnix
