#include "data/histogram.h"

#include <cmath>
#include <cstring>

namespace varnix {
namespace {

int clampClass(long long i, int n) {
  if (i <= 0) return 1;
  return i > n ? n : static_cast<int>(i);
}

int classOfExactly(double value, double min, double width, int n) {
  using Ext = long double;
  const Ext q = (Ext(value) - Ext(min) + Ext(width) / 2) / Ext(width);
  return clampClass(std::llrint(q), n);  // current rounding: to nearest, halves to even
}

}  // namespace

Classifier::Classifier(double min, double width, int n)
    : min_(min), width_(width), half_(width / 2), inverse_(1 / width), n_(n) {}

int Classifier::operator()(double value) const {
  if (!(width_ > 0)) return 1;
  // The quotient in double arithmetic (by the reciprocal) is off by far less
  // than 1e-9 from the extended one; only near a half does the rounding need
  // the exact quotient.
  const double t = (value - min_ + half_) * inverse_ + 0.5;
  if (!(t < 1e15)) return classOfExactly(value, min_, width_, n_);
  if (t < 1 - 1e-9) return 1;
  const long long whole = static_cast<long long>(t);
  const double fraction = t - static_cast<double>(whole);
  if (fraction < 1e-9 || fraction > 1 - 1e-9) return classOfExactly(value, min_, width_, n_);
  return whole > n_ ? n_ : static_cast<int>(whole);
}

int classOf(double value, double min, double width, int n) {
  return Classifier(min, width, n)(value);
}

void VymazGlobHist(DataModel& model) {
  std::memset(model.GlobHist, 0, sizeof(model.GlobHist[0]) * (model.usedGlobRows + 1));
  model.usedGlobRows = 0;
}

void VymazJednHist(DataModel& model) { std::memset(model.JednHist, 0, sizeof model.JednHist); }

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
    if (g[3] == 0) continue;
    double* d = model.DvojHist[++r];
    d[1] = g[1];
    d[2] = g[2];
    d[3] = g[3];
    d[4] = g[3] / n;
  }
  for (int x = r + 1; x <= model.usedDvojRows; ++x) std::memset(model.DvojHist[x], 0, sizeof model.DvojHist[x]);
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
  model.usedGlobRows = N * N;

  // Midpoints by repeated addition of the width, each sum rounded to a double.
  int p = 0;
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
    model.GlobHist[(i - 1) * N + j][3] += 1;
  }
  model.TridaNna2 = N * N;

  VypocetGlobHist(model);

  const double n = model.PocetPrvku;
  for (int i = 1; i <= N; ++i) {
    int s = 0;
    for (int j = 1; j <= N; ++j) s += roundCount(model.GlobHist[(i - 1) * N + j][3]);
    model.JednHist[1][i][1] = model.GlobHist[(i - 1) * N + 1][1];
    model.JednHist[1][i][2] = s;
    model.JednHist[1][i][3] = s / n;
  }
  for (int j = 1; j <= N; ++j) {
    int s = 0;
    for (int i = 1; i <= N; ++i) s += roundCount(model.GlobHist[(i - 1) * N + j][3]);
    model.JednHist[2][j][1] = model.GlobHist[j][2];
    model.JednHist[2][j][2] = s;
    model.JednHist[2][j][3] = s / n;
  }
}

}  // namespace varnix
