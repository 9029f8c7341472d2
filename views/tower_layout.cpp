/*
 * Places the flat texts that go over a projected tower chart: class numbers along two floor edges,
 * value labels up a vertical edge, the three axis titles, and value marks on towers. Layout::run
 * places them in that order and records every label and title box in taken_, so titles look for
 * room clear of the labels and marks clear of both. When a text had to be pushed into the view,
 * fell outside it or found no room, texts_.complete is cleared.
 */
#include "views/tower_layout.h"

#include <QtCore/QHash>
#include <QtCore/QLineF>
#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "views/round_ticks.h"

namespace varnix {
namespace {

// Room kept free between a title and the labels, and around the chart.
constexpr double kTitleClearance = 3;
constexpr double kViewMargin = 2;

double length(QPointF v) {
  return std::hypot(v.x(), v.y());
}

// Gives a direction of length 1; a near-zero vector has none, so it gives the fallback instead.
QPointF unit(QPointF v, QPointF otherwise) {
  const double l = length(v);
  return l > 1e-6 ? v / l : otherwise;
}

// The z of the cross product of a - o and b - o. The hull loops drop the middle point while this
// is not positive, so collinear points are left out too.
double cross(QPointF o, QPointF a, QPointF b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of the points, counter-clockwise on the screen's axes
// (Andrew's monotone chain).
QPolygonF convexHull(std::vector<QPointF> points) {
  std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  if (points.size() < 3) return QPolygonF(QList<QPointF>(points.begin(), points.end()));
  // Both chains fit in 2n slots: the lower one is built left to right, then the upper one right to
  // left.
  std::vector<QPointF> hull(2 * points.size());
  std::size_t k = 0;
  for (const QPointF& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // lower marks where the upper chain begins, so its popping never eats into the finished lower
  // chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The last point pushed is the first point again, so it is dropped.
  hull.resize(k - 1);
  return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// A text's box on the view, centred on a point and kept within the view.
// `moved` tells that it had to be moved into it.
QRectF centredBox(QPointF at, QSizeF size, const QRectF& view, bool* moved) {
  QRectF box(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
  const QRectF room = view.adjusted(kViewMargin, kViewMargin, -kViewMargin, -kViewMargin);
  if (room.contains(box)) return box;
  *moved = true;
  // std::max keeps the upper bound at least the lower one. A box wider than the room is therefore
  // set at its left edge rather than clamped with crossed bounds.
  box.moveLeft(
      std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width())));
  box.moveTop(
      std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height())));
  return box;
}

class Layout {
 public:
  // centre_ is the middle of the floor, which spans x 0 to 1 and z 0 to -1. The near row edge is z
  // 0 when eye z is above -0.5, else z -1. nearX_ picks the near column edge the same way, and
  // wallX_ is the opposite x.
  Layout(const TowerScene& scene, const TowerProjection& at, const QFont& labelFont,
         const QFont& titleFont)
      : scene_(scene),
        at_(at),
        labels_(labelFont),
        titles_(titleFont),
        N_(scene.N),
        centre_(at.project(QVector3D(0.5f, 0, -0.5f))),
        nearZ_(at.eye.z() > -0.5f ? 0 : -1),
        nearX_(at.eye.x() > 0.5f ? 1 : 0),
        wallX_(at.eye.x() > 0.5f ? 0 : 1) {}

  TowerTexts run() {
    classLabels();
    valueLabels();
    if (scene_.axisTitles) titles();
    if (scene_.marks) marks();  // never over a label or a title
    return std::move(texts_);
  }

 private:
  // Pushes a point away from the middle of the floor, so that a text there
  // sits outside it.
  QPointF outward(QPointF at, double by) const {
    return at + unit(at - centre_, QPointF(0, 1)) * by;
  }

  void addLabel(std::vector<PlacedText>& into, const QRectF& box, const QString& text) {
    into.push_back({box, text});
    taken_.push_back(box);
  }

