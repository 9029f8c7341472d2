#include "views/tower_view.h"

#include <QtCore/QHash>
#include <QtGui/QMouseEvent>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtOpenGL/QOpenGLBuffer>
#include <QtOpenGL/QOpenGLFramebufferObject>
#include <QtOpenGL/QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace varnix {
namespace {

// The scene: the floor spans x 0 .. 1 (bottom axis, the first quantity) and
// z 0 .. -1 (depth axis, the second quantity, class 1 in front); the highest
// tower reaches kHeight.
constexpr float kHeight = 0.6f;
constexpr float kGap = 0.12f;  // share of a class left free on each side of a tower

struct Vertex {
  float x, y, z;
  std::uint8_t r, g, b, a;
};

constexpr float kStartYaw = -35, kStartPitch = 28, kStartDistance = 2.7f;
const QColor kTowerColour(255, 128, 0);
const QColor kTitleColour(0, 0, 128);

const char kVertexShader[] =
    "attribute highp vec3 position;\n"
    "attribute lowp vec4 colour;\n"
    "uniform highp mat4 matrix;\n"
    "varying lowp vec4 shade;\n"
    "void main() { gl_Position = matrix * vec4(position, 1.0); shade = colour; }\n";
const char kFragmentShader[] =
    "varying lowp vec4 shade;\n"
    "void main() { gl_FragColor = shade; }\n";

Vertex vertex(float x, float y, float z, const QColor& c) {
  return {x,
          y,
          z,
          static_cast<std::uint8_t>(c.red()),
          static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue()),
          255};
}

