#include "correlation/dependence.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "correlation/rank_tests.h"
#include "lintora/lintora.h"

namespace varnix {
namespace {

// Domain errors, poles and overflows give NaN or infinity instead of throwing;
// tail probabilities below the smallest double are 0.
using Quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

// Two-sided p-value of t with `dof` degrees of freedom: the upper tail taken
// directly, so that small p-values keep their digits.
double twoSidedT(double t, double dof) {
  if (std::isnan(t)) return kNotDefined;
  if (std::isinf(t)) return 0;
  const boost::math::students_t_distribution<double, Quiet> dist(dof);
  return 2 * boost::math::cdf(boost::math::complement(dist, std::fabs(t)));
}

double twoSidedNormal(double z) {
  if (std::isnan(z)) return kNotDefined;
  if (std::isinf(z)) return 0;
  const boost::math::normal_distribution<double, Quiet> dist;
  return 2 * boost::math::cdf(boost::math::complement(dist, std::fabs(z)));
}

double chiSquaredUpper(double statistic, double dof) {
  if (std::isnan(statistic)) return kNotDefined;
  const boost::math::chi_squared_distribution<double, Quiet> dist(dof);
  return boost::math::cdf(boost::math::complement(dist, std::max(statistic, 0.0)));
}

bool constant(const std::vector<double>& v) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return *lo == *hi;
}

// p-value of a correlation coefficient by t = r sqrt(dof / (1 - r^2)).
double correlationP(double r, int n) {
  if (std::isnan(r)) return kNotDefined;
  const double dof = n - 2;
  if (std::fabs(r) == 1) return 0;
  const double t = r * std::sqrt(dof / ((r + 1) * (1 - r)));
  return twoSidedT(t, dof);
}

// Discordant pairs of a sequence: the pairs i < j with v[i] > v[j], counted
// while sorting by merging.
std::int64_t inversions(std::vector<double>& v) {
  std::vector<double> buffer(v.size());
  std::int64_t count = 0;
  for (size_t width = 1; width < v.size(); width *= 2) {
    for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
      const size_t mid = std::min(lo + width, v.size()), hi = std::min(lo + 2 * width, v.size());
      size_t i = lo, j = mid, out = lo;
      while (i < mid && j < hi) {
        if (v[j] < v[i]) {
          count += static_cast<std::int64_t>(mid - i);
          buffer[out++] = v[j++];
        } else {
          buffer[out++] = v[i++];
        }
      }
      while (i < mid) buffer[out++] = v[i++];
      while (j < hi) buffer[out++] = v[j++];
    }
    v.swap(buffer);
  }
  return count;
}

// Pairs tied within runs of equal values of a sorted sequence (`same` says
// whether two neighbours are equal), with the two sums the variance needs.
struct Ties {
  std::int64_t pairs = 0;  // sum of t (t - 1) / 2
  double v0 = 0;           // sum of t (t - 1) (t - 2)
  double v1 = 0;           // sum of t (t - 1) (2 t + 5)
};
template <typename Same>
Ties tiesOf(size_t n, Same same) {
  Ties ties;
  size_t start = 0;
  for (size_t k = 1; k <= n; ++k) {
    if (k < n && same(k - 1, k)) continue;
    const std::int64_t t = static_cast<std::int64_t>(k - start);
    if (t > 1) {
      ties.pairs += t * (t - 1) / 2;
      const double d = static_cast<double>(t);
      ties.v0 += d * (d - 1) * (d - 2);
      ties.v1 += d * (d - 1) * (2 * d + 5);
    }
    start = k;
  }
  return ties;
}

struct Kendall {
  double tau = kNotDefined;
  double p = kNotDefined;
  bool ties = false;            // in x or in y
  std::int64_t concordant = 0;  // without ties
};