  void classLabels() {
    // The widest class number, N itself, plus 4 pixels sets the room one label needs.
    const double labelWidth = labels_.horizontalAdvance(QString::number(N_)) + 4;
    const double gap = labels_.height() * 0.9;
    auto axisLabels = [&](auto positionOf) {
      // This is the screen distance between neighbouring classes along the edge: with N = 10 and
      // 270 pixels from class 1 to class 10, spacing is 30. With one class there is no edge, so
      // twice a label width is used.
      const double spacing =
          N_ > 1
              ? QLineF(at_.project(positionOf(1)), at_.project(positionOf(N_))).length() / (N_ - 1)
              : labelWidth * 2;
      const int step = classLabelStep(N_, spacing, std::max(labelWidth, labels_.height() * 1.2));
      for (int c = 1; c <= N_; ++c) {
        // Class 1 is always labelled, then the multiples of step: step 5 with N = 12 labels 1, 5
        // and 10.
        if (c != 1 && c % step != 0) continue;
        const QString text = QString::number(c);
        const QSizeF size(labels_.horizontalAdvance(text), labels_.height());
        bool moved = false;
        const QRectF box =
            centredBox(outward(at_.project(positionOf(c)), gap), size, at_.view, &moved);
        if (moved) texts_.complete = false;
        addLabel(texts_.classLabels, box, text);
      }
    };
    axisLabels([&](int i) { return QVector3D(columnX(i, N_), 0, nearZ_); });
    axisLabels([&](int j) { return QVector3D(nearX_, 0, rowZ(j, N_)); });
  }

  // Beside the vertical edge where the far side wall meets the near edge of
  // the floor, on the side away from the floor.
  void valueLabels() {
    const double stepSize = roundStep(scene_.valueMax, 5);
    // Gives one decimal more than the step's first significant digit needs, kept between 1 and 6.
    // A step of 0.05 gives 3 decimals (0.050), and a step of 2 gives 1 (2.0).
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(stepSize))) + 1, 1, 6);
    for (int k = 1; k * stepSize <= scene_.valueMax * 1.0001; ++k) {  // 0 is the floor
      const double value = k * stepSize;
      const QPointF point = at_.project(
          QVector3D(wallX_, static_cast<float>(value / scene_.valueMax * kTowerHeight), nearZ_));
      const QString text = QString::number(value, 'f', decimals);
      const double w = labels_.horizontalAdvance(text);
      // Labels go on the side of the edge away from the floor's middle, 6 pixels from it.
      const bool onLeft = point.x() <= centre_.x();
      const QRectF box(onLeft ? point.x() - w - 6 : point.x() + 6, point.y() - labels_.height() / 2,
                       w, labels_.height());
      // Seen from above the axis is short: only labels that stay apart.
      if (!texts_.valueLabels.empty() && texts_.valueLabels.back().rect.intersects(box)) continue;
      // A label outside the view is still kept, but the layout counts as incomplete.
      if (!at_.view.contains(box)) texts_.complete = false;
      addLabel(texts_.valueLabels, box, text);
    }
  }

  void titles() {
    const QPolygonF chart = chartOutline(at_);
    // Titles keep kTitleClearance from every label and from each other, so their own list holds
    // inflated copies of the boxes.
    std::vector<QRectF> taken;
    for (const QRectF& box : taken_)
      taken.push_back(
          box.adjusted(-kTitleClearance, -kTitleClearance, kTitleClearance, kTitleClearance));
    auto place = [&](PlacedText& title, const QString& text, QSizeF size,
                     const TitleSearch& search) {
      if (text.isEmpty()) return;
      const std::optional<QRectF> box = placeTitle(size, search, chart, taken, at_.view);
      if (!box) {
        texts_.complete = false;
        return;
      }
      title = {*box, text};
      // taken_ gets the bare box for the marks' overlap test; taken gets the inflated one for the
      // next title.
      taken_.push_back(*box);
      taken.push_back(
          box->adjusted(-kTitleClearance, -kTitleClearance, kTitleClearance, kTitleClearance));
    };
    auto edgeSearch = [&](QVector3D from, QVector3D to) {
      const QPointF a = at_.project(from), b = at_.project(to);
      const QPointF middle = (a + b) / 2;
      const QPointF along = unit(b - a, QPointF(1, 0));
      QPointF normal(-along.y(), along.x());
      const QPointF away = middle - centre_;
      // The search goes out along the edge's perpendicular, turned to point away from the floor's
      // middle, and may slide half the edge's length either way.
      if (normal.x() * away.x() + normal.y() * away.y() < 0) normal = -normal;
      return TitleSearch{middle, normal, along, length(b - a) / 2};
    };
    auto horizontal = [&](const QString& text) {
      return QSizeF(titles_.horizontalAdvance(text), titles_.height());
    };
    place(texts_.bottomTitle, scene_.bottomAxisTitle, horizontal(scene_.bottomAxisTitle),
          edgeSearch(QVector3D(0, 0, nearZ_), QVector3D(1, 0, nearZ_)));
    place(texts_.depthTitle, scene_.depthAxisTitle, horizontal(scene_.depthAxisTitle),
          edgeSearch(QVector3D(nearX_, 0, 0), QVector3D(nearX_, 0, -1)));
    // The value title reads upwards beside its labels; it may reach beyond
    // the axis' ends by half its length.
    const QString& value = scene_.valueAxisTitle;
    // Turned upright, the title's box is as wide as a line is high and as tall as the text is
    // long.
    const QSizeF upright(titles_.height(), titles_.horizontalAdvance(value));
    const QPointF foot = at_.project(QVector3D(wallX_, 0, nearZ_));
    const QPointF top = at_.project(QVector3D(wallX_, kTowerHeight, nearZ_));
    const QPointF middle = (foot + top) / 2;
    const QPointF away(middle.x() <= centre_.x() ? -1 : 1, 0);
    place(texts_.valueTitle, value, upright,
          TitleSearch{middle, away, QPointF(0, -1), length(top - foot) / 2 + upright.height() / 2});
  }

  void marks() {
    const std::vector<QRectF> towers = towerBoxes(scene_, at_);
    const float scale = static_cast<float>(kTowerHeight / scene_.valueMax);
    QHash<QString, double> widths;
    std::vector<MarkPlace> places;
    std::vector<QString> texts;
    places.reserve(scene_.markOrder.size());
    texts.reserve(scene_.markOrder.size());
    for (std::size_t m = 0; m < scene_.markOrder.size(); ++m) {
      const auto [i, j] = scene_.markOrder[m];
      QString text = markText(scene_.height(i, j));
      auto found = widths.find(text);
      if (found == widths.end()) found = widths.insert(text, labels_.horizontalAdvance(text));
      // The mark box is centred 2 pixels above the projected top of its tower, with the top capped
      // at kTowerHeight.
      const QPointF top = at_.project(QVector3D(
          columnX(i, N_), std::min(scene_.height(i, j) * scale, kTowerHeight), rowZ(j, N_)));
      const double w = found.value() + 6, h = labels_.height() + 2;
      // The second field tells whether the text is no wider than the tower's screen box.
      places.push_back(
          {QRectF(top.x() - w / 2, top.y() - h - 2, w, h), found.value() <= towers[m].width()});
      texts.push_back(std::move(text));
    }
    auto coversText = [&](const QRectF& mark) {
      return std::any_of(taken_.begin(), taken_.end(),
                         [&](const QRectF& text) { return text.intersects(mark); });
    };
    for (int m : chooseMarks(places, at_.view)) {
      if (coversText(places[m].rect)) continue;
      texts_.marks.push_back({places[m].rect, texts[m]});
      texts_.markCells.push_back(scene_.markOrder[m]);
    }
  }

  const TowerScene& scene_;
  const TowerProjection& at_;
  QFontMetricsF labels_, titles_;
  int N_;
  QPointF centre_;
  float nearZ_, nearX_, wallX_;
  std::vector<QRectF> taken_;  // the boxes of the labels and titles
  TowerTexts texts_;
};

}  // namespace

