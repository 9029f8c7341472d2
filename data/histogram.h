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

// classOf for many values of one quantity, with the constants worked out once.
class Classifier {
 public:
  Classifier(double min, double width, int n);
  int operator()(double value) const;

 private:
  double min_, width_, half_, inverse_;
  int n_;
};

// Half-to-even rounding of a count held as a double.
inline int roundCount(double count) { return static_cast<int>(std::nearbyint(count)); }

}  // namespace varnix
