// Pages 4 and 5: the graphs and tables of the sweeps over N. The sweeps
// themselves are commands of the main window; these pages show their rows.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;
class QCategoryAxis;
class QLayout;

namespace varnix {

struct CoefficientSweepRow;
struct IndexSweepRow;

struct DataModel;
class ChartToolbar;
class GridView;
class TextGridModel;

// Points at positions 0 .. 146 of the horizontal axis, labelled with N.
QCategoryAxis* sweepAxis(QObject* parent = nullptr);

// What the two pages share: the chart with its N axis and value axis, its
// toolbar, and the interrupt button on the toolbar.
class SweepGraphPage : public QWidget {
 public:
  SweepGraphPage(const char* name, const char* chartName, const char* toolbarName,
                 const char* interruptName, QWidget* parent);

  QChart* chart() const { return chart_; }
  QValueAxis* valueAxis() const { return valueAxis_; }
  // The interrupt button sits on the chart toolbar, which shows and hides it.
  void setInterruptVisible(bool visible);
  bool interruptVisible() const;
  // Hands the points added since the last call to their series. The chart
  // lays a line out again for every change of its points, so a sweep adds
  // its points here and shows them whenever it lets the window repaint.
  void showPending();

 protected:
  QLineSeries* addSeries(const QString& name, const QColor& colour, int width,
                         const char* objectName);
  // The next point of `series` (at 0, 1, 2 ...), shown by showPending().
  void appendPoint(QLineSeries* series, double value);
  void resetSeries(QLineSeries* series);
  // The chart on the left, `tables` on the right.
  void finishLayout(QLayout* tables);
  void setTitles(const QStringList& titleLines, const QString& valueTitle, const QString& nTitle);
  void fitAxisTitles();

  QChart* chart_;
  QChartView* view_;
  QValueAxis* valueAxis_;
  QCategoryAxis* nAxis_;
  ChartToolbar* toolbar_;
  QPushButton* interrupt_;
  QAction* interruptAction_;
  QFont titleFont_;  // of the axis titles, before any fitting

 private:
  struct Pending {
    QList<QPointF> points;
    int next = 0;  // position of the next point on the N axis
  };
  QHash<QLineSeries*, Pending> pending_;
};

class CoefficientGraphPage : public SweepGraphPage {
 public:
  explicit CoefficientGraphPage(const DataModel& model, QWidget* parent = nullptr);

  // Empties the graph table and the four series, sets the titles and ranges.
  void start(const QStringList& titleLines, const QString& valueTitle, const QString& nTitle);
  // The raw-data coefficients in StringGrid3 and the headings of both tables.
  void setRawCoefficients(const QString& pearson, const QString& spearman);
  // One N: the table row N - 3 and the points of the four series.
  void addRow(int N, const QString& nText, const QString& pearsonText, const QString& spearmanText,
              double pearson, double spearman, double rawPearson, double rawSpearman);
  // Widens the value axis to `value` (the axis fitting of the graph).
  void Test(double value);
  // One row of the sweep as the session gives it; at the first N the axis is
  // widened to the raw coefficients too.
  void addSweepRow(const CoefficientSweepRow& row, double rawPearson, double rawSpearman);

  TextGridModel* rawTable() const { return raw_; }
  TextGridModel* graphTable() const { return table_; }
  QLineSeries* series(int number) const;  // 4, 5, 6, 7
  QPushButton* Prerus() const { return interrupt_; }

 private:
  void roundValueTicks();

  TextGridModel *raw_, *table_;
  QLineSeries *series4_, *series5_, *series6_, *series7_;
  double runningMin_ = 1, runningMax_ = -1;
};

class IndexGraphPage : public SweepGraphPage {
 public:
  explicit IndexGraphPage(const DataModel& model, QWidget* parent = nullptr);

  void start(const QStringList& titleLines, const QString& valueTitle, const QString& nTitle,
             const QString& dependentLegend, const QString& independentLegend);
  void addRow(int N, const QString& nText, const QString& k1Text, const QString& dependentText,
              double dependentIndex, const QString& k2Text, const QString& independentText,
              double independentIndex);
  // One row of the sweep as the session gives it.
  void addSweepRow(const IndexSweepRow& row);

  TextGridModel* dependentTable() const { return dependent_; }
  TextGridModel* independentTable() const { return independent_; }
  QLineSeries* series(int number) const;  // 3, 4
  QPushButton* Prerus1() const { return interrupt_; }

 private:
  TextGridModel *dependent_, *independent_;
  QLineSeries *series3_, *series4_;
};

}  // namespace varnix
