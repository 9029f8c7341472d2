/*
 * Builds, for each interval count N, the rows of the two graph tables: the Pearson and Spearman
 * coefficients of the dependent histogram, and the dependent and independent correlation indices,
 * each with the padded texts the tables show. The single-step functions set N, rerun RUN and read
 * the fresh histograms. fullSweep instead reuses one JointCounter for every N and fills NuKoIn,
 * Nul1 and Nul2 the same way. At the end it restores the earlier interval count and recomputes.
 * indexRow reads NuKoIn[N], so indexRowOfComputed or fullSweep must write that entry first.
 */
#include "correlation/sweep.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "correlation/correlation.h"
#include "correlation/joint_counter.h"
#include "data/histogram.h"
#include "data/histogram_views.h"
#include "numerva/numerva.h"

namespace varnix {
namespace {

// Puts the blanks before the number, so padded(7, 6) gives six blanks followed by "7".
QString padded(int value, int blanks) {
  return QString(blanks, u' ') + QString::number(value);
}

// Class midpoints for N, each the previous one plus the width, as the
// computation accumulates them.
void midpoints(double min, double width, int N, double* mid) {
  // Starts half a width below the minimum, so the first addition lands on the midpoint of class 1
  // (min 0, width 2: mid[1] = 1, mid[2] = 3). RUN uses the same accumulation, so the values match
  // GlobHist's midpoints.
  double m = min - width / 2;
  for (int c = 1; c <= N; ++c) mid[c] = m = m + width;
}

}  // namespace

QString coefficientTableN(int N) {
  // Fewer blanks as N gains digits: 9 gives 6 blanks plus "9", 42 gives 4 blanks plus "42", and
  // 150 gives 2 blanks plus "150".
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 2);
}
QString indexTableN(int N) {
  // Same as the coefficient column, except that three-digit N such as 150 get 3 blanks.
  return padded(N, N < 10 ? 6 : N < 100 ? 4 : 3);
}
QString indexTableCount(int K) {
  // Counts can reach four digits (up to 150 × 150 cells), so 1000 and above get 2 blanks.
  return padded(K, K < 10 ? 6 : K < 100 ? 4 : K < 1000 ? 3 : 2);
}

CoefficientSweepRow coefficientSweepStep(DataModel& model, int N) {
  // Must come first: RUN reads TridaN and the class widths that setIntervalCount clamps and
  // recomputes.
  setIntervalCount(model, N);
  RUN(model);
  return coefficientRowOf(N, dependentHistogramCoefficients(model));
}

CoefficientSweepRow coefficientRowOf(int N, const CoefficientRow& coefficients) {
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
    // A class counts as occupied when its rounded marginal count is positive.
    occupied1 += roundCount(model.JednHist[1][i][2]) > 0;
    occupied2 += roundCount(model.JednHist[2][i][2]) > 0;
  }
  // The number of DvojHist rows, which is exactly what the dependent view lists.
  model.NuKoIn[N][1] = model.DvojHistRadku;
  // A product of whole marginal counts is non-zero only when both are, so with 3 and 5 occupied
  // classes the independent view lists 15 cells.
  model.NuKoIn[N][2] = occupied1 * occupied2;
  // Without onlyNonZero1D both listings hold all N classes, so Nul1 and Nul2 become 0.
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
  // The classes the one-dimensional table leaves out, for example N = 10 with 7 listed gives 3.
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

std::vector<SweepRow> fullSweep(DataModel& model, bool onlyNonZero1D,
                                const std::function<bool(const SweepRow&)>& afterStep) {
  // Each N gives the same numbers as the computation followed by the
  // coefficient and index steps, from the joint counts alone.
  const int before = model.TridaN;
  // One counter serves every N of the sweep; no RUN runs inside the loop.
  auto counter = std::make_unique<JointCounter>(model);
  std::vector<SweepRow> rows;
  rows.reserve(kSweepLastN - kSweepFirstN + 1);
  // Indexed 1 .. N like the model's arrays, so they are sized for the largest N.
  double mid1[kMaxTridaN + 1], mid2[kMaxTridaN + 1];
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    // Updates the class widths MinMax[3], which the counting and the midpoints on the next lines
    // read.
    setIntervalCount(model, N);
    counter->count(N, model.MinMax[1][1], model.MinMax[3][1], model.MinMax[1][2],
                   model.MinMax[3][2]);
    midpoints(model.MinMax[1][1], model.MinMax[3][1], N, mid1);
    midpoints(model.MinMax[1][2], model.MinMax[3][2], N, mid2);
    SweepRow row;
    const CoefficientRow coefficients = cellCoefficients(N, mid1, mid2, counter->classCount1,
                                                         counter->classCount2, counter->occupied());
    row.coefficients = coefficientRowOf(N, coefficients);

    // Takes the place of DvojHistRadku, the occupied cells of the joint histogram at this N.
    const int occupied = static_cast<int>(counter->occupied().size());
    int occupied1 = 0, occupied2 = 0;
    for (int c = 1; c <= N; ++c) {
      occupied1 += counter->classCount1[c] > 0;
      occupied2 += counter->classCount2[c] > 0;
    }
    model.NuKoIn[N][1] = occupied;
    model.NuKoIn[N][2] = occupied1 * occupied2;
    // Without onlyNonZero1D every class is listed, so listed = N. Otherwise the occupied classes
    // are listed, matching NaplnStringH1D because a probability is a count divided by the pair
    // count.
    row.indices = indexRow(model, N, onlyNonZero1D ? occupied1 : N, onlyNonZero1D ? occupied2 : N);
    rows.push_back(std::move(row));
    // The row that stops the sweep is already stored and stays in the result.
    if (afterStep && !afterStep(rows.back())) break;
  }
  // setIntervalCount clamps the old count into 4 .. 150. The NuKoIn entries written for the swept
  // N remain.
  setIntervalCount(model, before);
  // The loop changed the widths without rebuilding, so the histograms are recomputed for the
  // restored count.
  RUN(model);
  return rows;
}

}  // namespace varnix
