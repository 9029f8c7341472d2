// Pearson's and Spearman's coefficients, plain and weighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "lintora/lintora.h"

namespace {

using lintora::Pearson2;
using lintora::Pearson2a;
using lintora::Spearman2;
using lintora::Spearman2a;
using Vec = std::vector<double>;

// The coefficient functions take the count as an int, while std::vector reports size_t.
int size(const Vec& v) {
  return static_cast<int>(v.size());
}

// A named sample with its Pearson and Spearman coefficients worked out by hand in the comments of
// the instantiation below.
struct KnownCase {
  const char* name;
  Vec x;
  Vec y;
  double pearson;
  double spearman;
};

// Lets GoogleTest label a failing parameter by its name instead of a byte dump.
void PrintTo(const KnownCase& c, std::ostream* os) {
  *os << c.name;
}

class KnownValues : public ::testing::TestWithParam<KnownCase> {};

TEST_P(KnownValues, MatchHandComputedCoefficients) {
  const KnownCase& c = GetParam();
  // Both coefficients must agree with the hand values to within 1e-14.
  EXPECT_NEAR(Pearson2(size(c.x), c.x, c.y), c.pearson, 1e-14);
  EXPECT_NEAR(Spearman2(size(c.x), c.x, c.y), c.spearman, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, KnownValues,
    ::testing::Values(
        // x 1..5, y 2 4 5 4 5: means 3 and 4; Sxy 6, Sxx 10, Syy 6.
        KnownCase{"small",
                  {1, 2, 3, 4, 5},
                  {2, 4, 5, 4, 5},
                  6 / std::sqrt(60.0),
                  // ranks of y: 1, 2.5, 4.5, 2.5, 4.5; Sxy 7, Sxx 10, Syy 9
                  7 / std::sqrt(90.0)},
        // Ties in both: x ranks 1.5 1.5 3 4, y ranks 1 2.5 2.5 4.
        KnownCase{"ties",
                  {1, 1, 2, 3},
                  {10, 20, 20, 30},
                  // x mean 1.75, y mean 20: Sxy 20, Sxx 2.75, Syy 200
                  20 / std::sqrt(2.75 * 200),
                  // rank means 2.5: Sxy 3.75, Sxx 4.5, Syy 4.5
                  3.75 / 4.5},
        KnownCase{"monotone but not linear",
                  {1, 2, 3, 4},
                  {1, 4, 9, 16},
                  // Sxy 25, Sxx 5, Syy 129
                  25 / std::sqrt(5.0 * 129),
                  1.0},
        KnownCase{"descending", {1, 2, 3}, {3, 2, 1}, -1.0, -1.0},
        // Pearson's father-and-son style textbook sample (Anscombe's first set): r = 0.81642.
        KnownCase{"anscombe I",
                  {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
                  {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68},
                  0.81642051634484,
                  0.81818181818181818}));

// Points on exact lines with positive and negative slopes; the results must lie within 2e-16 of
// plus or minus one and must not step past that range through rounding.
TEST(KnownValues, PerfectlyLinearSamplesGiveExactlyOne) {
  Vec x, up, down;
  for (int i = 0; i < 1000; ++i) {
    x.push_back(0.1 * i + 3);
    up.push_back(2.5 * x.back() - 7);
    down.push_back(-3.0 * i + 1e6);
  }
  EXPECT_NEAR(Pearson2(1000, x, up), 1.0, 2e-16);
  Vec index;
  for (int i = 0; i < 1000; ++i) index.push_back(i);
  EXPECT_NEAR(Pearson2(1000, index, down), -1.0, 2e-16);
  EXPECT_LE(Pearson2(1000, x, up), 1.0);
  EXPECT_GE(Pearson2(1000, index, down), -1.0);
}

// Samples whose raw sums of squares would lose their precision: a spread of 1e-3 around 1e9,
// values near 1e-200 whose squares (1e-400) underflow to zero, and values near 1e200 whose squares
// overflow; each must still give the small sample's 6/sqrt(60).
TEST(Numerics, LargeOffsetsAndMixedMagnitudes) {
  const Vec base = {1, 2, 3, 4, 5};
  const Vec y = {2, 4, 5, 4, 5};
  const double expected = 6 / std::sqrt(60.0);
  Vec shifted, tiny;
  for (double v : base) {
    shifted.push_back(1e9 + v * 1e-3);
    tiny.push_back(v * 1e-200);
  }
  // The offset of 1e9 leaves only about seven significant digits for the spread, hence the looser
  // tolerance.
  EXPECT_NEAR(Pearson2(5, shifted, y), expected, 1e-9);
  EXPECT_NEAR(Pearson2(5, tiny, y), expected, 1e-14);
  Vec huge;
  for (double v : y) huge.push_back(v * 1e200);
  EXPECT_NEAR(Pearson2(5, tiny, huge), expected, 1e-14);
}

// Random samples with many ties, as binned data have them.
struct TiedSample {
  Vec x, y;
  std::vector<int> a;
  Vec ex, ey;  // the same sample expanded by the weights
};

// x takes eight classes 0..7 and y is 0.5x plus 0, 1 or 2, so pairs repeat often; weights run from
// 0 to 4, zero included, and ex and ey hold each pair w times.
TiedSample randomTiedSample(unsigned seed, int entries) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> cls(0, 7), weight(0, 4);
  TiedSample s;
  for (int i = 0; i < entries; ++i) {
    const double x = cls(rng), y = 0.5 * x + cls(rng) % 3;
    const int w = weight(rng);
    s.x.push_back(x);
    s.y.push_back(y);
    s.a.push_back(w);
    for (int k = 0; k < w; ++k) {
      s.ex.push_back(x);
      s.ey.push_back(y);
    }
  }
  return s;
}

// The bound is relative to |b| for large values but absolute (1e-12) when |b| is below one, so
// coefficients near zero are not held to a relative bound they cannot meet.
void expectRelativelyEqual(double a, double b) {
  EXPECT_LE(std::abs(a - b), 1e-12 * std::max(1.0, std::abs(b))) << a << " vs " << b;
}

// A weight of w must act exactly like w copies of the pair; m is the sum of the weights.
TEST(Properties, WeightedEqualsExpanded) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const TiedSample s = randomTiedSample(seed, 60);
    const int n = size(s.x), m = size(s.ex);
    expectRelativelyEqual(Pearson2a(n, s.x, s.y, s.a), Pearson2(m, s.ex, s.ey));
    expectRelativelyEqual(Spearman2a(n, s.x, s.y, s.a), Spearman2(m, s.ex, s.ey));
  }
}