// Kendall's tau-b in O(n log n): sort by x (then y), count the pairs tied in
// x, in y and in both, and the discordant pairs as inversions of y. The
// p-value uses the normal approximation with the variance corrected for ties.
Kendall kendall(const std::vector<double>& x, const std::vector<double>& y) {
  const size_t n = x.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); });
  std::vector<double> ys(n);
  for (size_t k = 0; k < n; ++k) ys[k] = y[order[k]];
  const Ties xTies = tiesOf(n, [&](size_t a, size_t b) { return x[order[a]] == x[order[b]]; });
  const Ties jointTies =
      tiesOf(n, [&](size_t a, size_t b) { return x[order[a]] == x[order[b]] && ys[a] == ys[b]; });
  std::vector<double> sortedY = ys;
  const std::int64_t discordant = inversions(sortedY);
  const Ties yTies = tiesOf(n, [&](size_t a, size_t b) { return sortedY[a] == sortedY[b]; });

  const std::int64_t total = static_cast<std::int64_t>(n) * static_cast<std::int64_t>(n - 1) / 2;
  Kendall result;
  if (xTies.pairs == total || yTies.pairs == total) return result;
  const std::int64_t sDifference =
      total - xTies.pairs - yTies.pairs + jointTies.pairs - 2 * discordant;
  const double s = static_cast<double>(sDifference);
  result.tau = std::clamp(s / std::sqrt(static_cast<double>(total - xTies.pairs)) /
                              std::sqrt(static_cast<double>(total - yTies.pairs)),
                          -1.0, 1.0);
  const double size = static_cast<double>(n);
  const double m = size * (size - 1);
  const double variance = (m * (2 * size + 5) - xTies.v1 - yTies.v1) / 18 +
                          static_cast<double>(2 * xTies.pairs * yTies.pairs) / m +
                          xTies.v0 * yTies.v0 / (9 * m * (size - 2));
  result.p = twoSidedNormal(s / std::sqrt(variance));
  result.ties = xTies.pairs > 0 || yTies.pairs > 0;
  result.concordant = total - discordant;
  return result;
}

// Spearman's S, the sum of the squared differences of the ranks; a whole
// number when neither quantity has ties.
std::int64_t squaredRankDifferences(const std::vector<double>& x, const std::vector<double>& y) {
  const std::vector<double> xRanks = averageRanks(x), yRanks = averageRanks(y);
  double s = 0;
  for (size_t k = 0; k < x.size(); ++k) s += (xRanks[k] - yRanks[k]) * (xRanks[k] - yRanks[k]);
  return std::llround(s);
}

// The sums over the cells of a table with empty rows and columns left out,
// cell by cell in the table's order. Each sum runs on its own, so that the
// sparse table can take G over its occupied cells alone and get the same bits.
struct CellSums {
  double chi2 = 0, g = 0;
  int low = 0;

  void addChi2(double observed, double margins, double n) {
    const double expected = margins / n;
    chi2 += (observed - expected) * (observed - expected) / expected;
    low += expected < 5;  // no branch: the cells below 5 come in no order a predictor learns
  }
  void addG(double observed, double margins, double n) {
    // Observed n / (row sum column sum) is exact for whole counts, so an
    // exactly independent table gives exactly 0.
    if (observed > 0) g += observed * std::log(observed * n / margins);
  }
};

// Bergsma's bias-corrected V: phi^2 less its bias (r - 1)(k - 1) / (n - 1),
// at least 0, over the smaller of the corrected r - 1 and k - 1, where the
// corrected r is r - (r - 1)^2 / (n - 1). Not defined when that is not positive.
double correctedCramersV(double chi2, double n, int rows, int columns) {
  const double r = rows, k = columns;
  const double phi2 = std::max(0.0, chi2 / n - (r - 1) * (k - 1) / (n - 1));
  const double room =
      std::min(r - (r - 1) * (r - 1) / (n - 1), k - (k - 1) * (k - 1) / (n - 1)) - 1;
  if (!(room > 0)) return kNotDefined;
  return std::min(1.0, std::sqrt(phi2 / room));
}

