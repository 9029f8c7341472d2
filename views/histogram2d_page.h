// Page 3, "Histogram 2-D": the table and the tower chart of the dependent
// histogram or of the independent (product) histogram. Instead of the towers
// the page can show the joint map, a flat heat map that also shows the
// dependence (the Pearson residual of each cell).
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

#include "data/joint_map_data.h"

class QCheckBox;
class QRadioButton;
class QStackedWidget;

namespace varnix {

struct DataModel;
class ChartToolbar;
class GridView;
class JointMap;
class TowerChart;
class TwoDTableModel;

class Histogram2DPage : public QWidget {
 public:
  explicit Histogram2DPage(DataModel& model, QWidget* parent = nullptr);

  std::function<QString()> dateText;
  std::function<QString()> timeText;
  // Called by CBZavVelClick with the state of CBZavVel: the save and
  // spreadsheet commands are available in the dependent view only.
  std::function<void(bool)> dependentViewChosen;

  // Builds table and chart of the view chosen by CBZavVel; records NuKoIn.
  void VykresH2D();
  void CBMarks2DClick();
  void CBNulPrv2Click();
  void CBZavVelClick();

  QCheckBox* CBMarks2D() const { return marks_; }
  QCheckBox* CBAxis2D() const { return axis_; }
  QCheckBox* CBZavVel() const { return dependent_; }
  QCheckBox* CBNulPrv2() const { return nonZero_; }
  TwoDTableModel* tableModel() const { return table_; }
  TowerChart* chart() const { return chart_; }

  // The chart shown: the towers or the joint map ("Towers" / "Map").
  bool mapShown() const;
  void showMap(bool map);
  QRadioButton* towersButton() const { return towersButton_; }
  QRadioButton* mapButton() const { return mapButton_; }
  // The map's own choices: the dependence (residuals) instead of the view of
  // CBZavVel, and the logarithmic colour scale.
  QCheckBox* residualsBox() const { return dependence_; }
  QCheckBox* logScaleBox() const { return logScale_; }
  JointMap* map() const { return map_; }
  ChartToolbar* mapToolbar() const { return mapToolbar_; }
  MapContent mapContent() const;
  // Selects the table row of cell (i, j) when the table lists it; false otherwise.
  bool selectCellRow(int i, int j);

 private:
  DataModel& model_;
  QCheckBox *marks_, *axis_, *dependent_, *nonZero_;
  GridView* grid_;
  TwoDTableModel* table_;
  TowerChart* chart_;
  QRadioButton *towersButton_, *mapButton_;
  QCheckBox *dependence_, *logScale_;
  QStackedWidget* charts_;
  JointMap* map_;
  ChartToolbar* mapToolbar_;

  void drawMap();
  void chartChosen();
};

}  // namespace varnix
