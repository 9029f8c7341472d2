// Descriptive statistics of a discrete histogram.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerva/numerva.h"

namespace {

using namespace numerva;

// Classes 1, 2, 3 with probabilities 0.2, 0.5, 0.3.
const std::vector<double> kThreeClasses = {0.2, 0.5, 0.3};

TEST(HistogramStatistics, MomentsOfThreeClasses) {
  // PrumerX weights the class values 1, 2, 3 by their probabilities: 0.2·1 + 0.5·2 + 0.3·3 = 2.1.
  const double mean = PrumerX(kThreeClasses, 1, 3, 3);
  EXPECT_NEAR(mean, 2.1, 1e-15);
  // The variance is 0.2·1 + 0.5·4 + 0.3·9 = 4.9 less 2.1² = 4.41, which gives 0.49.
  EXPECT_NEAR(RozptylX(kThreeClasses, 1, 3, mean, 3), 0.49, 1e-15);
  // 0.54 is the weighted absolute deviation from 2.1: 0.2·1.1 + 0.5·0.1 + 0.3·0.9.
  EXPECT_NEAR(StrHodX(kThreeClasses, 1, 3, mean, 3), 0.54, 1e-15);
  EXPECT_EQ(VypMode(kThreeClasses, 1, 3, 3), StrNaCarku(2));
}

TEST(HistogramStatistics, MedianDiscreteAndInterpolated) {
  // The cumulative probability reaches one half in class 2 (0.2, then 0.7), so the discrete median
  // is 2.
  EXPECT_EQ(VypMedian(false, kThreeClasses, 1, 3, 3), StrNaCarku(2));
  // Interpolated inside class 2, read as 1.5 to 2.5, the missing 0.3 of its 0.5 adds 0.6 to 1.5,
  // which gives 2.1.
  EXPECT_EQ(VypMedian(true, kThreeClasses, 1, 3, 3), StrNaCarku(2.1));
  const std::vector<double> incomplete = {0.1, 0.2};
  // These probabilities sum to 0.3 and never reach one half, so the median text is empty.
  EXPECT_EQ(VypMedian(true, incomplete, 0, 1, 2), "");
}

TEST(HistogramStatistics, ModeTakesTheFirstOfEqualMaxima) {
  EXPECT_EQ(VypMode(std::vector<double>{0.4, 0.2, 0.4}, 1, 3, 3), StrNaCarku(1));
}

TEST(HistogramStatistics, MeanOverNegativeValuesAndTinyMeans) {
  EXPECT_NEAR(PrumerX(kThreeClasses, -3, -1, 3), -1.9, 1e-15);
  // Values -1e-17 and 3e-17 with equal probability: mean 1e-17 is returned as 0.
  EXPECT_EQ(PrumerX(std::vector<double>{0.5, 0.0, 0.5}, -1e-17, 3e-17, 3), 0.0);
}

TEST(HistogramStatistics, SkewnessAndKurtosis) {
  // Symmetric two-point distribution: skewness 0, kurtosis 1 - 3.
  const std::vector<double> twoPoints = {0.5, 0.5};
  EXPECT_NEAR(Skewness(twoPoints, -1, 1, 0, 100, 2), 0, 1e-15);
  EXPECT_NEAR(Kurtosis(twoPoints, -1, 1, 0, 100, 2), -2, 1e-14);
  // All probability in one class: undefined, reported as NaN.
  const std::vector<double> oneClass = {0, 1, 0};
  EXPECT_TRUE(std::isnan(Skewness(oneClass, 1, 3, 2, 10, 3)));
  EXPECT_TRUE(std::isnan(Kurtosis(oneClass, 1, 3, 2, 10, 3)));
}

TEST(HistogramStatistics, CoefficientTexts) {
  EXPECT_EQ(KoefKorel(0, 1, 0.5), " undefined");
  EXPECT_EQ(KoefKorel(1, 0, 0.5), " undefined");
  EXPECT_EQ(KoefKorel(1, 1, 1e-14), " 0.00000E+00");
  // -4 over 2·4 gives -0.5; texts use exponent form with five decimals, with a blank in place of a
  // plus sign.
  EXPECT_EQ(KoefKorel(2, 4, -4), "-5.00000E-01");
  EXPECT_EQ(KoefRegreseX(0, 1, 1), " undefined");
  EXPECT_EQ(KoefRegreseX(1, 4, 2), " 5.00000E-01");
  EXPECT_EQ(KoefRegreseY(1, 2, -1e-14), " 0.00000E+00");
  // A zero first argument gives a single blank here, not " undefined".
  EXPECT_EQ(KoefVariY(0, 1), " ");
  EXPECT_EQ(KoefVariY(-2, 1), "-5.00000E-01");
  // KoefVariX is a percentage of the absolute mean, 100·1/2 = 50, while KoefVariY keeps the sign:
  // 1/-2 = -0.5.
  EXPECT_DOUBLE_EQ(KoefVariX(-2, 1), 50);
  EXPECT_DOUBLE_EQ(KoefVariX(0, 1), 0);
}

TEST(HistogramStatistics, ValuesOfASecondQuantity) {
  const std::vector<double> y = {1, 2, 3, 6};
  // (1 + 2 + 3 + 6) / 4 = 3; a count of 0 gives 0.
  EXPECT_DOUBLE_EQ(PrumerY(y, 4), 3);
  EXPECT_DOUBLE_EQ(PrumerY(y, 0), 0);
  // sqrt(4*1 + 1*2 + 0*3 + 9*6) = sqrt(60)
  EXPECT_NEAR(RozptylY(y, 3, 4), std::sqrt(60.0), 1e-14);
  // x = 0, 1, 2, 3; class 0 skipped when y is 0.
  const std::vector<double> withZero = {0, 2, 3, 6};
  // Deviations from 1.5 and 3 are multiplied class by class and summed without dividing: 0.5 + 0 +
  // 4.5 = 5.
  EXPECT_NEAR(PrumerXY(withZero, 0, 3, 1.5, 3, 4), (-0.5 * -1) + 0 + (1.5 * 3), 1e-14);
}

TEST(HistogramStatistics, ClosenessOfModelValues) {
  const std::vector<double> observed = {1, 2, 3};
  EXPECT_DOUBLE_EQ(VypocetCharTesnosti(3, observed, observed, 0, 2, 0), 1);
  EXPECT_DOUBLE_EQ(VypocetCharTesnosti(3, observed, observed, 0, 0, 0), 0);
  const std::vector<double> model = {2, 2, 2};
  // SXY = (1 + 0 + 1) / 3; C = (1)(-1) + 0 + (-1)(1) = -2; 1 - (2/3 - 4/3) / 1
  EXPECT_NEAR(VypocetCharTesnosti(3, observed, model, 0, 1, 0), 1 + 2.0 / 3, 1e-15);
}

TEST(HistogramStatistics, FrequencyField) {
  // Counts are right-aligned in the width and rounded half to even, so 1234.5 gives 1234 and
  // 1235.5 gives 1236.
  EXPECT_EQ(TCetnost(8, 1234.5), "    1234");
  EXPECT_EQ(TCetnost(8, 1235.5), "    1236");
  EXPECT_EQ(TCetnost(14, 2000000), "   2.00000E+06");
  // A width too small for the number does not cut it.
  EXPECT_EQ(TCetnost(2, 12345), "12345");
}

}  // namespace
