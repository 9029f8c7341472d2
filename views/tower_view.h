// The 3-D view of the tower chart: all towers in one vertex buffer, drawn with
// one call into an offscreen OpenGL frame (so software OpenGL keeps up with
// 22500 towers), and the texts - class labels, axis titles, value labels and
// marks - painted over the frame's image. The frame is drawn again only when
// the data, the viewpoint or the size change. Dragging with a mouse button
// turns the view, the wheel zooms.
#pragma once

#include <QtGui/QImage>
#include <QtGui/QMatrix4x4>
#include <QtWidgets/QWidget>

#include <memory>

#include "views/tower_scene.h"

class QOffscreenSurface;
class QOpenGLBuffer;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions;
class QOpenGLShaderProgram;
class QPainter;

namespace varnix {

class TowerView : public QWidget {
 public:
  explicit TowerView(QWidget* parent = nullptr);
  ~TowerView() override;

  void setScene(TowerScene scene);
  const TowerScene& scene() const { return scene_; }

  // Viewpoints 0 .. 3: front, side, top, oblique (the starting one).
  void setViewpoint(int viewpoint);
  void turn(float degrees);
  int framesDrawn() const { return frames_; }
  // The marks drawn in the last frame, as cells (i, j).
  const std::vector<std::pair<int, int>>& drawnMarks() const { return drawnMarks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool ensureContext();
  void renderFrame();
  void changed();
  void uploadTowers();
  QMatrix4x4 viewMatrix() const;
  QVector3D eye() const;
  QPointF project(const QVector3D& point) const;
  void drawFrame();
  void drawTexts(QPainter& painter);

  TowerScene scene_;
  bool towersChanged_ = false;
  bool frameStale_ = true;
  QImage frame_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QOpenGLFramebufferObject> target_;
  QOpenGLFunctions* gl_ = nullptr;
  std::unique_ptr<QOpenGLShaderProgram> program_;
  std::unique_ptr<QOpenGLBuffer> vertices_, indices_, lines_;
  int indexCount_ = 0;
  float yaw_ = 0, pitch_ = 0, distance_ = 0;
  QMatrix4x4 matrix_;  // projection * view of the last frame
  QPoint dragFrom_;
  int frames_ = 0;
  std::vector<std::pair<int, int>> drawnMarks_;
};

}  // namespace varnix
