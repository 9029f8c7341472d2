#include "views/tower_view.h"

#include "views/round_ticks.h"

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

constexpr float kStartYaw = -35, kStartPitch = 28, kDistance = 2.7f;
const QColor kTowerColour(255, 128, 0);
const QColor kTitleColour(0, 0, 128);

QRgb shaded(const QColor& c, double factor) {
  return qRgb(std::min(255, static_cast<int>(c.red() * factor)),
              std::min(255, static_cast<int>(c.green() * factor)),
              std::min(255, static_cast<int>(c.blue() * factor)));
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

TowerView::TowerView(QWidget* parent) : QWidget(parent), yaw_(kStartYaw), pitch_(kStartPitch) {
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
  zoom_ = 1;
  changed();
}

void TowerView::turn(float degrees) {
  yaw_ = std::fmod(yaw_ + degrees, 360.0f);
  changed();
}

void TowerView::setCamera(const Camera& camera) {
  yaw_ = std::fmod(camera.turn, 360.0f);
  pitch_ = std::clamp(camera.tilt, 0.0f, 89.0f);
  zoom_ = std::clamp(camera.zoom, 0.3f, 2.25f);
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
  zoom_ = std::clamp(zoom_ * std::pow(1.1f, steps), 0.3f, 2.25f);
  changed();
}

QMatrix4x4 TowerView::viewMatrix() const {
  QMatrix4x4 view;
  view.translate(0, 0, -kDistance);
  view.rotate(pitch_, 1, 0, 0);
  view.rotate(yaw_, 0, 1, 0);
  view.translate(-0.5f, -kTowerHeight * 0.35f, 0.5f);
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

// Projection and view, the picture enlarged by `screenScale` about its middle.
QMatrix4x4 TowerView::projectionMatrix(float screenScale) const {
  // 30 degrees high, and at least 40 degrees wide, so that a tall chart
  // shows the whole floor with its labels too.
  const float aspect = width() / std::max(1.0f, static_cast<float>(height()));
  const float halfHigh = qDegreesToRadians(15.0f), halfWide = qDegreesToRadians(20.0f);
  const float fieldHigh = std::tan(halfHigh) * aspect >= std::tan(halfWide)
                              ? 30.0f
                              : 2 * qRadiansToDegrees(std::atan(std::tan(halfWide) / aspect));
  QMatrix4x4 enlarged;
  enlarged.scale(screenScale, screenScale, 1);
  QMatrix4x4 projection;
  projection.perspective(fieldHigh, aspect, 0.1f, 30);
  return enlarged * projection * viewMatrix();
}

TowerProjection TowerView::projection(const QMatrix4x4& matrix) const {
  const double w = width(), h = height();
  return {[matrix, w, h](const QVector3D& point) {
            const QVector4D p = matrix * QVector4D(point, 1);
            const float pw = p.w() != 0 ? p.w() : 1;
            return QPointF((p.x() / pw + 1) * 0.5 * w, (1 - p.y() / pw) * 0.5 * h);
          },
          eye(), QRectF(rect())};
}

// The texts of the frame, and the frame's projection: the towers as large as
// they start, unless their labels or titles would not fit the view; then
// smaller, step by step, until they do. The wheel's enlargement comes on top.
void TowerView::layOut() {
  labelFont_ = font();
  // Readable at the default size, larger as the chart grows.
  labelFont_.setPixelSize(std::clamp(std::min(width(), height()) / 36, 12, 20));
  titleFont_ = labelFont_;
  titleFont_.setBold(true);
  TowerScene withoutMarks = scene_;  // the marks have no say in the size
  withoutMarks.marks = false;
  float fit = 1;
  for (int smaller = 0; smaller < 11; ++smaller, fit -= 0.05f) {
    const TowerProjection at = projection(projectionMatrix(fit));
    if (layOutTowerTexts(withoutMarks, at, labelFont_, titleFont_).complete) break;
  }
  matrix_ = projectionMatrix(fit * zoom_);
  texts_ = layOutTowerTexts(scene_, projection(matrix_), labelFont_, titleFont_);
}

std::vector<QRectF> TowerView::towerBoxes() const {
  return varnix::towerBoxes(scene_, projection(matrix_));
}

void TowerView::paintEvent(QPaintEvent*) {
  if (frameStale_ || frame_.size() != size() * devicePixelRatioF()) {
    layOut();
    renderFrame(devicePixelRatioF());
  }
  QPainter painter(this);
  painter.drawImage(rect(), frame_);
  drawTexts(painter);
}

void TowerView::paint(QPainter& painter, qreal pixelRatio) {
  layOut();
  renderFrame(pixelRatio);
  painter.save();
  painter.drawImage(QRectF(rect()), frame_);
  drawTexts(painter);
  painter.restore();
  // The widget draws its own frame again at its own resolution.
  frameStale_ = true;
}

void TowerView::renderFrame(qreal pixelRatio) {
  frameStale_ = false;
  const QSize pixels = size() * pixelRatio;
  if (frame_.size() != pixels) frame_ = QImage(pixels, QImage::Format_RGB32);
  if (frame_.isNull()) return;
  frame_.fill(Qt::white);
  {
    QPainter painter(&frame_);
    painter.scale(pixelRatio, pixelRatio);
    drawBackground(painter);
  }
  drawTowers();
  frame_.setDevicePixelRatio(pixelRatio);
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
  polygon({{wallX, 0, 0}, {wallX, 0, -1}, {wallX, kTowerHeight, -1}, {wallX, kTowerHeight, 0}},
          wall);
  polygon({{0, 0, wallZ}, {1, 0, wallZ}, {1, kTowerHeight, wallZ}, {0, kTowerHeight, wallZ}}, wall);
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
    const float y = static_cast<float>(value / scene_.valueMax * kTowerHeight);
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
  const float scale = static_cast<float>(kTowerHeight / scene_.valueMax);
  for (int j : rows) {
    const float z0 = -(j - kTowerGap) / N, z1 = -(j - 1 + kTowerGap) / N;  // z0 behind z1
    for (int i : columns) {
      const float value = scene_.height(i, j);
      if (!(value > 0)) continue;
      const float h = std::min(value * scale, kTowerHeight * 1.02f);
      const float x0 = (i - 1 + kTowerGap) / N, x1 = (i - kTowerGap) / N;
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
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFontMetricsF labels(labelFont_), titles(titleFont_);
  painter.setFont(labelFont_);
  painter.setPen(Qt::black);
  for (const auto* list : {&texts_.classLabels, &texts_.valueLabels})
    for (const PlacedText& label : *list)
      painter.drawText(QPointF(label.rect.left(), label.rect.top() + labels.ascent()), label.text);

  painter.setFont(titleFont_);
  painter.setPen(kTitleColour);
  for (const PlacedText* title : {&texts_.bottomTitle, &texts_.depthTitle})
    if (!title->text.isEmpty())
      painter.drawText(QPointF(title->rect.left(), title->rect.top() + titles.ascent()),
                       title->text);
  if (const PlacedText& value = texts_.valueTitle; !value.text.isEmpty()) {
    painter.save();
    painter.translate(value.rect.left(), value.rect.bottom());
    painter.rotate(-90);
    painter.drawText(QPointF(0, titles.ascent()), value.text);
    painter.restore();
  }

  painter.setFont(labelFont_);
  for (const PlacedText& mark : texts_.marks) {
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(mark.rect);
    painter.setPen(Qt::black);
    painter.drawText(mark.rect, Qt::AlignCenter, mark.text);
  }
}

}  // namespace varnix
