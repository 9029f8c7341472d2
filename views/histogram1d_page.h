// Page 2, "Histogram 1-D": the tables of both marginal histograms and the bar
// chart of the one chosen in CBJednHist.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QBarSeries;
class QBarSet;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QGraphicsSimpleTextItem;
class QLabel;

namespace varnix {

struct DataModel;
class ChartToolbar;
class GridView;
class OneDTableModel;
class ShortLabel;

class Histogram1DPage : public QWidget {
 public:
  explicit Histogram1DPage(DataModel& model, QWidget* parent = nullptr);

  // The label mode of the bottom axis (the menu items index1 / NonIndex) and
  // the commands that change it, supplied by the main window.
  std::function<bool()> indexMode;
  std::function<void()> chooseIndex;
  std::function<void()> chooseValue;
  // Date and time texts for the chart title.
  std::function<QString()> dateText;
  std::function<QString()> timeText;

  // What the computation does on this page: fills both tables and their
  // captions, selects the first quantity and (unless `drawChart` is false,
  // during a sweep) draws its chart.
  void showComputed(bool drawChart);

  void VykresH1D(int k);
  void NaplnStringH1D(int k);
  void CBJednHistChange();
  void CBValIndClick();
  void CBNulPrv1Click();

  // The histogram number of the last valid selection of CBJednHist (typed
  // text leaves it as it was).
  int selectedHistogram() const { return lastValidItem_ + 1; }
  void setSelectedItem(int item);
  int selectedItem() const { return lastValidItem_; }
  // Items 0 and 1 of CBJednHist: "Histogram :  " + name + "p".
  void nameHistograms(const QString& name1, const QString& name2);

  QCheckBox* CBMarks1D() const { return marks_; }
  QCheckBox* CBAxis1D() const { return axis_; }
  QCheckBox* CBNulPrv1() const { return nonZero_; }
  QComboBox* CBJednHist() const { return chooser_; }
  QComboBox* CBValInd() const { return labelMode_; }
  OneDTableModel* tableModel(int k) const { return k == 1 ? table1_ : table2_; }
  // The chart, drawn first if it waits for the page to be shown.
  QChart* chart() const;
  QWidget* chartWidget() const;
  ChartToolbar* toolbar() const { return toolbar_; }
  // The labels the bottom axis shows (thinned to the space there is), and all
  // labels of the bars.
  QStringList barLabels() const;
  const QStringList& allBarLabels() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void thinLabels();
  void drawChart(int k);
  void drawPendingChart() const;
  void fitValueAxis();
  void placeThinnedMarks();

  DataModel& model_;
  QComboBox* chooser_;
  QComboBox* labelMode_;
  QCheckBox *marks_, *axis_, *nonZero_;
  ShortLabel *label5_, *label6_;
  GridView *grid4_, *grid5_;
  OneDTableModel *table1_, *table2_;
  QChartView* chartView_;
  QChart* chart_;
  ChartToolbar* toolbar_;
  QStringList fullLabels_;
  // The quantity whose chart is drawn when the page is next shown (0: none):
  // while the page is hidden, as during a sweep, the chart is not redrawn for
  // every computation.
  int pendingChart_ = 0;
  double highest_ = 0;  // the highest bar
  int markStep_ = 0;    // marks on every markStep_-th bar only (0: on all, or none)
  QList<QGraphicsSimpleTextItem*> thinnedMarks_;
  int lastValidItem_ = 0;
};

}  // namespace varnix
