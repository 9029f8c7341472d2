// The 3-D view of the tower chart, drawn in software without OpenGL: the
// towers are filled back to front (rows, then columns, farthest from the eye
// first), each with its up to three visible faces, straight into an image;
// the texts - class labels, axis titles, value labels and marks - are painted
// over it. The image is drawn again only when the data, the viewpoint or the
// size change. Dragging with a mouse button turns the view, the wheel zooms.
#pragma once

#include <QtGui/QImage>
#include <QtGui/QMatrix4x4>
#include <QtWidgets/QWidget>

#include "views/tower_scene.h"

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
  void renderFrame();
  void changed();
  QMatrix4x4 viewMatrix() const;
  QVector3D eye() const;
  QPointF project(const QVector3D& point) const;
  void drawBackground(QPainter& painter);
  void drawTowers();
  void drawTexts(QPainter& painter);

  TowerScene scene_;
  bool frameStale_ = true;
  QImage frame_;
  float yaw_ = 0, pitch_ = 0, distance_ = 0;
  QMatrix4x4 matrix_;  // projection * view of the last frame
  QPoint dragFrom_;
  int frames_ = 0;
  std::vector<std::pair<int, int>> drawnMarks_;
};

}  // namespace varnix