TowerTexts layOutTowerTexts(const TowerScene& scene, const TowerProjection& at,
                            const QFont& labelFont, const QFont& titleFont) {
  if (scene.N <= 0) return {};
  return Layout(scene, at, labelFont, titleFont).run();
}

std::vector<QRectF> towerBoxes(const TowerScene& scene, const TowerProjection& at) {
  const int N = scene.N;
  const float scale = static_cast<float>(kTowerHeight / scene.valueMax);
  std::vector<QRectF> boxes;
  boxes.reserve(scene.markOrder.size());
  for (const auto& [i, j] : scene.markOrder) {
    // Heights are capped at 1.02 times kTowerHeight, the top of chartOutline's box.
    const float h = std::min(scene.height(i, j) * scale, kTowerHeight * 1.02f);
    // Tower i spans class i's slice of x 0..1 less kTowerGap on each side: with N = 4, tower 2
    // spans (1 + gap)/4 to (2 - gap)/4. Rows run the same way along negative z.
    const float x0 = (i - 1 + kTowerGap) / N, x1 = (i - kTowerGap) / N;
    const float z0 = -(j - kTowerGap) / N, z1 = -(j - 1 + kTowerGap) / N;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (float x : {x0, x1})
      for (float y : {0.0f, h})
        for (float z : {z0, z1}) {
          const QPointF p = at.project(QVector3D(x, y, z));
          left = std::min(left, p.x());
          right = std::max(right, p.x());
          top = std::min(top, p.y());
          bottom = std::max(bottom, p.y());
        }
    boxes.emplace_back(QPointF(left, top), QPointF(right, bottom));
  }
  return boxes;
}

