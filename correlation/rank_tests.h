// The p-values of Spearman's rho and Kendall's tau as R's cor.test gives them
// by default (the exact null distributions and the AS 89 series where it uses
// them), and the Fisher-z 95 % intervals of the two rank correlations.
#pragma once

#include <cstdint>

#include "correlation/dependence.h"

namespace varnix {

// The 0.975 quantile of the standard normal distribution.
inline constexpr double kZ975 = 1.959963984540054;

// Below this many pairs without ties Kendall's p is exact.
inline constexpr int kKendallExactBelow = 50;
// Up to this many pairs without ties Spearman's p is AS 89's: exact up to
// kSpearmanExactUpTo, its Edgeworth series above.
inline constexpr int kSpearmanExactUpTo = 9;
inline constexpr int kSpearmanAs89UpTo = 1290;

// Pr[T <= q] of the number T of concordant pairs of n pairs without ties
// under independence, 1 <= n < kKendallExactBelow: the permutations of n with
// at most q inversions over n!. The counts are summed in R's order, so that
// those beyond 2^53 round as R rounds them.
double kendallLowerTail(int n, std::int64_t q);
// The two-sided p-value of `concordant` concordant pairs among n pairs
// without ties: twice the nearer tail, at most 1.
double kendallExactP(int n, std::int64_t concordant);

// AS 89 for S = the sum of the squared rank differences of n >= 2 pairs:
// Pr[S >= s], or Pr[S < s] for the lower tail; by counting the permutations
// for n <= kSpearmanExactUpTo, by the Edgeworth series above.
double spearmanAs89Tail(int n, double s, bool lowerTail);
// The two-sided p-value of S among n pairs without ties as R asks AS 89 for
// it: the upper tail from S when S is above its mean (n^3 - n) / 6, else the
// lower tail below S + 2 (S is even), twice that, at most 1.
double spearmanAs89P(int n, std::int64_t squaredRankDifferences);

// A p-value and how it was found.
struct DefaultP {
  double p = kNotDefined;
  PMethod method = PMethod::NotDefined;
};
// R's default for n pairs: exact without ties for n < kKendallExactBelow, else
// `asymptoticP` (the normal approximation). Not defined when asymptoticP is not.
DefaultP kendallDefaultP(int n, bool ties, std::int64_t concordant, double asymptoticP);
// R's default for n pairs: AS 89 without ties for n <= kSpearmanAs89UpTo, else
// `asymptoticP` (the t approximation). Not defined when asymptoticP is not.
DefaultP spearmanDefaultP(int n, bool ties, std::int64_t squaredRankDifferences,
                          double asymptoticP);

struct Interval {
  double low = kNotDefined;
  double high = kNotDefined;
};
// tanh(atanh(r) -+ z975 standardError); a coefficient of +-1 gives +-1 .. +-1.
Interval fisherInterval(double r, double standardError);
// Spearman's rho: standard error sqrt((1 + rho^2 / 2) / (n - 3)), n >= 4.
Interval spearmanInterval(double rho, int n);
// Kendall's tau: standard error sqrt(0.437 / (n - 4)), n >= 5.
Interval kendallInterval(double tau, int n);

}  // namespace varnix
