// The small toolbar of a chart page: reset the view, zoom (2-D charts) or
// choose a viewpoint (3-D chart), copy the chart as an image, save it as PNG
// or SVG (SVG for 2-D charts).
#pragma once

#include <optional>

#include "texts/failure.h"

#include <QtWidgets/QToolBar>

#include <functional>

class QChartView;

namespace varnix {

class ChartToolbar : public QToolBar {
 public:
  // For a 2-D chart.
  ChartToolbar(QChartView* chart, QWidget* parent = nullptr);
  // For a 3-D chart: `render` paints it into an image, `reset` and `viewpoint`
  // move its camera (viewpoints 0 .. 3: front, side, top, oblique).
  ChartToolbar(std::function<QImage()> render, std::function<void()> reset,
               std::function<void(int)> viewpoint, QWidget* parent = nullptr);
  // For a flat chart that a widget paints itself (the joint map): saved from
  // its painting as PNG or SVG; `zoom` gets true to zoom in, false to zoom out.
  ChartToolbar(QWidget* drawing, std::function<void()> reset, std::function<void(bool)> zoom,
               QWidget* parent = nullptr);

  // Saves the chart to `path`: SVG when the name ends in ".svg" (2-D charts),
  // PNG otherwise, all or nothing (an existing file stays as it was when the
  // new one cannot be written). The failure is message 22 with the reason.
  std::optional<CoreFailure> saveTo(const QString& path) const;
  void copyToClipboard() const;

  // Sets the texts of the tools in the interface's language.
  void retranslate(bool czech);

 protected:
  // A chart toolbar shows no tooltips, neither its own nor its tools' and
  // buttons'; what a tool does goes to the status bar.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void addCommonActions();
  void saveWithDialog();

  QChartView* chart_ = nullptr;
  QWidget* drawing_ = nullptr;  // a 2-D chart to save as SVG: chart_ or the painting widget
  std::function<QImage()> render_;
  bool czech_ = false;
};

}  // namespace varnix
