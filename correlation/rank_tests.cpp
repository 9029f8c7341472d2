#include "correlation/rank_tests.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace varnix {
namespace {

// Row n (n = 1 .. kKendallExactBelow - 1): how many permutations of n have k
// inversions, k = 0 .. n (n - 1) / 2. Each count is the sum of the n counts of
// row n - 1 at k, k - 1, .., k - n + 1, added in that order from 0: the order
// of R's recursion, which matters once the counts pass 2^53.
const std::vector<std::vector<double>>& inversionCounts() {
  static const std::vector<std::vector<double>> rows = [] {
    std::vector<std::vector<double>> table(kKendallExactBelow);
    table[1] = {1.0};
    for (int n = 2; n < kKendallExactBelow; ++n) {
      const std::vector<double>& previous = table[n - 1];
      const int previousMost = static_cast<int>(previous.size()) - 1;
      std::vector<double>& row = table[n];
      row.resize(static_cast<size_t>(n * (n - 1) / 2 + 1));
      for (int k = 0; k < static_cast<int>(row.size()); ++k) {
        double sum = 0;
        for (int i = 0; i < n; ++i)
          if (k - i >= 0 && k - i <= previousMost) sum += previous[k - i];
        row[k] = sum;
      }
    }
    return table;
  }();
  return rows;
}

// n! as R's gamma function gives it for a whole n + 1 <= 50: the product
// 2 * 3 * .. * n, rounded step by step.
double factorial(int n) {
  double product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

// The number of permutations p of 1 .. n by S = sum (i - p_i)^2, for n up to
// kSpearmanExactUpTo (at most 9! = 362880 permutations each).
const std::vector<std::int64_t>& squaredDifferenceCounts(int n) {
  static const std::array<std::vector<std::int64_t>, kSpearmanExactUpTo + 1> counts = [] {
    std::array<std::vector<std::int64_t>, kSpearmanExactUpTo + 1> table;
    for (int size = 1; size <= kSpearmanExactUpTo; ++size) {
      table[size].assign(static_cast<size_t>(size * (size * size - 1) / 3 + 1), 0);
      std::vector<int> permutation(static_cast<size_t>(size));
      std::iota(permutation.begin(), permutation.end(), 1);
      do {
        int s = 0;
        for (int i = 0; i < size; ++i) s += (i + 1 - permutation[i]) * (i + 1 - permutation[i]);
        ++table[size][s];
      } while (std::next_permutation(permutation.begin(), permutation.end()));
    }
    return table;
  }();
  return counts[n];
}

double normalLower(double x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}
double normalUpper(double x) {
  return 0.5 * std::erfc(x / std::sqrt(2.0));
}

// The Edgeworth series of AS 89 for n > kSpearmanExactUpTo, with its
// continuity correction s - 1.
double spearmanEdgeworthTail(int n, double s, bool lowerTail) {
  // The series' coefficients (Best and Roberts, 1975).
  constexpr double c1 = 0.2274, c2 = 0.2531, c3 = 0.1745, c4 = 0.0758, c5 = 0.1033, c6 = 0.3932,
                   c7 = 0.0879, c8 = 0.0151, c9 = 0.0072, c10 = 0.0831, c11 = 0.0131, c12 = 4.6e-4;
  const double size = n;
  const double b = 1 / size;
  // rho sqrt(n - 1), standard normal under independence.
  const double x = (6.0 * (s - 1) * b / (size * size - 1) - 1) * std::sqrt(size - 1);
  const double x2 = x * x;
  const double series =
      x * b *
      (c1 + b * (c2 + c3 * b) +
       x2 * (-c4 + b * (c5 + c6 * b) -
             x2 * b * (c7 + c8 * b - x2 * (c9 - c10 * b + x2 * b * (c11 - c12 * x2)))));
  const double correction = series / std::exp(x2 / 2.0);
  const double p = lowerTail ? -correction + normalLower(x) : correction + normalUpper(x);
  return std::clamp(p, 0.0, 1.0);
}

}  // namespace

double kendallLowerTail(int n, std::int64_t q) {
  if (n < 1 || n >= kKendallExactBelow) return kNotDefined;
  const std::vector<double>& counts = inversionCounts()[n];
  if (q < 0) return 0;
  if (q >= static_cast<std::int64_t>(counts.size())) return 1;
  double sum = 0;
  for (std::int64_t k = 0; k <= q; ++k) sum += counts[k];
  return sum / factorial(n);
}

double kendallExactP(int n, std::int64_t concordant) {
  // The upper tail as 1 - the lower one below it, as R takes it.
  const double p = static_cast<double>(concordant) > n * (n - 1) / 4.0
                       ? 1 - kendallLowerTail(n, concordant - 1)
                       : kendallLowerTail(n, concordant);
  return std::min(2 * p, 1.0);
}

double spearmanAs89Tail(int n, double s, bool lowerTail) {
  const double below = lowerTail ? 0 : 1;  // the tail where S cannot reach s
  if (n <= 1 || s <= 0) return below;
  // The largest S, (n^3 - n) / 3, rounded as R rounds it.
  double most = n;
  most *= (most * most - 1) / 3;
  if (s > most) return 1 - below;
  if (n > kSpearmanExactUpTo) return spearmanEdgeworthTail(n, s, lowerTail);
  const std::vector<std::int64_t>& counts = squaredDifferenceCounts(n);
  std::int64_t atLeast = 0;  // permutations with S >= s
  for (size_t value = 0; value < counts.size(); ++value)
    if (static_cast<double>(value) >= s) atLeast += counts[value];
  const std::int64_t all = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  return static_cast<double>(lowerTail ? all - atLeast : atLeast) / static_cast<double>(all);
}

double spearmanAs89P(int n, std::int64_t squaredRankDifferences) {
  const std::int64_t size = n;
  const std::int64_t mean = (size * size * size - size) / 6;
  const double s = static_cast<double>(squaredRankDifferences);
  const double p = squaredRankDifferences > mean ? spearmanAs89Tail(n, s, false)
                                                 : spearmanAs89Tail(n, s + 2, true);
  return std::min(2 * p, 1.0);
}

DefaultP kendallDefaultP(int n, bool ties, std::int64_t concordant, double asymptoticP) {
  if (std::isnan(asymptoticP)) return {};
  if (ties || n >= kKendallExactBelow) return {asymptoticP, PMethod::Normal};
  return {kendallExactP(n, concordant), PMethod::Exact};
}

DefaultP spearmanDefaultP(int n, bool ties, std::int64_t squaredRankDifferences,
                          double asymptoticP) {
  if (std::isnan(asymptoticP)) return {};
  if (ties || n > kSpearmanAs89UpTo) return {asymptoticP, PMethod::StudentT};
  return {spearmanAs89P(n, squaredRankDifferences),
          n <= kSpearmanExactUpTo ? PMethod::Exact : PMethod::Edgeworth};
}

Interval fisherInterval(double r, double standardError) {
  if (std::isnan(r) || std::isnan(standardError)) return {};
  const double z = std::atanh(std::clamp(r, -1.0, 1.0));
  return {std::tanh(z - kZ975 * standardError), std::tanh(z + kZ975 * standardError)};
}

Interval spearmanInterval(double rho, int n) {
  if (n < 4) return {};
  return fisherInterval(rho, std::sqrt((1 + rho * rho / 2) / (n - 3)));
}

Interval kendallInterval(double tau, int n) {
  if (n < 5) return {};
  return fisherInterval(tau, std::sqrt(0.437 / (n - 4)));
}

}  // namespace varnix