// The measures of a table of at least two rows and columns from its sums.
void finish(TableDependence& d, const CellSums& sums, double n, const std::vector<double>& rowSums,
            const std::vector<double>& columnSums) {
  auto entropy = [n](const std::vector<double>& margin) {
    double h = 0;
    for (double s : margin) h -= s / n * std::log(s / n);
    return h;
  };
  const double dof = static_cast<double>((d.rows - 1) * (d.columns - 1));
  d.chi2 = sums.chi2;
  d.chi2Dof = dof;
  d.chi2P = chiSquaredUpper(sums.chi2, dof);
  d.g = 2 * sums.g;
  d.gP = chiSquaredUpper(d.g, dof);
  // At most 1; rounding in the sum takes a perfectly dependent table a little above.
  d.cramersV = std::min(1.0, std::sqrt(sums.chi2 / n / std::min(d.rows - 1, d.columns - 1)));
  d.cramersVCorrected = correctedCramersV(sums.chi2, n, d.rows, d.columns);
  d.mutualInformation = sums.g / n;
  d.normalizedMutualInformation =
      d.mutualInformation / ((entropy(rowSums) + entropy(columnSums)) / 2);
  d.lowExpectedCells = sums.low;
}

}  // namespace

std::vector<double> averageRanks(const std::vector<double>& values) {
  const size_t n = values.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(n);
  for (size_t start = 0; start < n;) {
    size_t end = start + 1;
    while (end < n && values[order[end]] == values[order[start]]) ++end;
    // Ranks start + 1 .. end share their average.
    const double rank = (static_cast<double>(start + 1) + static_cast<double>(end)) / 2;
    for (size_t k = start; k < end; ++k) ranks[order[k]] = rank;
    start = end;
  }
  return ranks;
}

RawDependence rawDependence(const std::vector<double>& x, const std::vector<double>& y) {
  RawDependence d;
  d.n = static_cast<int>(std::min(x.size(), y.size()));
  if (d.n < 3 || x.size() != y.size() || constant(x) || constant(y)) return d;
  // The coefficients are Lintora's, as in the correlation table.
  d.pearsonR = lintora::Pearson2(d.n, x, y);
  d.pearsonP = correlationP(d.pearsonR, d.n);
  if (d.n > 3) {
    const double z = std::atanh(d.pearsonR);
    const double h = kZ975 / std::sqrt(static_cast<double>(d.n - 3));
    d.pearsonCiLow = std::tanh(z - h);
    d.pearsonCiHigh = std::tanh(z + h);
  } else {
    // Three pairs leave no spread for the interval: all of -1 .. 1.
    d.pearsonCiLow = -1;
    d.pearsonCiHigh = 1;
  }
  d.spearmanRho = lintora::Spearman2(d.n, x, y);
  d.spearmanP = correlationP(d.spearmanRho, d.n);
  const Kendall k = kendall(x, y);
  d.kendallTauB = k.tau;
  d.kendallP = k.p;

  const DefaultP spearman =
      spearmanDefaultP(d.n, k.ties, squaredRankDifferences(x, y), d.spearmanP);
  d.spearmanPDefault = spearman.p;
  d.spearmanPMethod = spearman.method;
  const DefaultP tau = kendallDefaultP(d.n, k.ties, k.concordant, d.kendallP);
  d.kendallPDefault = tau.p;
  d.kendallPMethod = tau.method;
  const Interval rho = spearmanInterval(d.spearmanRho, d.n);
  d.spearmanCiLow = rho.low;
  d.spearmanCiHigh = rho.high;
  const Interval kendallCi = kendallInterval(d.kendallTauB, d.n);
  d.kendallCiLow = kendallCi.low;
  d.kendallCiHigh = kendallCi.high;
  return d;
}

