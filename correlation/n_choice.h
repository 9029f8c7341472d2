// Which N? For every interval count N = 4 .. 150, with the program's own
// classes at that N (the same bounds and class widths as the histograms): the
// cross-validated risk of the two-dimensional histogram as a density estimate,
// Knuth's log posterior for N x N equal cells, the dependence of the table at
// that N as the Dependence page defines it, and the N each criterion suggests.
#pragma once

#include <vector>

#include "correlation/dependence.h"
#include "data/data_model.h"

namespace varnix {

struct NChoiceRow {
  int N = 0;
  int occupied = 0;  // cells holding at least one pair
  // Leave-one-out risk (Rudemo): 2 / ((n - 1) A) - (n + 1) / ((n - 1) A) * sum (c_k / n)^2,
  // A = h1 * h2; not defined when A = 0 or n < 2.
  double cvRisk = kNotDefined;
  // n ln M + lnG(M/2) - M lnG(1/2) - lnG(n + M/2) + sum lnG(c_k + 1/2), M = N^2.
  double knuthLogPosterior = kNotDefined;
  TableDependence table;  // chi2, G, V, MI, NMI, low expected cells at N
};

struct NChoice {
  std::vector<NChoiceRow> rows;  // N = 4 .. 150 in order
  int suggestedByCv = 0;         // the N of the smallest cvRisk (the smaller N on a tie); 0: none
  int suggestedByKnuth = 0;      // the N of the largest knuthLogPosterior (the smaller N on a tie)
  // The first N from which more than a fifth of the cells expect fewer than 5
  // pairs (TableDependence::lowExpectedWarning); 0 when no N does.
  int poorApproximationFrom = 0;
};

// The whole table for the model's raw pairs (the model's N is not changed).
NChoice nChoice(const DataModel& model);

}  // namespace varnix
