// Spearman's and Kendall's p-values as R's cor.test gives them by default and
// the rank correlations' intervals, against R (rank_tests_reference.h, made by
// rank_tests_reference.R); where they are not defined.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/core_fixture.h"
#include "core/rank_tests_reference.h"
#include "correlation/dependence.h"
#include "correlation/rank_tests.h"

namespace {

using namespace varnix;

const char* methodName(PMethod method) {
  switch (method) {
    case PMethod::NotDefined:
      return "not defined";
    case PMethod::Exact:
      return "exact";
    case PMethod::Edgeworth:
      return "Edgeworth";
    case PMethod::StudentT:
      return "t";
    case PMethod::Normal:
      return "normal";
    case PMethod::ChiSquared:
      return "chi-squared";
    case PMethod::MonteCarlo:
      return "Monte Carlo";
  }
  return "?";
}

// 1e-9 relative, or 1e-300 absolute for p-values that underflow.
void expectClose(double actual, double expected, const char* what) {
  coretest::expectNear(actual, expected, what, 1e-300);
}

// R's numbers for tie-free samples of n = 3 .. 50 and up to 1291 (both
// sides of every switch of method), mtcars rows without ties, and cars and
// trees with ties, which take the asymptotic p-values.
TEST(RankTestsAgainstR, DefaultPValuesTheirMethodsAndTheIntervals) {
  for (const rank_tests_reference::RankCase& c : rank_tests_reference::kRankCases) {
    SCOPED_TRACE(c.name);
    const RawDependence d = rawDependence(c.x, c.y);
    ASSERT_EQ(d.n, static_cast<int>(c.x.size()));
    expectClose(d.spearmanPDefault, c.spearmanP, "Spearman p");
    EXPECT_STREQ(methodName(d.spearmanPMethod), methodName(c.spearmanMethod));
    expectClose(d.kendallPDefault, c.kendallP, "Kendall p");
    EXPECT_STREQ(methodName(d.kendallPMethod), methodName(c.kendallMethod));
    expectClose(d.spearmanCiLow, c.spearmanCi[0], "Spearman interval low");
    expectClose(d.spearmanCiHigh, c.spearmanCi[1], "Spearman interval high");
    expectClose(d.kendallCiLow, c.kendallCi[0], "Kendall interval low");
    expectClose(d.kendallCiHigh, c.kendallCi[1], "Kendall interval high");
    // Where R takes an asymptotic p-value, it is the one of the asymptotic rows.
    if (d.spearmanPMethod == PMethod::StudentT) {
      EXPECT_EQ(d.spearmanPDefault, d.spearmanP);
    }
    if (d.kendallPMethod == PMethod::Normal) {
      EXPECT_EQ(d.kendallPDefault, d.kendallP);
    }
  }
}

// Too few pairs or a constant quantity: no p-value, no method, no interval.
// The intervals need 4 (Spearman) and 5 (Kendall) pairs.
TEST(RankTests, NotDefinedWhereTheSampleCannotCarryThem) {
  struct Case {
    const char* name;
    std::vector<double> x, y;
    bool p, spearmanCi, kendallCi;
  };
  const Case cases[] = {
      {"two pairs", {1, 2}, {2, 1}, false, false, false},
      {"constant quantity 2", {1, 2, 3, 4, 5}, {7, 7, 7, 7, 7}, false, false, false},
      {"three pairs", {1, 2, 3}, {1, 3, 2}, true, false, false},
      {"four pairs", {1, 2, 3, 4}, {1, 3, 2, 4}, true, true, false},
      {"five pairs", {1, 2, 3, 4, 5}, {1, 3, 2, 5, 4}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RawDependence d = rawDependence(c.x, c.y);
    EXPECT_EQ(std::isnan(d.spearmanPDefault), !c.p);
    EXPECT_EQ(std::isnan(d.kendallPDefault), !c.p);
    EXPECT_EQ(d.spearmanPMethod == PMethod::NotDefined, !c.p);
    EXPECT_EQ(d.kendallPMethod == PMethod::NotDefined, !c.p);
    EXPECT_EQ(std::isnan(d.spearmanCiLow) || std::isnan(d.spearmanCiHigh), !c.spearmanCi);
    EXPECT_EQ(std::isnan(d.kendallCiLow) || std::isnan(d.kendallCiHigh), !c.kendallCi);
    if (c.spearmanCi) {
      EXPECT_LT(d.spearmanCiLow, d.spearmanCiHigh);
    }
  }
}

// Kendall's exact distribution is symmetric and sums to 1: the tail below q
// and the tail above max - q - 1 make 1, for every q and every n.
TEST(RankTests, KendallsExactDistributionIsSymmetric) {
  for (int n = 2; n < kKendallExactBelow; ++n) {
    const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
    for (std::int64_t q = -1; q <= most; ++q)
      ASSERT_NEAR(kendallLowerTail(n, q) + kendallLowerTail(n, most - q - 1), 1.0, 1e-12)
          << "n = " << n << ", q = " << q;
  }
}

// AS 89's exact counts: Pr[S >= s] and Pr[S < s] split the permutations, and
// S = 0 (perfect agreement) has probability 1 / n!.
TEST(RankTests, SpearmansExactTailsSplitThePermutations) {
  double factorial = 1;
  for (int n = 2; n <= kSpearmanExactUpTo; ++n) {
    factorial *= n;
    EXPECT_DOUBLE_EQ(spearmanAs89Tail(n, 2, true), 1 / factorial) << n;
    for (double s = 0; s <= n * (n * n - 1) / 3.0; s += 2)
      EXPECT_DOUBLE_EQ(spearmanAs89Tail(n, s, false) + spearmanAs89Tail(n, s, true), 1.0)
          << "n = " << n << ", s = " << s;
  }
}

}  // namespace
