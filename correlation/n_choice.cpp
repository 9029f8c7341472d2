#include "correlation/n_choice.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "correlation/joint_counter.h"
#include "correlation/sweep.h"

namespace varnix {
namespace {

// lnG(c + 1/2) - lnG(1/2) for c = 0 .. n: what a cell of c pairs adds to
// Knuth's sum over the cells beyond an empty cell.
std::vector<double> cellTermsOfKnuth(int n) {
  const double empty = std::lgamma(0.5);
  std::vector<double> terms(static_cast<size_t>(n) + 1);
  for (int c = 0; c <= n; ++c) terms[static_cast<size_t>(c)] = std::lgamma(c + 0.5) - empty;
  return terms;
}

// The criteria of the counts just made for N with the class widths h1, h2.
// Knuth's sum of lnG(c_k + 1/2) over all M cells is taken as M lnG(1/2) plus
// the occupied cells' terms, so that M lnG(1/2) cancels before it is summed.
void criteriaOf(NChoiceRow& row, const JointCounter& counter, int n, double h1, double h2,
                const std::vector<double>& knuthTerms) {
  std::int64_t squares = 0;
  double knuthCells = 0;
  for (const CellCount& cell : counter.occupied()) {
    squares += static_cast<std::int64_t>(cell.count) * cell.count;
    knuthCells += knuthTerms[static_cast<size_t>(cell.count)];
  }
  const double size = n, area = h1 * h2;
  if (n >= 2 && area > 0) {
    const double squaredShares = static_cast<double>(squares) / (size * size);
    row.cvRisk = (2 - (size + 1) * squaredShares) / ((size - 1) * area);
  }
  // n ln M and the two lnG of some 10^5 nearly cancel for few pairs in many
  // cells; in extended precision their sum keeps the digits of a result near 0.
  using Ext = long double;
  const Ext M = static_cast<Ext>(row.N) * row.N, pairs = n;
  const Ext leading = pairs * std::log(M) + (std::lgamma(M / 2) - std::lgamma(pairs + M / 2));
  row.knuthLogPosterior = static_cast<double>(leading + knuthCells);
}

// The dependence of the counts just made, as dependenceOf gives it at N.
TableDependence tableOf(const JointCounter& counter, int N, int n) {
  TableDependence table =
      tableDependenceOfCells(N, counter.classCount1, counter.classCount2, counter.occupied());
  if (n < 3) {
    // Too few pairs for any of the measures.
    TableDependence empty;
    empty.rows = table.rows;
    empty.columns = table.columns;
    table = empty;
  }
  table.N = N;
  return table;
}

// The N of the best value by `better` (NaN never best), the smaller N on a tie.
template <typename Better>
int bestN(const std::vector<NChoiceRow>& rows, double NChoiceRow::*value, Better better) {
  int best = 0;
  double bestValue = 0;
  for (const NChoiceRow& row : rows) {
    const double v = row.*value;
    if (std::isnan(v)) continue;
    if (best == 0 || better(v, bestValue)) {
      best = row.N;
      bestValue = v;
    }
  }
  return best;
}

}  // namespace

NChoice nChoice(const DataModel& model) {
  const int n = model.PocetPrvku;
  const double min1 = model.MinMax[1][1], max1 = model.MinMax[2][1];
  const double min2 = model.MinMax[1][2], max2 = model.MinMax[2][2];
  const std::vector<double> knuthTerms = cellTermsOfKnuth(n);
  auto counter = std::make_unique<JointCounter>(model);
  NChoice choice;
  choice.rows.reserve(kSweepLastN - kSweepFirstN + 1);
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    // The class widths setIntervalCount gives for N.
    const double h1 = classWidth(min1, max1, N), h2 = classWidth(min2, max2, N);
    counter->count(N, min1, h1, min2, h2);
    NChoiceRow row;
    row.N = N;
    row.occupied = static_cast<int>(counter->occupied().size());
    criteriaOf(row, *counter, n, h1, h2, knuthTerms);
    row.table = tableOf(*counter, N, n);
    if (choice.poorApproximationFrom == 0 && row.table.lowExpectedWarning())
      choice.poorApproximationFrom = N;
    choice.rows.push_back(row);
  }
  choice.suggestedByCv =
      bestN(choice.rows, &NChoiceRow::cvRisk, [](double a, double b) { return a < b; });
  choice.suggestedByKnuth =
      bestN(choice.rows, &NChoiceRow::knuthLogPosterior, [](double a, double b) { return a > b; });
  return choice;
}

}  // namespace varnix
