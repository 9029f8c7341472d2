#include "views/tower_view.h"

#include "views/round_ticks.h"

#include <QtCore/QHash>
#include <QtCore/QtMath>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace varnix {
namespace {

// The scene: the floor spans x 0 .. 1 (bottom axis, the first quantity) and
// z 0 .. -1 (depth axis, the second quantity, class 1 in front); the highest
// tower reaches kHeight.
constexpr float kHeight = 0.6f;
constexpr float kGap = 0.12f;  // share of a class left free on each side of a tower

constexpr float kStartYaw = -35, kStartPitch = 28, kStartDistance = 2.7f;
const QColor kTowerColour(255, 128, 0);
const QColor kTitleColour(0, 0, 128);

QRgb shaded(const QColor& c, double factor) {
  return qRgb(std::min(255, static_cast<int>(c.red() * factor)),
              std::min(255, static_cast<int>(c.green() * factor)),
              std::min(255, static_cast<int>(c.blue() * factor)));
}

float columnX(int i, int N) {  // the middle of class i of the first quantity
  return (i - 0.5f) / N;
}
float rowZ(int j, int N) {  // the middle of class j of the second quantity
  return -(j - 0.5f) / N;
}

// Round steps for the value axis: about five of them up to `top`.
double valueStep(double top) {
  return roundStep(top, 5);
}

// A point on the image: x, y in pixels; `in` false when it lies behind the eye.
struct Pixel {
  float x, y;
  bool in;
};

// Projects world points onto an image of the given size.
class Projection {
 public:
  Projection(const QMatrix4x4& m, int width, int height) : w_(width), h_(height) {
    const float* d = m.constData();  // column-major
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m_[r][c] = d[c * 4 + r];
  }
  Pixel operator()(float x, float y, float z) const {
    const float cx = m_[0][0] * x + m_[0][1] * y + m_[0][2] * z + m_[0][3];
    const float cy = m_[1][0] * x + m_[1][1] * y + m_[1][2] * z + m_[1][3];
    const float cw = m_[3][0] * x + m_[3][1] * y + m_[3][2] * z + m_[3][3];
    if (!(cw > 1e-3f)) return {0, 0, false};
    return {(cx / cw + 1) * 0.5f * w_, (1 - cy / cw) * 0.5f * h_, true};
  }

 private:
  float m_[4][4];
  float w_, h_;
};

// Fills the convex quadrilateral a b c d with one colour: every pixel whose
// centre lies inside it.
void fillQuad(QImage& image, const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d,
              QRgb colour) {
  if (!a.in || !b.in || !c.in || !d.in) return;
  const Pixel p[4] = {a, b, c, d};
  float top = p[0].y, bottom = p[0].y;
  for (const Pixel& q : p) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  const int height = image.height(), width = image.width();
  const int first = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int last = std::min(height - 1, static_cast<int>(std::ceil(bottom - 0.5f)) - 1);
  for (int y = first; y <= last; ++y) {
    const float cy = y + 0.5f;
    float left = 1e9f, right = -1e9f;
    for (int e = 0; e < 4; ++e) {
      const Pixel& u = p[e];
      const Pixel& v = p[(e + 1) % 4];
      if ((u.y <= cy) == (v.y <= cy)) continue;  // the edge does not cross this line
      const float x = u.x + (cy - u.y) * (v.x - u.x) / (v.y - u.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const int from = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    const int to = std::min(width, static_cast<int>(std::ceil(right - 0.5f)));
    if (from >= to) continue;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + from, line + to, colour);
  }
}

}  // namespace

TowerView::TowerView(QWidget* parent)
    : QWidget(parent), yaw_(kStartYaw), pitch_(kStartPitch), distance_(kStartDistance) {
  setObjectName(QStringLiteral("Chart2View"));
  setMinimumSize(200, 200);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

TowerView::~TowerView() = default;

void TowerView::changed() {
  frameStale_ = true;
  update();
}

void TowerView::setScene(TowerScene scene) {
  scene_ = std::move(scene);
  changed();
}

void TowerView::setViewpoint(int viewpoint) {
  static const float views[][2] = {{0, 8}, {90, 8}, {0, 89}, {kStartYaw, kStartPitch}};
  yaw_ = views[viewpoint][0];
  pitch_ = views[viewpoint][1];
  distance_ = kStartDistance;
  changed();
}

void TowerView::turn(float degrees) {
  yaw_ = std::fmod(yaw_ + degrees, 360.0f);
  changed();
}

void TowerView::mousePressEvent(QMouseEvent* event) {
  dragFrom_ = event->position().toPoint();
}

void TowerView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) return;
  const QPoint at = event->position().toPoint();
  const QPoint moved = at - dragFrom_;
  dragFrom_ = at;
  yaw_ = std::fmod(yaw_ + moved.x() * 0.4f, 360.0f);
  pitch_ = std::clamp(pitch_ + moved.y() * 0.3f, 0.0f, 89.0f);
  changed();
}

