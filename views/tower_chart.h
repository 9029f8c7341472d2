// The 3-D tower chart of the two-dimensional histogram (Qt DataVisualization).
// The 3-D view is made, and given its data, only while it is visible: data
// that arrive while it is hidden wait until it is shown. Without OpenGL it
// shows a short notice instead.
#pragma once

#include <QtWidgets/QWidget>

#include "data/histogram_views.h"

class QLabel;

class Q3DBars;

namespace varnix {

class ChartToolbar;

class TowerChart : public QWidget {
 public:
  explicit TowerChart(QWidget* parent = nullptr);
  ~TowerChart() override;

  struct Options {
    bool marks = false;      // value labels on the towers
    bool axisTitles = true;  // titles of the three axes
  };
  // Takes the view to draw; drawn now when visible, else when next shown.
  void setData(const TwoDView& view, const TowerChartTitles& titles, Options options);

  bool hasPendingData() const { return pending_; }
  // Towers drawn so far (0 until the chart has been shown with data).
  int drawnRows() const { return drawnRows_; }
  bool openGlAvailable() const;
  // Frames the 3-D view has rendered so far (for timing).
  int framesDrawn() const;
  // Turns the view about the vertical axis, as dragging with the mouse does.
  void turn(float degrees);
  ChartToolbar* toolbar() const { return toolbar_; }
  QLabel* titleLabel() const { return title_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ensureGraph();
  void draw();

  QLabel* title_;
  QWidget* container_ = nullptr;
  QLabel* notice_ = nullptr;
  Q3DBars* graph_ = nullptr;
  ChartToolbar* toolbar_;
  TwoDView view_;
  TowerChartTitles titles_;
  Options options_;
  bool pending_ = false;
  int drawnRows_ = 0;
};

}  // namespace varnix
