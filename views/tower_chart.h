// The 3-D tower chart of the two-dimensional histogram: its title, its toolbar
// and the 3-D view. The view is made, and given its data, only while the
// chart is visible: data that arrive while it is hidden wait until it is
// shown.
#pragma once

#include <QtWidgets/QWidget>

#include "data/histogram_views.h"
#include "views/tower_scene.h"

class QLabel;

namespace varnix {

class ChartToolbar;
class ShortLabel;
class TowerView;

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
  // Rows of towers handed to the 3-D view so far (0 until shown with data).
  int drawnRows() const { return drawnRows_; }
  // What the chart draws from the last data it was given (built when first
  // needed, so that data replaced before they are shown cost little).
  const TowerScene& scene() const;
  // Frames the 3-D view has rendered so far (for timing).
  int framesDrawn() const;
  // Turns the view about the vertical axis, as dragging with the mouse does.
  void turn(float degrees);
  TowerView* view() const { return view_; }
  ChartToolbar* toolbar() const { return toolbar_; }
  ShortLabel* titleLabel() const { return title_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ensureView();
  void draw();

  ShortLabel* title_;
  TowerView* view_ = nullptr;
  ChartToolbar* toolbar_;
  TwoDView data_;
  TowerChartTitles titles_;
  Options options_;
  mutable TowerScene scene_;
  mutable bool sceneBuilt_ = false;
  bool pending_ = false;
  int drawnRows_ = 0;
};

}  // namespace varnix