QColor shaded(const QColor& c, double factor) {
  return QColor(std::min(255, static_cast<int>(c.red() * factor)),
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
  const double raw = top / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

}  // namespace

TowerView::TowerView(QWidget* parent)
    : QWidget(parent), yaw_(kStartYaw), pitch_(kStartPitch), distance_(kStartDistance) {
  setObjectName(QStringLiteral("Chart2View"));
  setMinimumSize(200, 200);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

TowerView::~TowerView() {
  if (context_ && context_->makeCurrent(surface_.get())) {
    program_.reset();
    vertices_.reset();
    indices_.reset();
    lines_.reset();
    target_.reset();
    context_->doneCurrent();
  }
}

void TowerView::changed() {
  frameStale_ = true;
  update();
}

void TowerView::setScene(TowerScene scene) {
  scene_ = std::move(scene);
  towersChanged_ = true;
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

bool TowerView::ensureContext() {
  if (context_) return context_->makeCurrent(surface_.get());
  context_ = std::make_unique<QOpenGLContext>();
  if (!context_->create()) return false;
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(context_->format());
  surface_->create();
  if (!context_->makeCurrent(surface_.get())) return false;
  gl_ = context_->functions();
  program_ = std::make_unique<QOpenGLShaderProgram>();
  program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
  program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
  program_->bindAttributeLocation("position", 0);
  program_->bindAttributeLocation("colour", 1);
  program_->link();
  vertices_ = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
  indices_ = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::IndexBuffer);
  lines_ = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
  for (QOpenGLBuffer* b : {vertices_.get(), indices_.get(), lines_.get()}) b->create();
  towersChanged_ = true;
  return true;
}

void TowerView::uploadTowers() {
  towersChanged_ = false;
  const int N = scene_.N;
  std::vector<Vertex> v;
  std::vector<std::uint32_t> idx;
  const std::size_t towers = scene_.markOrder.size();
  v.reserve(towers * 20);
  idx.reserve(towers * 30);
  // Light from above, the front and the left: every face its own shade.
  const QColor top = kTowerColour, front = shaded(kTowerColour, 0.82),
               back = shaded(kTowerColour, 0.6), left = shaded(kTowerColour, 0.7),
               right = shaded(kTowerColour, 0.9);
  auto quad = [&](const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = static_cast<std::uint32_t>(v.size());
    v.insert(v.end(), {a, b, c, d});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  const float scale = static_cast<float>(kHeight / scene_.valueMax);
  for (const auto& [i, j] : scene_.markOrder) {
    const float h = std::min(scene_.height(i, j) * scale, kHeight * 1.02f);
    const float x0 = (i - 1 + kGap) / N, x1 = (i - kGap) / N;
    const float z0 = -(j - kGap) / N, z1 = -(j - 1 + kGap) / N;  // z0 behind z1
    quad(vertex(x0, h, z1, top), vertex(x1, h, z1, top), vertex(x1, h, z0, top),
         vertex(x0, h, z0, top));
    quad(vertex(x0, 0, z1, front), vertex(x1, 0, z1, front), vertex(x1, h, z1, front),
         vertex(x0, h, z1, front));
    quad(vertex(x1, 0, z0, back), vertex(x0, 0, z0, back), vertex(x0, h, z0, back),
         vertex(x1, h, z0, back));
    quad(vertex(x0, 0, z0, left), vertex(x0, 0, z1, left), vertex(x0, h, z1, left),
         vertex(x0, h, z0, left));
    quad(vertex(x1, 0, z1, right), vertex(x1, 0, z0, right), vertex(x1, h, z0, right),
         vertex(x1, h, z1, right));
  }
  vertices_->bind();
  vertices_->allocate(v.data(), static_cast<int>(v.size() * sizeof(Vertex)));
  indices_->bind();
  indices_->allocate(idx.data(), static_cast<int>(idx.size() * sizeof(std::uint32_t)));
  indexCount_ = static_cast<int>(idx.size());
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
  QMatrix4x4 projection;
  projection.perspective(30, width() / std::max(1.0f, static_cast<float>(height())), 0.1f, 30);
  matrix_ = projection * viewMatrix();
  if (frameStale_ || frame_.size() != size() * devicePixelRatioF()) renderFrame();
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!frame_.isNull()) painter.drawImage(rect(), frame_);
  drawTexts(painter);
}

void TowerView::renderFrame() {
  frameStale_ = false;
  const QSize pixels = size() * devicePixelRatioF();
  if (pixels.isEmpty() || !ensureContext()) return;
  if (!target_ || target_->size() != pixels)
    target_ = std::make_unique<QOpenGLFramebufferObject>(
        pixels, QOpenGLFramebufferObject::CombinedDepthStencil);
  target_->bind();
  drawFrame();
  target_->release();
  frame_ = target_->toImage();
  frame_.setDevicePixelRatio(devicePixelRatioF());
  context_->doneCurrent();
  ++frames_;
}

void TowerView::drawFrame() {
  if (towersChanged_) uploadTowers();
  QOpenGLFunctions& gl = *gl_;
  gl.glViewport(0, 0, target_->width(), target_->height());
  gl.glClearColor(1, 1, 1, 1);
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.glDisable(GL_CULL_FACE);
  gl.glDisable(GL_BLEND);
  gl.glDisable(GL_SCISSOR_TEST);
  gl.glDisable(GL_STENCIL_TEST);
  program_->bind();
  program_->setUniformValue("matrix", matrix_);
  program_->enableAttributeArray(0);
  program_->enableAttributeArray(1);

  // Floor, the two walls away from the viewer and their grid lines, drawn
  // first without depth, so towers and lines stay in front of them.
  const int N = std::max(1, scene_.N);
  const QVector3D e = eye();
  const float wallX = e.x() > 0.5f ? 0 : 1, wallZ = e.z() > -0.5f ? -1 : 0;
  const QColor floor(236, 236, 236), wall(246, 246, 250), grid(190, 190, 200);
  std::vector<Vertex> planes = {
      vertex(0, 0, 0, floor),    vertex(1, 0, 0, floor),           vertex(1, 0, -1, floor),
      vertex(0, 0, 0, floor),    vertex(1, 0, -1, floor),          vertex(0, 0, -1, floor),
      vertex(wallX, 0, 0, wall), vertex(wallX, 0, -1, wall),       vertex(wallX, kHeight, -1, wall),
      vertex(wallX, 0, 0, wall), vertex(wallX, kHeight, -1, wall), vertex(wallX, kHeight, 0, wall),
      vertex(0, 0, wallZ, wall), vertex(1, 0, wallZ, wall),        vertex(1, kHeight, wallZ, wall),
      vertex(0, 0, wallZ, wall), vertex(1, kHeight, wallZ, wall),  vertex(0, kHeight, wallZ, wall)};
  std::vector<Vertex> lines;
  // A grid line at every class while they stay apart, else at round steps.
  const int lineStep = classLabelStep(N, 600.0 / N, 12);
  for (int c = 0; c <= N; c += lineStep) {
    const float f = static_cast<float>(c) / N;
    lines.insert(lines.end(), {vertex(f, 0, 0, grid), vertex(f, 0, -1, grid),
                               vertex(0, 0, -f, grid), vertex(1, 0, -f, grid)});
  }
  const double valueStepSize = valueStep(scene_.valueMax);
  for (double value = valueStepSize; value <= scene_.valueMax * 1.0001; value += valueStepSize) {
    const float y = static_cast<float>(value / scene_.valueMax * kHeight);
    lines.insert(lines.end(), {vertex(wallX, y, 0, grid), vertex(wallX, y, -1, grid),
                               vertex(0, y, wallZ, grid), vertex(1, y, wallZ, grid)});
  }
  const QColor edge(90, 90, 110);
  lines.insert(lines.end(), {vertex(0, 0, 0, edge), vertex(1, 0, 0, edge), vertex(0, 0, -1, edge),
                             vertex(1, 0, -1, edge), vertex(0, 0, 0, edge), vertex(0, 0, -1, edge),
                             vertex(1, 0, 0, edge), vertex(1, 0, -1, edge)});
  planes.insert(planes.end(), lines.begin(), lines.end());
  lines_->bind();
  lines_->allocate(planes.data(), static_cast<int>(planes.size() * sizeof(Vertex)));
  program_->setAttributeBuffer(0, GL_FLOAT, offsetof(Vertex, x), 3, sizeof(Vertex));
  program_->setAttributeBuffer(1, GL_UNSIGNED_BYTE, offsetof(Vertex, r), 4, sizeof(Vertex));
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDrawArrays(GL_TRIANGLES, 0, 18);
  gl.glDrawArrays(GL_LINES, 18, static_cast<GLsizei>(lines.size()));

  // The towers: one draw call.
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LESS);
  gl.glDepthMask(GL_TRUE);
  if (indexCount_ > 0) {
    vertices_->bind();
    program_->setAttributeBuffer(0, GL_FLOAT, offsetof(Vertex, x), 3, sizeof(Vertex));
    program_->setAttributeBuffer(1, GL_UNSIGNED_BYTE, offsetof(Vertex, r), 4, sizeof(Vertex));
    indices_->bind();
    gl.glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    indices_->release();
  }
  vertices_->release();
  program_->disableAttributeArray(0);
  program_->disableAttributeArray(1);
  program_->release();
  gl.glDisable(GL_DEPTH_TEST);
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
  auto drawCentred = [&](const QPointF& at, const QString& text, const QFontMetricsF& metrics) {
    const double w = metrics.horizontalAdvance(text);
    painter.drawText(QPointF(at.x() - w / 2, at.y() + metrics.ascent() / 2 - 1), text);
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
    drawCentred(outward(project(QVector3D(0.5f, 0, nearZ)), gap + labels.height() * 1.4),
                scene_.bottomAxisTitle, titles);
    drawCentred(outward(project(QVector3D(nearX, 0, -0.5f)), gap + labels.height() * 1.4),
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