// On the expanded samples, swapping x and y, the increasing map 3.5v + 100 and negation must give
// r, r and -r.
TEST(Properties, SymmetryScalingShiftingAndNegation) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const TiedSample s = randomTiedSample(seed, 200);
    const int n = size(s.ex);
    Vec scaled, negated;
    for (double v : s.ex) {
      scaled.push_back(3.5 * v + 100);
      negated.push_back(-v);
    }
    // Pearson2 and Spearman2 share one signature, so both run through the same checks as function
    // pointers.
    for (auto f : {Pearson2, Spearman2}) {
      const double r = f(n, s.ex, s.ey);
      expectRelativelyEqual(f(n, s.ey, s.ex), r);
      expectRelativelyEqual(f(n, scaled, s.ey), r);
      expectRelativelyEqual(f(n, negated, s.ey), -r);
    }
  }
}

// The entries of weight zero hold NaN and 1e300; the result must equal that of the four remaining
// entries, so those values may not enter any sum.
TEST(Properties, ZeroWeightEntriesHaveNoInfluence) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Vec x = {1, 2, nan, 3, 1e300, 4};
  const Vec y = {2, 1, 5, 4, nan, 3};
  const std::vector<int> a = {1, 2, 0, 1, 0, 3};
  const Vec cx = {1, 2, 3, 4}, cy = {2, 1, 4, 3};
  const std::vector<int> ca = {1, 2, 1, 3};
  expectRelativelyEqual(Pearson2a(6, x, y, a), Pearson2a(4, cx, cy, ca));
  expectRelativelyEqual(Spearman2a(6, x, y, a), Spearman2a(4, cx, cy, ca));
}

// Entries past n are ignored: the first three pairs lie on a line, and the last two would break
// it.
TEST(Properties, OnlyTheFirstNEntriesCount) {
  const Vec x = {1, 2, 3, 100, -7};
  const Vec y = {1, 2, 3, -50, 9};
  EXPECT_NEAR(Pearson2(3, x, y), 1.0, 1e-15);
  EXPECT_NEAR(Spearman2(3, x, y), 1.0, 1e-15);
  // n beyond the buffers reads only what is there.
  EXPECT_FALSE(std::isnan(Pearson2(100, x, y)));
}

// Fewer than two pairs, a negative count or a constant sample has no defined coefficient and must
// give a quiet NaN.
TEST(Degenerate, SamplesGiveQuietNaN) {
  const Vec x = {1, 2, 3}, y = {4, 6, 5}, constant = {2, 2, 2};
  const std::vector<int> ones = {1, 1, 1}, zeros = {0, 0, 0}, single = {0, 5, 0};
  for (auto f : {Pearson2, Spearman2}) {
    EXPECT_TRUE(std::isnan(f(0, x, y)));
    EXPECT_TRUE(std::isnan(f(1, x, y)));
    EXPECT_TRUE(std::isnan(f(-3, x, y)));
    EXPECT_FALSE(std::isnan(f(2, x, y)));  // two pairs: exactly +-1
    EXPECT_TRUE(std::isnan(f(3, constant, y)));
    EXPECT_TRUE(std::isnan(f(3, x, constant)));
  }
  for (auto f : {Pearson2a, Spearman2a}) {
    EXPECT_TRUE(std::isnan(f(3, x, y, zeros)));
    // Only the middle pair has weight, five copies of one point, so both variances are zero.
    EXPECT_TRUE(std::isnan(f(3, x, y, single)));  // five copies of one pair
    EXPECT_TRUE(std::isnan(f(3, constant, y, ones)));
    EXPECT_FALSE(std::isnan(f(3, x, y, ones)));
  }
  // A NaN value in the data carries through to both coefficients.
  const Vec withNaN = {1, std::numeric_limits<double>::quiet_NaN(), 3};
  EXPECT_TRUE(std::isnan(Pearson2(3, withNaN, y)));
  EXPECT_TRUE(std::isnan(Spearman2(3, withNaN, y)));
}

}  // namespace
