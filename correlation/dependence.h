// Measures and tests of dependence beside the correlation table: for the raw
// pairs Pearson's r with its Fisher-z 95 % interval, Spearman's rho and
// Kendall's tau-b, each with its two-sided p-value (asymptotic, and as R's
// cor.test gives it by default) and 95 % interval; for the dependent
// two-dimensional histogram the chi-squared and G tests of independence, the
// Monte Carlo p-value of chi-squared, Cramer's V (plain and bias-corrected)
// and the mutual information. What is not defined is NaN.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "correlation/correlation.h"
#include "data/data_model.h"

namespace varnix {

inline constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();

// How a p-value was found.
enum class PMethod { NotDefined, Exact, Edgeworth, StudentT, Normal, ChiSquared, MonteCarlo };

struct RawDependence {
  int n = 0;
  double pearsonR = kNotDefined;
  double pearsonCiLow = kNotDefined;
  double pearsonCiHigh = kNotDefined;
  double pearsonP = kNotDefined;
  // The p-values below are SciPy's asymptotic ones: t for rho, the normal
  // approximation with the tie-corrected variance for tau-b.
  double spearmanRho = kNotDefined;
  double spearmanP = kNotDefined;
  double kendallTauB = kNotDefined;
  double kendallP = kNotDefined;
  // The p-values R's cor.test gives by default, and how. Kendall: the exact
  // null distribution for n < 50 without ties, else kendallP. Spearman: AS 89
  // (exact for n <= 9, its Edgeworth series up to n = 1290) without ties, else
  // spearmanP.
  double spearmanPDefault = kNotDefined;
  PMethod spearmanPMethod = PMethod::NotDefined;
  double kendallPDefault = kNotDefined;
  PMethod kendallPMethod = PMethod::NotDefined;
  // 95 % intervals by Fisher's z: rho with the standard error
  // sqrt((1 + rho^2 / 2) / (n - 3)) (Bonett and Wright; n >= 4), tau-b with
  // sqrt(0.437 / (n - 4)) (Fieller, Hartley and Pearson; n >= 5).
  double spearmanCiLow = kNotDefined, spearmanCiHigh = kNotDefined;
  double kendallCiLow = kNotDefined, kendallCiHigh = kNotDefined;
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
  // Bergsma's (2013) bias-corrected V; not defined when the corrected table
  // size leaves no room (tiny n).
  double cramersVCorrected = kNotDefined;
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

// The Monte Carlo p-value of the chi-squared test of independence: random
// tables with the observed margins (Patefield's algorithm AS 159, or for
// tables with many cells and few counts, Boyett's shuffle), p = (1 +
// the tables whose chi-squared reaches the observed one) / (tables + 1) as R's
// chisq.test(simulate.p.value = TRUE) counts them, and its standard error
// sqrt(p (1 - p) / tables).
struct MonteCarloChi2 {
  double p = kNotDefined;
  double standardError = kNotDefined;
  int tables = 0;        // tables drawn
  bool stopped = false;  // the progress callback stopped it
};

// The fixed seed that makes the Monte Carlo p-value repeat.
inline constexpr std::uint64_t kMonteCarloSeed = 0x5eed0159u;

// How the random tables are drawn. Both give every table with its probability
// under independence; the cheaper one for the table's shape by default.
enum class TableDrawing {
  Cheaper,
  ByCells,      // cell by cell from its hypergeometric law (Patefield)
  ByShuffling,  // the columns of the counts shuffled against their rows (Boyett)
};

// A table of whole counts as tableDependence takes it, empty rows and columns
// left out. The tables are drawn in blocks of 250 on every core, each block
// with a std::mt19937_64 of its own seeded from `seed` and the block's number,
// so that the same seed gives the same p-value on any machine (the drawing
// chosen depends only on the table). `progress(done, total)` is called on the calling thread every
// few hundred tables and once all are drawn; returning false stops the run, and the p-value is that
// of the tables drawn by then. Counts that are not whole and non-negative, fewer than two rows or
// columns left, or a total beyond 10^7 leave the p-value not defined.
MonteCarloChi2 chi2MonteCarlo(const std::vector<std::vector<double>>& counts, int tables = 10000,
                              std::uint64_t seed = kMonteCarloSeed,
                              const std::function<bool(int, int)>& progress = {},
                              TableDrawing drawing = TableDrawing::Cheaper);
// The same for the two-dimensional histogram of a computed model at the N it
// was computed for (not defined for fewer than 3 pairs, as dependenceOf).
MonteCarloChi2 chi2MonteCarloOf(const DataModel& model,
                                const std::function<bool(int, int)>& progress = {});

}  // namespace varnix
