#include "correlation/sweep.h"

#include "correlation/correlation.h"
#include "data/histogram.h"
#include "data/histogram_views.h"
#include "numerva/numerva.h"

namespace varnix {
namespace {

QString padded(int value, int blanks) {
  return QString(blanks, u' ') + QString::number(value);
}

template <typename Row, typename Step>
std::vector<Row> sweep(DataModel& model, Step step,
                       const std::function<bool(const Row&)>& afterStep) {
  const int before = model.TridaN;
  std::vector<Row> rows;
  rows.reserve(kSweepLastN - kSweepFirstN + 1);
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    rows.push_back(step(N));
    if (afterStep && !afterStep(rows.back())) break;
  }
  setIntervalCount(model, before);
  RUN(model);
  return rows;
}

}  // namespace

QString coefficientTableN(int N) {
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 2);
}
QString indexTableN(int N) {
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 3);
}
QString indexTableCount(int K) {
  return padded(K, K < 10 ? 6 : K < 100 ? 4 : K < 1000 ? 3 : 2);
}

CoefficientSweepRow coefficientSweepStep(DataModel& model, int N) {
  setIntervalCount(model, N);
  model.RadGrafKore = N - 3;
  RUN(model);
  const CoefficientRow coefficients = dependentHistogramCoefficients(model);
  CoefficientSweepRow row;
  row.N = N;
  row.nText = coefficientTableN(N);
  row.pearson = coefficients.pearson;
  row.spearman = coefficients.spearman;
  row.pearsonText = numerva::StrNaCarku1(row.pearson);
  row.spearmanText = numerva::StrNaCarku1(row.spearman);
  row.pearsonPlotted = plottedValue(row.pearsonText);
  row.spearmanPlotted = plottedValue(row.spearmanText);
  return row;
}

IndexSweepRow indexRowOfComputed(DataModel& model, bool onlyNonZero1D) {
  const int N = model.TridaN;
  // The dependent view records its occupied cells as K1; it then lists only
  // cells of non-zero frequency, so the independent view that follows lists
  // the cells whose two classes both hold pairs, and records them as K2.
  int occupied1 = 0, occupied2 = 0;
  for (int i = 1; i <= N; ++i) {
    occupied1 += roundCount(model.JednHist[1][i][2]) > 0;
    occupied2 += roundCount(model.JednHist[2][i][2]) > 0;
  }
  model.NuKoIn[N][1] = model.DvojHistRadku;
  model.NuKoIn[N][2] = occupied1 * occupied2;
  return indexRow(model, N,
                  static_cast<int>(NaplnStringH1D(model, 1, onlyNonZero1D).classes.size()),
                  static_cast<int>(NaplnStringH1D(model, 2, onlyNonZero1D).classes.size()));
}

IndexSweepRow indexRow(DataModel& model, int N, int listed1, int listed2) {
  IndexSweepRow row;
  row.N = N;
  row.K1 = model.NuKoIn[N][1];
  row.K2 = model.NuKoIn[N][2];
  row.nText = indexTableN(N);
  row.k1Text = indexTableCount(row.K1);
  row.k2Text = indexTableCount(row.K2);
  row.dependentIndex = dependentIndex(N, row.K1);
  model.Nul1 = N - listed1;
  model.Nul2 = N - listed2;
  row.independentIndex = independentIndex(N, model.Nul1, model.Nul2, row.K2);
  row.dependentIndexText = indexText(row.dependentIndex);
  row.independentIndexText = indexText(row.independentIndex);
  return row;
}

IndexSweepRow indexSweepStep(DataModel& model, int N, bool onlyNonZero1D) {
  setIntervalCount(model, N);
  RUN(model);
  return indexRowOfComputed(model, onlyNonZero1D);
}

std::vector<CoefficientSweepRow> coefficientSweep(
    DataModel& model, const std::function<bool(const CoefficientSweepRow&)>& afterStep) {
  model.BolGrafKore = model.BolKorelace = true;
  auto rows = sweep<CoefficientSweepRow>(
      model, [&](int N) { return coefficientSweepStep(model, N); }, afterStep);
  model.BolGrafKore = model.BolKorelace = false;
  return rows;
}

std::vector<SweepRow> fullSweep(DataModel& model, bool onlyNonZero1D) {
  model.BolGrafKore = model.BolKorelace = true;
  auto rows = sweep<SweepRow>(model,
                              [&](int N) {
                                SweepRow row;
                                row.coefficients = coefficientSweepStep(model, N);
                                row.indices = indexRowOfComputed(model, onlyNonZero1D);
                                return row;
                              },
                              {});
  model.BolGrafKore = model.BolKorelace = false;
  return rows;
}

std::vector<IndexSweepRow> indexSweep(DataModel& model, bool onlyNonZero1D,
                                      const std::function<bool(const IndexSweepRow&)>& afterStep) {
  model.UlozPocInt = model.TridaN;
  model.BolKorelace = false;
  return sweep<IndexSweepRow>(
      model, [&](int N) { return indexSweepStep(model, N, onlyNonZero1D); }, afterStep);
}

}  // namespace varnix
