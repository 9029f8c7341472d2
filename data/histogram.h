// The histogram computation: the global histogram over the N x N grid, its
// occupied cells (the two-dimensional histogram) and the two marginal
// histograms, for N = TridaN.
#pragma once

#include <cmath>

#include "data/data_model.h"

namespace varnix {

// Clears all histogram arrays and fills them again from the raw pairs.
void RUN(DataModel& model);

void VymazGlobHist(DataModel& model);
void VymazJednHist(DataModel& model);
void VymazDvojHist(DataModel& model);
// Probabilities of the occupied cells of GlobHist; runs VypocetSG6 first.
void VypocetGlobHist(DataModel& model);
// DvojHist and DvojHistRadku from the occupied cells of GlobHist.
void VypocetSG6(DataModel& model);

// Class (1 .. n) of a value: Round((value - min + width / 2) / width) in
// extended precision, halves to the even neighbour, then 0 -> 1 and above n -> n.
// A width of 0 (all values equal) puts every value into class 1.
int classOf(double value, double min, double width, int n);
// The same rule, always in extended precision.
int classOfExactly(double value, double min, double width, int n);

// classOf for many values of one quantity, with the constants worked out once.
class Classifier {
 public:
  Classifier(double min, double width, int n);
  int operator()(double value) const;

 private:
  double min_, width_, half_, inverse_;
  int n_;
};

inline int Classifier::operator()(double value) const {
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

// Half-to-even rounding of a count held as a double. Adding and taking away
// 2^52 rounds to a whole number in the default rounding mode without a call.
inline int roundCount(double count) {
  constexpr double kShift = 4503599627370496.0;  // 2^52
  if (!(std::fabs(count) < kShift)) return static_cast<int>(count);
  const double magnitude = (std::fabs(count) + kShift) - kShift;
  return static_cast<int>(count < 0 ? -magnitude : magnitude);
}

}  // namespace varnix
