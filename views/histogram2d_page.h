// Page 3, "Histogram 2-D": the table and the tower chart of the dependent
// histogram or of the independent (product) histogram.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;

namespace varnix {

struct DataModel;
class GridView;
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

 private:
  DataModel& model_;
  QCheckBox *marks_, *axis_, *dependent_, *nonZero_;
  GridView* grid_;
  TwoDTableModel* table_;
  TowerChart* chart_;
};

}  // namespace varnix
