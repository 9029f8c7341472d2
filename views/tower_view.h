// The 3-D view of the tower chart, drawn in software without OpenGL: the
// towers are filled back to front (rows, then columns, farthest from the eye
// first), each with its up to three visible faces, straight into an image;
// the texts - class labels, axis titles, value labels and marks - are painted
// over it where tower_layout.cpp places them; the towers are drawn smaller
// where the titles would otherwise find no room beside their labels. The image
// is drawn again only when the data, the viewpoint or the size change.
// Dragging with a mouse button turns the view, the wheel zooms.
#pragma once

#include <QtGui/QImage>
#include <QtGui/QMatrix4x4>
#include <QtWidgets/QWidget>

#include "views/tower_layout.h"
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
  // Where the eye stands: the turn about the vertical axis and the tilt above
  // the floor in degrees, and the wheel's enlargement.
  struct Camera {
    float turn = -35;
    float tilt = 28;
    float zoom = 1;
  };
  Camera camera() const { return {yaw_, pitch_, zoom_}; }
  void setCamera(const Camera& camera);
  // Paints the chart as the widget shows it into any painter (an image, a PDF
  // or SVG drawing) over the widget's size: the towers as an image of
  // `pixelRatio` pixels per unit, the texts as text.
  void paint(QPainter& painter, qreal pixelRatio);
  int framesDrawn() const { return frames_; }
  // The marks drawn in the last frame, as cells (i, j).
  const std::vector<std::pair<int, int>>& drawnMarks() const { return texts_.markCells; }
  // The texts of the last frame, where they stand on the view.
  const TowerTexts& texts() const { return texts_; }
  // The boxes the towers of the last frame take on the view, in the order of
  // `TowerScene::markOrder`.
  std::vector<QRectF> towerBoxes() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void renderFrame(qreal pixelRatio);
  void changed();
  void layOut();
  QMatrix4x4 viewMatrix() const;
  QMatrix4x4 projectionMatrix(float screenScale) const;
  TowerProjection projection(const QMatrix4x4& matrix) const;
  QVector3D eye() const;
  QPointF project(const QVector3D& point) const;
  void drawBackground(QPainter& painter);
  void drawTowers();
  void drawTexts(QPainter& painter);

  TowerScene scene_;
  bool frameStale_ = true;
  QImage frame_;
  float yaw_ = 0, pitch_ = 0;
  float zoom_ = 1;     // the wheel's enlargement
  QMatrix4x4 matrix_;  // projection * view of the last frame
  QFont labelFont_, titleFont_;
  TowerTexts texts_;
  QPoint dragFrom_;
  int frames_ = 0;
};

}  // namespace varnix
