// Measures and tests of dependence beside the correlation table: for the raw
// pairs Pearson's r with its Fisher-z 95 % interval, Spearman's rho and
// Kendall's tau-b, each with its two-sided p-value; for the dependent
// two-dimensional histogram the chi-squared and G tests of independence,
// Cramer's V and the mutual information. What is not defined is NaN.
#pragma once

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "correlation/correlation.h"
#include "data/data_model.h"

namespace varnix {

inline constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();

struct RawDependence {
  int n = 0;
  double pearsonR = kNotDefined;
  double pearsonCiLow = kNotDefined;
  double pearsonCiHigh = kNotDefined;
  double pearsonP = kNotDefined;
  double spearmanRho = kNotDefined;
  double spearmanP = kNotDefined;
  double kendallTauB = kNotDefined;
  double kendallP = kNotDefined;
};

// The pairs (x[k], y[k]), k = 0 .. n - 1. Fewer than 3 pairs or a constant
// quantity leave the coefficients and p-values not defined.
RawDependence rawDependence(const std::vector<double>& x, const std::vector<double>& y);

struct TableDependence {
  int N = 0;     // intervals per quantity of the histogram
  int rows = 0;  // rows and columns of the table with empty ones left out
  int columns = 0;
  double chi2 = kNotDefined;
  double chi2Dof = kNotDefined;
  double chi2P = kNotDefined;
  double g = kNotDefined;
  double gP = kNotDefined;
  double cramersV = kNotDefined;
  double mutualInformation = kNotDefined;  // nats
  double normalizedMutualInformation = kNotDefined;
  double lowExpectedCells = kNotDefined;  // cells whose expected count is below 5

  int cells() const { return rows * columns; }
  // More than a fifth of the cells expect fewer than 5: the chi-squared
  // approximation is poor.
  bool lowExpectedWarning() const {
    return !std::isnan(lowExpectedCells) && lowExpectedCells * 5 > cells();
  }
};

// A table of counts, counts[i][j] for row i and column j (all rows of equal
// length). Empty rows and columns are left out first; a table with fewer than
// two rows or columns left leaves every measure not defined.
TableDependence tableDependence(const std::vector<std::vector<double>>& counts);
// The same for an N x N table of whole counts held by its margins (rows and
// columns 1 .. N) and its occupied cells in cell order (i, then j), without
// building the table: the numbers are those of tableDependence, bit for bit.
TableDependence tableDependenceOfCells(int N, const int* rowSums, const int* columnSums,
                                       std::span<const CellCount> cells);

// Ranks from 1, ties sharing the average of their ranks.
std::vector<double> averageRanks(const std::vector<double>& values);

struct Dependence {
  RawDependence raw;
  TableDependence table;
};

// The raw pairs and the counts of the two-dimensional histogram at the current
// N (GlobHist) of a computed model.
Dependence dependenceOf(const DataModel& model);

}  // namespace varnix
