/*
 * Builds the histograms for N = TridaN from the raw pairs. RUN clears the arrays, writes the cell
 * midpoints and puts each pair into a cell of the N × N grid in GlobHist. VypocetGlobHist then
 * copies the occupied cells into DvojHist with their probabilities, and RUN sums the marginals
 * into JednHist. Clearing covers only rows 0 .. usedGlobRows and 0 .. usedDvojRows, so every
 * writer must raise those counters.
 */
#include "data/histogram.h"

#include <cmath>
#include <cstring>

namespace varnix {
namespace {

int clampClass(long long i, int n) {
  // Values below the first class and above the last are pulled into classes 1 and n.
  if (i <= 0) return 1;
  return i > n ? n : static_cast<int>(i);
}

}  // namespace

int classOfExactly(double value, double min, double width, int n) {
  using Ext = long double;
  // Min 0, width 2: value 3 gives (3 + 1) / 2 = 2, so class 2. The boundary value 2 gives 1.5,
  // which rounds to the even 2.
  const Ext q = (Ext(value) - Ext(min) + Ext(width) / 2) / Ext(width);
  return clampClass(std::llrint(q), n);  // current rounding: to nearest, halves to even
}

Classifier::Classifier(double min, double width, int n)
    : min_(min), width_(width), half_(width / 2), inverse_(1 / width), n_(n) {}

int classOf(double value, double min, double width, int n) {
  return Classifier(min, width, n)(value);
}

void VymazGlobHist(DataModel& model) {
  // Rows above usedGlobRows are already zero, so only the used prefix is cleared.
  std::memset(model.GlobHist, 0, sizeof(model.GlobHist[0]) * (model.usedGlobRows + 1));
  model.usedGlobRows = 0;
}

void VymazJednHist(DataModel& model) {
  std::memset(model.JednHist, 0, sizeof model.JednHist);
}

void VymazDvojHist(DataModel& model) {
  std::memset(model.DvojHist, 0, sizeof(model.DvojHist[0]) * (model.usedDvojRows + 1));
  model.usedDvojRows = 0;
}

void VypocetSG6(DataModel& model) {
  const int cells = model.TridaN * model.TridaN;
  const double n = model.PocetPrvku;
  model.TridaNna2 = cells;
  int r = 0;
  for (int p = 1; p <= cells; ++p) {
    const double* g = model.GlobHist[p];
    // Empty cells get no DvojHist row, so DvojHist lists occupied cells in cell order.
    if (g[3] == 0) continue;
    double* d = model.DvojHist[++r];
    d[1] = g[1];
    d[2] = g[2];
    d[3] = g[3];
    d[4] = g[3] / n;
  }
  // Zeroes rows left over from an earlier, longer DvojHist when this function runs without a
  // preceding clear.
  for (int x = r + 1; x <= model.usedDvojRows; ++x)
    std::memset(model.DvojHist[x], 0, sizeof model.DvojHist[x]);
  // Keeps the highest row ever written, so the next clear reaches all of them.
  model.usedDvojRows = std::max(model.usedDvojRows, r);
  model.DvojHistRadku = r;
}

void VypocetGlobHist(DataModel& model) {
  VypocetSG6(model);
  const int cells = model.TridaN * model.TridaN;
  const double n = model.PocetPrvku;
  model.TridaNna2 = cells;
  for (int p = 1; p <= cells; ++p) {
    double* g = model.GlobHist[p];
    // Only occupied cells get a probability; the others keep the 0 from clearing.
    if (g[3] > 0) g[4] = g[3] / n;
  }
}

void RUN(DataModel& model) {
  const int N = model.TridaN;
  const double w1 = model.MinMax[3][1], w2 = model.MinMax[3][2];
  const double min1 = model.MinMax[1][1], min2 = model.MinMax[1][2];

  VymazGlobHist(model);
  VymazJednHist(model);
  VymazDvojHist(model);
  // Set after clearing, so the next clear covers every row this run writes.
  model.usedGlobRows = N * N;
  model.computedN = N;

  // Midpoints by repeated addition of the width, each sum rounded to a double.
  int p = 0;
  // The quantity-1 midpoint stays the same along each row of N cells, while the quantity-2
  // midpoint restarts at every row.
  double m = min1 - w1 / 2;
  for (int i = 1; i <= N; ++i) {
    m = m + w1;
    for (int j = 1; j <= N; ++j) model.GlobHist[++p][1] = m;
  }
  p = 0;
  for (int i = 1; i <= N; ++i) {
    m = min2 - w2 / 2;
    for (int j = 1; j <= N; ++j) {
      m = m + w2;
      model.GlobHist[++p][2] = m;
    }
  }

  const Classifier class1(min1, w1, N), class2(min2, w2, N);
  for (int k = 1; k <= model.PocetPrvku; ++k) {
    const int i = class1(model.PrvData[k][1]);
    const int j = class2(model.PrvData[k][2]);
    // For N = 4, class pair (2, 3) goes to cell (2 − 1) · 4 + 3 = 7.
    model.GlobHist[(i - 1) * N + j][3] += 1;
  }
  model.TridaNna2 = N * N;

  VypocetGlobHist(model);

  // Marginal counts: the row and column sums of the rounded cell counts, in
  // one pass over the cells in their order.
  int sum1[kMaxTridaN + 1] = {}, sum2[kMaxTridaN + 1] = {};
  for (int i = 1, p = 1; i <= N; ++i) {
    for (int j = 1; j <= N; ++j, ++p) {
      // Row sums give quantity 1's class counts, and column sums give quantity 2's.
      const int c = roundCount(model.GlobHist[p][3]);
      sum1[i] += c;
      sum2[j] += c;
    }
  }
  const double n = model.PocetPrvku;
  for (int i = 1; i <= N; ++i) {
    // The quantity-1 midpoint of class i is read from the first cell of row i, and the quantity-2
    // midpoint from cell i of row 1.
    model.JednHist[1][i][1] = model.GlobHist[(i - 1) * N + 1][1];
    model.JednHist[1][i][2] = sum1[i];
    model.JednHist[1][i][3] = sum1[i] / n;
    model.JednHist[2][i][1] = model.GlobHist[i][2];
    model.JednHist[2][i][2] = sum2[i];
    model.JednHist[2][i][3] = sum2[i] / n;
  }
}

}  // namespace varnix
