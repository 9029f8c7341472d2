// The working data of the program: raw pairs, their ranges, the global, two-
// and one-dimensional histograms, the counters and flags that tie the commands
// together. Arrays are sized for the largest case, indexed from 1 as the
// formulas are written (NuKoIn from 4), and never reallocated.
#pragma once

#include <QtCore/QString>

namespace varnix {

inline constexpr int kMaxPrvku = 10000;  // raw data pairs
inline constexpr int kMinTridaN = 4;     // intervals per quantity
inline constexpr int kMaxTridaN = 150;
inline constexpr int kMaxBunek = kMaxTridaN * kMaxTridaN;  // cells of the N x N grid
inline constexpr int kDefaultTridaN = 32;

struct DataModel {
  // PrvData[k][c]: value of quantity c (1, 2) on data line k (1 .. PocetPrvku).
  double PrvData[kMaxPrvku + 1][3] = {};
  // MinMax[1][c] minimum, [2][c] maximum, [3][c] class width for the current N.
  double MinMax[4][3] = {};
  // GlobHist[p][k], p = (i - 1) * N + j: [1] midpoint of class i of quantity 1,
  // [2] midpoint of class j of quantity 2, [3] count, [4] probability.
  double GlobHist[kMaxBunek + 1][5] = {};
  // DvojHist[r][k]: the occupied cells of GlobHist in cell order, r = 1 .. DvojHistRadku.
  double DvojHist[kMaxBunek + 1][5] = {};
  // JednHist[h][i][k]: quantity h, class i: [1] midpoint, [2] count, [3] probability.
  double JednHist[3][kMaxTridaN + 1][4] = {};
  // NuKoIn[n][1]: occupied cells of the dependent 2-D histogram at n intervals;
  // NuKoIn[n][2]: cells listed by the independent 2-D table at n intervals.
  int NuKoIn[kMaxTridaN + 1][3] = {};
  // Names of quantity 1 and 2, each followed by one blank.
  QString Nadpis[3];

  int PocetPrvku = 0;
  int TridaN = 0;
  int TridaNna2 = 0;
  int DvojHistRadku = 0;
  int UlozPocInt = 0;
  // N of the histograms the last computation built (0 before the first);
  // TridaN moves on as soon as the interval count is changed.
  int computedN = 0;
  int Nul1 = 0;
  int Nul2 = 0;

  bool Preruseni = false;

  // Rows of GlobHist and DvojHist that the last computation may have written;
  // clearing stops there, the rows above are already 0.
  int usedGlobRows = 0;
  int usedDvojRows = 0;
};

// The interval count the spin edit's text stands for: a whole number, 4 when
// the text is not a number, the nearer of 4 and 150 outside that range (also
// for a number of any length).
int intervalCountOf(const QString& text);
// The same rule for any range: the whole number the text stands for brought
// into [minimum, maximum]; `minimum` when the text is no whole number.
int wholeNumberWithin(const QString& text, int minimum, int maximum);

// Takes over a new interval count: TridaN, TridaNna2 and the class widths.
// The histograms of the previous count stay until the next computation.
void setIntervalCount(DataModel& model, int n);

// Class width (max - min) / n, computed in extended precision.
double classWidth(double min, double max, int n);

}  // namespace varnix
