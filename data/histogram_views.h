// What the histogram pages list and draw, computed from the data model: the
// rows of the one- and two-dimensional tables and the data of the bar chart
// and of the 3-D tower chart.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>
#include <vector>

#include "data/data_model.h"

namespace varnix {

// The classes listed by the one-dimensional table of quantity k: every class,
// or with `onlyNonZero` ("Probability>0") only those of non-zero probability.
// The totals cover all N classes, listed or not.
struct OneDListing {
  int k = 1;
  std::vector<int> classes;
  int totalCount = 0;
  double totalProbability = 0;
};
OneDListing NaplnStringH1D(const DataModel& model, int k, bool onlyNonZero);

// The two-dimensional view: the dependent histogram (the occupied cells of the
// joint histogram) or the independent one (the product of the marginals).
struct TwoDView {
  bool dependent = true;
  int N = 0;
  // Class numbers (i, j) of each listed row, in table order.
  std::vector<std::pair<int, int>> rows;
  qint64 totalFrequency = 0;
  double totalProbability = 0;
  double maxProbability = 0;
  // Tower heights of the N x N cells, (i - 1) * N + (j - 1); cells without a
  // tower (empty cells of the dependent view) are false in `hasTower`.
  std::vector<double> heights;
  std::vector<char> hasTower;

  // Frequency and probability of a listed row.
  double frequency(const DataModel& model, int row) const;
  double probability(const DataModel& model, int row) const;
};

// The view of the histograms computed for N = TridaN. `onlyNonZero`
// ("Probability>0") leaves cells of frequency 0 out of the independent table;
// the dependent table lists the occupied cells (DvojHist) alone.
TwoDView twoDimensionalView(const DataModel& model, bool dependent, bool onlyNonZero);
// Records the number of rows a view lists for the correlation indices:
// NuKoIn[N][1] for the dependent view, NuKoIn[N][2] for the independent one.
void recordListedCells(DataModel& model, const TwoDView& view);

// Axis label of class i of quantity k in value mode: the midpoint, the upper
// bound for the last class.
double barLabelValue(const DataModel& model, int k, int i);

struct BarChartData {
  std::vector<double> values;  // probability of each class 1 .. N
  QStringList labels;
  QString title;
  QString legendTitle;
  QString leftAxisTitle;
  QString bottomAxisTitle;
};
// The bar chart of quantity k; `indexMode` labels the bars with class numbers,
// otherwise with values. `dateText` and `timeText` go into the title.
BarChartData VykresH1D(const DataModel& model, int k, bool indexMode, const QString& dateText,
                       const QString& timeText);

struct TowerChartTitles {
  QString title;
  QString leftAxisTitle;    // probability
  QString bottomAxisTitle;  // quantity 1
  QString depthAxisTitle;   // quantity 2
  QStringList names;        // the two quantities' names as the texts hold them
};
TowerChartTitles towerChartTitles(const DataModel& model, const QString& dateText,
                                  const QString& timeText);

}  // namespace varnix