void TowerView::wheelEvent(QWheelEvent* event) {
  const float steps = event->angleDelta().y() / 120.0f;
  distance_ = std::clamp(distance_ * std::pow(0.9f, steps), 1.2f, 9.0f);
  changed();
}

QMatrix4x4 TowerView::viewMatrix() const {
  QMatrix4x4 view;
  view.translate(0, 0, -distance_);
  view.rotate(pitch_, 1, 0, 0);
  view.rotate(yaw_, 0, 1, 0);
  view.translate(-0.5f, -kHeight * 0.35f, 0.5f);
  return view;
}

QVector3D TowerView::eye() const {
  return viewMatrix().inverted().map(QVector3D(0, 0, 0));
}

QPointF TowerView::project(const QVector3D& point) const {
  const QVector4D p = matrix_ * QVector4D(point, 1);
  const float w = p.w() != 0 ? p.w() : 1;
  return QPointF((p.x() / w + 1) * 0.5 * width(), (1 - p.y() / w) * 0.5 * height());
}

void TowerView::paintEvent(QPaintEvent*) {
  // 30 degrees high, and at least 40 degrees wide, so that a tall chart
  // shows the whole floor with its labels too.
  const float aspect = width() / std::max(1.0f, static_cast<float>(height()));
  const float halfHigh = qDegreesToRadians(15.0f), halfWide = qDegreesToRadians(20.0f);
  const float fieldHigh = std::tan(halfHigh) * aspect >= std::tan(halfWide)
                              ? 30.0f
                              : 2 * qRadiansToDegrees(std::atan(std::tan(halfWide) / aspect));
  QMatrix4x4 projection;
  projection.perspective(fieldHigh, aspect, 0.1f, 30);
  matrix_ = projection * viewMatrix();
  if (frameStale_ || frame_.size() != size() * devicePixelRatioF()) renderFrame();
  QPainter painter(this);
  painter.drawImage(rect(), frame_);
  drawTexts(painter);
}

void TowerView::renderFrame() {
  frameStale_ = false;
  const QSize pixels = size() * devicePixelRatioF();
  if (frame_.size() != pixels) frame_ = QImage(pixels, QImage::Format_RGB32);
  if (frame_.isNull()) return;
  frame_.fill(Qt::white);
  {
    QPainter painter(&frame_);
    painter.scale(devicePixelRatioF(), devicePixelRatioF());
    drawBackground(painter);
  }
  drawTowers();
  frame_.setDevicePixelRatio(devicePixelRatioF());
  ++frames_;
}

