/*
 * Turns the computed histograms into what the pages list and draw: the one-dimensional listings,
 * the dependent view (from DvojHist) and the independent view (products of the marginals), the bar
 * chart and the tower chart titles. All of these read arrays built for the current TridaN, so RUN
 * must have run for it. recordListedCells stores a view's row count in NuKoIn for the correlation
 * indices.
 */
#include "data/histogram_views.h"

#include "data/histogram.h"
#include "numerva/numerva.h"
#include "texts/message_catalogue.h"

namespace varnix {

OneDListing NaplnStringH1D(const DataModel& model, int k, bool onlyNonZero) {
  OneDListing listing;
  listing.k = k;
  for (int i = 1; i <= model.TridaN; ++i) {
    const double* c = model.JednHist[k][i];
    // Only the listing is filtered; the totals below add up every class.
    if (!(onlyNonZero && c[3] <= 0)) listing.classes.push_back(i);
    listing.totalCount += roundCount(c[2]);
    listing.totalProbability += c[3];
  }
  return listing;
}

double TwoDView::frequency(const DataModel& model, int row) const {
  const auto [i, j] = rows[row];
  // Dependent rows follow DvojHist rows one to one, so list row r is DvojHist row r + 1.
  if (dependent) return model.DvojHist[row + 1][3];
  // The product of the two marginal counts, rounded to a whole frequency.
  return std::nearbyint(model.JednHist[1][i][2] * model.JednHist[2][j][2]);
}

double TwoDView::probability(const DataModel& model, int row) const {
  const auto [i, j] = rows[row];
  if (dependent) return model.DvojHist[row + 1][4];
  return model.JednHist[1][i][3] * model.JednHist[2][j][3];
}

TwoDView twoDimensionalView(const DataModel& model, bool dependent, bool onlyNonZero) {
  TwoDView view;
  view.dependent = dependent;
  const int N = view.N = model.TridaN;
  view.heights.assign(static_cast<std::size_t>(N) * N, 0.0);
  // In the independent view every cell has a tower; in the dependent view only occupied cells are
  // marked below.
  view.hasTower.assign(static_cast<std::size_t>(N) * N, dependent ? 0 : 1);
  auto cell = [N](int i, int j) { return static_cast<std::size_t>(i - 1) * N + (j - 1); };

  if (dependent) {
    const double w1 = model.MinMax[3][1], w2 = model.MinMax[3][2];
    view.rows.reserve(model.DvojHistRadku);
    for (int t = 1; t <= model.DvojHistRadku; ++t) {
      const double* d = model.DvojHist[t];
      view.maxProbability = std::max(view.maxProbability, d[4]);
      view.totalProbability += d[4];
      view.totalFrequency += roundCount(d[3]);
      // A stored midpoint maps back to its own class: min + (i − 0.5)w gives exactly i before
      // rounding.
      const int i = classOf(d[1], model.MinMax[1][1], w1, N);
      const int j = classOf(d[2], model.MinMax[1][2], w2, N);
      view.heights[cell(i, j)] = d[4];
      view.hasTower[cell(i, j)] = 1;
      view.rows.emplace_back(i, j);
    }
    return view;
  }

  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j) {
      const double p = model.JednHist[1][i][3] * model.JednHist[2][j][3];
      const double f = std::nearbyint(model.JednHist[1][i][2] * model.JednHist[2][j][2]);
      view.heights[cell(i, j)] = p;
      // The totals and heights include cells that the filter below leaves out of the rows.
      view.totalFrequency += static_cast<qint64>(f);
      view.maxProbability = std::max(view.maxProbability, p);
      view.totalProbability += p;
      if (onlyNonZero && f <= 0) continue;
      view.rows.emplace_back(i, j);
    }
  }
  return view;
}

void recordListedCells(DataModel& model, const TwoDView& view) {
  model.NuKoIn[view.N][view.dependent ? 1 : 2] = static_cast<int>(view.rows.size());
}

double barLabelValue(const DataModel& model, int k, int i) {
  // The last class is labelled with the maximum rather than a midpoint.
  if (i >= model.TridaN) return model.MinMax[2][k];
  // Equals min + (i − 0.5) · width: min 0, width 2, i = 3 gives 5.
  return model.MinMax[1][k] - model.MinMax[3][k] / 2 + i * model.MinMax[3][k];
}

BarChartData VykresH1D(const DataModel& model, int k, bool indexMode, const QString& dateText,
                       const QString& timeText) {
  BarChartData chart;
  const QString name = model.Nadpis[k];
  chart.leftAxisTitle = TextCis(msg::kProbabilityAxisTitle);
  chart.bottomAxisTitle = name + QStringLiteral("p - ") + TextCis(msg::kDependentVariableAxis);
  chart.title = QStringLiteral("Histogram :     ") + name + QStringLiteral("p") +
                QStringLiteral("      ( ") + dateText + QStringLiteral(" , ") + timeText +
                QStringLiteral(" )");
  chart.legendTitle = QStringLiteral("p      ") + name + QStringLiteral("p");
  for (int i = 1; i <= model.TridaN; ++i) {
    chart.values.push_back(model.JednHist[k][i][3]);
    chart.labels << (indexMode ? QString::number(i)
                               : numerva::StrBottomGraf(barLabelValue(model, k, i)));
  }
  return chart;
}

TowerChartTitles towerChartTitles(const DataModel& model, const QString& dateText,
                                  const QString& timeText) {
  TowerChartTitles t;
  t.leftAxisTitle = TextCis(msg::kProbabilityAxisTitle);
  t.bottomAxisTitle =
      model.Nadpis[1] + QStringLiteral("p - ") + TextCis(msg::kDependentVariableAxis);
  t.depthAxisTitle =
      QStringLiteral("   ") + model.Nadpis[2] + QStringLiteral("p - ") + TextCis(msg::kQuantity);
  t.title = QStringLiteral("Histogram :     ") + model.Nadpis[1] + QStringLiteral("p - ") +
            model.Nadpis[2] + QStringLiteral("p") + QStringLiteral("      ( ") + dateText +
            QStringLiteral(" , ") + timeText + QStringLiteral(" )");
  t.names = QStringList{model.Nadpis[1].trimmed(), model.Nadpis[2].trimmed()};
  return t;
}

}  // namespace varnix