TableDependence tableDependence(const std::vector<std::vector<double>>& counts) {
  TableDependence d;
  const size_t allRows = counts.size();
  const size_t allColumns = allRows ? counts.front().size() : 0;
  std::vector<double> rowSums, columnSums(allColumns, 0.0);
  std::vector<size_t> rowsKept, columnsKept;
  for (size_t i = 0; i < allRows; ++i) {
    double sum = 0;
    for (size_t j = 0; j < allColumns; ++j) {
      sum += counts[i][j];
      columnSums[j] += counts[i][j];
    }
    if (sum > 0) {
      rowsKept.push_back(i);
      rowSums.push_back(sum);
    }
  }
  std::vector<double> keptColumnSums;
  for (size_t j = 0; j < allColumns; ++j) {
    if (columnSums[j] > 0) {
      columnsKept.push_back(j);
      keptColumnSums.push_back(columnSums[j]);
    }
  }
  d.rows = static_cast<int>(rowsKept.size());
  d.columns = static_cast<int>(columnsKept.size());
  if (d.rows < 2 || d.columns < 2) return d;

  const double n = std::accumulate(rowSums.begin(), rowSums.end(), 0.0);
  CellSums sums;
  for (size_t a = 0; a < rowsKept.size(); ++a) {
    for (size_t b = 0; b < columnsKept.size(); ++b) {
      const double observed = counts[rowsKept[a]][columnsKept[b]];
      const double margins = rowSums[a] * keptColumnSums[b];
      sums.addChi2(observed, margins, n);
      sums.addG(observed, margins, n);
    }
  }
  finish(d, sums, n, rowSums, keptColumnSums);
  return d;
}

TableDependence tableDependenceOfCells(int N, const int* rowSums, const int* columnSums,
                                       std::span<const CellCount> cells) {
  TableDependence d;
  // The margins as the full table sums its whole counts, empty ones left out.
  std::vector<double> keptRowSums, keptColumnSums;
  std::vector<int> rowsKept, columnsKept;
  for (int c = 1; c <= N; ++c) {
    if (rowSums[c] > 0) {
      rowsKept.push_back(c);
      keptRowSums.push_back(rowSums[c]);
    }
    if (columnSums[c] > 0) {
      columnsKept.push_back(c);
      keptColumnSums.push_back(columnSums[c]);
    }
  }
  d.rows = static_cast<int>(rowsKept.size());
  d.columns = static_cast<int>(columnsKept.size());
  if (d.rows < 2 || d.columns < 2) return d;

  const double n = std::accumulate(keptRowSums.begin(), keptRowSums.end(), 0.0);
  // chi2 over every kept cell in the full table's order, a row's counts spread
  // out first; G over the occupied cells, which are the same cells in the same
  // order as the full table's non-zero ones.
  CellSums sums;
  std::vector<double> row(static_cast<size_t>(N) + 1, 0.0);
  auto next = cells.begin();
  for (size_t a = 0; a < rowsKept.size(); ++a) {
    const auto rowBegin = next;
    for (; next != cells.end() && next->i == rowsKept[a]; ++next) row[next->j] = next->count;
    const double rowSum = keptRowSums[a];
    for (size_t b = 0; b < columnsKept.size(); ++b)
      sums.addChi2(row[columnsKept[b]], rowSum * keptColumnSums[b], n);
    for (auto cell = rowBegin; cell != next; ++cell) row[cell->j] = 0;
  }
  for (const CellCount& cell : cells)
    sums.addG(cell.count, static_cast<double>(rowSums[cell.i]) * columnSums[cell.j], n);
  finish(d, sums, n, keptRowSums, keptColumnSums);
  return d;
}

Dependence dependenceOf(const DataModel& model) {
  Dependence d;
  const int pairs = model.PocetPrvku;
  std::vector<double> x(pairs), y(pairs);
  for (int k = 1; k <= pairs; ++k) {
    x[k - 1] = model.PrvData[k][1];
    y[k - 1] = model.PrvData[k][2];
  }
  d.raw = rawDependence(x, y);
  const int N = model.TridaN;
  std::vector<std::vector<double>> counts(N, std::vector<double>(N, 0.0));
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) counts[i - 1][j - 1] = model.GlobHist[(i - 1) * N + j][3];
  d.table = tableDependence(counts);
  d.table.N = N;
  if (pairs < 3) {
    // Too few pairs for any of the measures.
    const TableDependence empty;
    const int rows = d.table.rows, columns = d.table.columns;
    d.table = empty;
    d.table.N = N;
    d.table.rows = rows;
    d.table.columns = columns;
  }
  return d;
}

}  // namespace varnix