// Floor, the two walls away from the eye and their grid lines: all behind
// or below the towers, so they are drawn first.
void TowerView::drawBackground(QPainter& painter) {
  const int N = std::max(1, scene_.N);
  const QVector3D e = eye();
  const float wallX = e.x() > 0.5f ? 0 : 1, wallZ = e.z() > -0.5f ? -1 : 0;
  auto polygon = [&](std::initializer_list<QVector3D> corners, const QColor& colour) {
    QPolygonF shape;
    for (const QVector3D& c : corners) shape << project(c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(shape);
  };
  polygon({{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}}, QColor(236, 236, 236));
  const QColor wall(246, 246, 250);
  polygon({{wallX, 0, 0}, {wallX, 0, -1}, {wallX, kHeight, -1}, {wallX, kHeight, 0}}, wall);
  polygon({{0, 0, wallZ}, {1, 0, wallZ}, {1, kHeight, wallZ}, {0, kHeight, wallZ}}, wall);
  auto line = [&](QVector3D from, QVector3D to) { painter.drawLine(project(from), project(to)); };
  painter.setPen(QPen(QColor(190, 190, 200), 0));
  // A grid line at every class while they stay apart, else at round steps.
  const int lineStep = classLabelStep(N, 600.0 / N, 12);
  for (int c = 0; c <= N; c += lineStep) {
    const float f = static_cast<float>(c) / N;
    line({f, 0, 0}, {f, 0, -1});
    line({0, 0, -f}, {1, 0, -f});
  }
  const double step = valueStep(scene_.valueMax);
  for (double value = step; value <= scene_.valueMax * 1.0001; value += step) {
    const float y = static_cast<float>(value / scene_.valueMax * kHeight);
    line({wallX, y, 0}, {wallX, y, -1});
    line({0, y, wallZ}, {1, y, wallZ});
  }
  painter.setPen(QPen(QColor(90, 90, 110), 0));
  line({0, 0, 0}, {1, 0, 0});
  line({0, 0, -1}, {1, 0, -1});
  line({0, 0, 0}, {0, 0, -1});
  line({1, 0, 0}, {1, 0, -1});
}

void TowerView::drawTowers() {
  const int N = scene_.N;
  if (N <= 0) return;
  const Projection at(matrix_, frame_.width(), frame_.height());
  const QVector3D e = eye();
  // Rows farthest from the eye first, and in each row the columns farthest
  // first: a tower can hide only towers farther away in its row or in rows
  // farther away, never one drawn after it.
  std::vector<int> rows(N), columns(N);
  std::iota(rows.begin(), rows.end(), 1);
  std::iota(columns.begin(), columns.end(), 1);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return std::fabs(rowZ(a, N) - e.z()) > std::fabs(rowZ(b, N) - e.z());
  });
  std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) {
    return std::fabs(columnX(a, N) - e.x()) > std::fabs(columnX(b, N) - e.x());
  });
  // Light from above, the front and the left: every face its own shade.
  const QRgb top = kTowerColour.rgb(), front = shaded(kTowerColour, 0.82),
             back = shaded(kTowerColour, 0.6), left = shaded(kTowerColour, 0.7),
             right = shaded(kTowerColour, 0.9);
  const float scale = static_cast<float>(kHeight / scene_.valueMax);
  for (int j : rows) {
    const float z0 = -(j - kGap) / N, z1 = -(j - 1 + kGap) / N;  // z0 behind z1
    for (int i : columns) {
      const float value = scene_.height(i, j);
      if (!(value > 0)) continue;
      const float h = std::min(value * scale, kHeight * 1.02f);
      const float x0 = (i - 1 + kGap) / N, x1 = (i - kGap) / N;
      const Pixel b00 = at(x0, 0, z0), b10 = at(x1, 0, z0), b01 = at(x0, 0, z1),
                  b11 = at(x1, 0, z1), t00 = at(x0, h, z0), t10 = at(x1, h, z0),
                  t01 = at(x0, h, z1), t11 = at(x1, h, z1);
      if (e.z() > z1) fillQuad(frame_, b01, b11, t11, t01, front);
      if (e.z() < z0) fillQuad(frame_, b00, b10, t10, t00, back);
      if (e.x() < x0) fillQuad(frame_, b00, b01, t01, t00, left);
      if (e.x() > x1) fillQuad(frame_, b10, b11, t11, t10, right);
      if (e.y() > h) fillQuad(frame_, t00, t10, t11, t01, top);
    }
  }
}