QPolygonF chartOutline(const TowerProjection& at) {
  std::vector<QPointF> corners;
  for (float x : {0.0f, 1.0f})
    for (float y : {0.0f, kTowerHeight * 1.02f})
      for (float z : {0.0f, -1.0f}) corners.push_back(at.project(QVector3D(x, y, z)));
  return convexHull(std::move(corners));
}

bool overlapsConvex(const QPolygonF& convex, const QRectF& rect) {
  // Separating axes: the rectangle's two and the polygon's edge normals.
  if (convex.isEmpty()) return false;
  const QRectF bounds = convex.boundingRect();
  if (bounds.right() <= rect.left() || bounds.left() >= rect.right() ||
      bounds.bottom() <= rect.top() || bounds.top() >= rect.bottom())
    return false;
  const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                             rect.bottomLeft()};
  const int n = static_cast<int>(convex.size());
  for (int e = 0; e < n; ++e) {
    const QPointF a = convex[e], b = convex[(e + 1) % n];
    // This normal is perpendicular to edge e. Only whether the two intervals overlap matters, so
    // its direction and length need no care.
    const QPointF normal(a.y() - b.y(), b.x() - a.x());
    auto project = [&](QPointF p) { return normal.x() * p.x() + normal.y() * p.y(); };
    double polyLow = 1e300, polyHigh = -1e300;
    for (const QPointF& p : convex) {
      polyLow = std::min(polyLow, project(p));
      polyHigh = std::max(polyHigh, project(p));
    }
    double rectLow = 1e300, rectHigh = -1e300;
    for (const QPointF& p : corners) {
      rectLow = std::min(rectLow, project(p));
      rectHigh = std::max(rectHigh, project(p));
    }
    // A gap, or mere touching, on any axis means the shapes are apart. They overlap only when no
    // axis, including the rectangle's two tested by the bounds above, separates them.
    if (rectHigh <= polyLow || rectLow >= polyHigh) return false;
  }
  return true;
}

std::optional<QRectF> placeTitle(QSizeF size, const TitleSearch& search, const QPolygonF& chart,
                                 const std::vector<QRectF>& taken, const QRectF& area) {
  const QRectF room = area.adjusted(kViewMargin, kViewMargin, -kViewMargin, -kViewMargin);
  // A title bigger than the room can never fit; this check also keeps the clamps below from
  // getting crossed bounds.
  if (size.width() > room.width() || size.height() > room.height()) return std::nullopt;
  // Places on a grid of 4-pixel steps out from the anchor and along the axis,
  // the nearest to the anchor first; no farther out than the view reaches.
  constexpr double kStep = 4;
  // This reaches far enough out to cross the whole view diagonal plus the title's longer side. A
  // 400 by 300 view and a 100 by 20 title give (500 + 100) / 4 = 150 steps.
  const int outSteps = static_cast<int>(
      (length(QPointF(area.width(), area.height())) + std::max(size.width(), size.height())) /
      kStep);
  const int alongSteps = static_cast<int>(search.slide / kStep);
  std::vector<std::pair<int, int>> places;
  places.reserve(static_cast<std::size_t>(outSteps + 1) * (2 * alongSteps + 1));
  for (int d = 0; d <= outSteps; ++d)
    for (int t = -alongSteps; t <= alongSteps; ++t) places.emplace_back(d, t);
  // Places are ordered by distance from the anchor in steps. Stable sorting keeps ties in
  // generation order, so (0, -1) and (0, 1) come before (1, 0).
  std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  for (const auto& [d, t] : places) {
    const QPointF centre =
        search.anchor + search.outward * (d * kStep) + search.along * (t * kStep);
    QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
               size.height());
    box.moveLeft(std::clamp(box.left(), room.left(), room.right() - box.width()));
    box.moveTop(std::clamp(box.top(), room.top(), room.bottom() - box.height()));
    if (overlapsConvex(chart, box)) continue;
    // The first place clear of the chart and of every taken box is the nearest one.
    if (std::none_of(taken.begin(), taken.end(),
                     [&](const QRectF& t) { return t.intersects(box); }))
      return box;
  }
  return std::nullopt;
}

}  // namespace varnix