void TowerView::drawTexts(QPainter& painter) {
  const int N = scene_.N;
  drawnMarks_.clear();
  if (N <= 0) return;
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont labelFont = font();
  // Readable at the default size, larger as the chart grows.
  labelFont.setPixelSize(std::clamp(std::min(width(), height()) / 36, 12, 20));
  QFont titleFont = labelFont;
  titleFont.setBold(true);
  const QFontMetricsF labels(labelFont), titles(titleFont);
  const QVector3D e = eye();
  const QPointF centre = project(QVector3D(0.5f, 0, -0.5f));
  // Pushes a text away from the middle of the floor, so it sits outside it.
  auto outward = [&](QPointF at, double by) {
    QPointF d = at - centre;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? at + d * (by / length) : at;
  };
  // A text centred on a point, kept inside the chart.
  auto drawCentred = [&](const QPointF& at, const QString& text, const QFontMetricsF& metrics) {
    const double w = metrics.horizontalAdvance(text);
    const double x = std::clamp(at.x() - w / 2, 2.0, std::max(2.0, width() - w - 2));
    const double y = std::clamp(at.y() + metrics.ascent() / 2 - 1, metrics.ascent() + 1,
                                std::max(metrics.ascent() + 1, height() - metrics.descent() - 1));
    painter.drawText(QPointF(x, y), text);
  };

  // Class labels: the bottom axis along the floor edge nearer the viewer, the
  // depth axis along the side edge nearer the viewer.
  const float nearZ = e.z() > -0.5f ? 0 : -1, nearX = e.x() > 0.5f ? 1 : 0;
  const double labelWidth = labels.horizontalAdvance(QString::number(N)) + 4;
  const double gap = labels.height() * 0.9;
  painter.setFont(labelFont);
  painter.setPen(Qt::black);
  auto axisLabels = [&](auto positionOf) {
    const double spacing =
        N > 1 ? QLineF(project(positionOf(1)), project(positionOf(N))).length() / (N - 1)
              : labelWidth * 2;
    const int step = classLabelStep(N, spacing, std::max(labelWidth, labels.height() * 1.2));
    for (int c = 1; c <= N; ++c)
      if (c == 1 || c % step == 0)
        drawCentred(outward(project(positionOf(c)), gap), QString::number(c), labels);
  };
  axisLabels([&](int i) { return QVector3D(columnX(i, N), 0, nearZ); });
  axisLabels([&](int j) { return QVector3D(nearX, 0, rowZ(j, N)); });

  // Value axis: the vertical edge where the far side wall meets the near edge.
  const float wallX = e.x() > 0.5f ? 0 : 1;
  const double stepSize = valueStep(scene_.valueMax);
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(stepSize))) + 1, 1, 6);
  QPointF valueTop;
  for (int k = 1; k * stepSize <= scene_.valueMax * 1.0001; ++k) {  // 0 is the floor
    const double value = k * stepSize;
    const QPointF at =
        project(QVector3D(wallX, static_cast<float>(value / scene_.valueMax * kHeight), nearZ));
    const QString text = QString::number(value, 'f', decimals);
    const double w = labels.horizontalAdvance(text);
    const bool onLeft = at.x() <= centre.x();
    painter.drawText(QPointF(onLeft ? at.x() - w - 6 : at.x() + 6, at.y() + labels.ascent() / 2),
                     text);
  }
  valueTop = project(QVector3D(wallX, kHeight, nearZ));

  if (scene_.axisTitles) {
    painter.setFont(titleFont);
    painter.setPen(kTitleColour);
    drawCentred(outward(project(QVector3D(0.5f, 0, nearZ)), gap + labels.height() * 2.2),
                scene_.bottomAxisTitle, titles);
    drawCentred(outward(project(QVector3D(nearX, 0, -0.5f)), gap + labels.height() * 2.2),
                scene_.depthAxisTitle, titles);
    const double w = titles.horizontalAdvance(scene_.valueAxisTitle);
    const double x = std::clamp(valueTop.x() - w / 2, 2.0, std::max(2.0, width() - w - 2));
    painter.drawText(QPointF(x, std::max(titles.ascent() + 2, valueTop.y() - titles.height())),
                     scene_.valueAxisTitle);
  }

  if (scene_.marks) {
    painter.setFont(labelFont);
    const float scale = static_cast<float>(kHeight / scene_.valueMax);
    QHash<QString, double> widths;
    std::vector<QRectF> rects;
    std::vector<QString> texts;
    rects.reserve(scene_.markOrder.size());
    texts.reserve(scene_.markOrder.size());
    for (const auto& [i, j] : scene_.markOrder) {
      const double probability = scene_.height(i, j);
      QString text = markText(probability);
      auto found = widths.find(text);
      if (found == widths.end()) found = widths.insert(text, labels.horizontalAdvance(text));
      const QPointF top = project(
          QVector3D(columnX(i, N), std::min(scene_.height(i, j) * scale, kHeight), rowZ(j, N)));
      const double w = found.value() + 6, h = labels.height() + 2;
      rects.emplace_back(top.x() - w / 2, top.y() - h - 2, w, h);
      texts.push_back(std::move(text));
    }
    for (int m : chooseMarks(rects, QRectF(rect()))) {
      painter.setPen(QColor(120, 120, 120));
      painter.setBrush(QColor(255, 255, 225));
      painter.drawRect(rects[m]);
      painter.setPen(Qt::black);
      painter.drawText(rects[m], Qt::AlignCenter, texts[m]);
      drawnMarks_.push_back(scene_.markOrder[m]);
    }
  }
}

}  // namespace varnix
