// Classification of values into classes and the histogram arrays it fills.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core_fixture.h"
#include "data/histogram.h"

namespace {

using namespace varnix;
using coretest::computed;
using coretest::Pairs;

// A classOf input, a class width, a class count n and the expected class, which runs from 1 to n.
// The "what" field names the case.
struct ClassCase {
  const char* what;
  double value, min, width;
  int n;
  int expected;
};

// This lets gtest print the case's label instead of raw bytes when a case fails.
void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << c.what;
}

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, PutsTheValueIntoItsClass) {
  const ClassCase& c = GetParam();
  EXPECT_EQ(classOf(c.value, c.min, c.width, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Classification,
                         ::testing::Values(ClassCase{"minimum", 0, 0, 1, 10, 1},
                                           ClassCase{"maximum, even N", 10, 0, 1, 10, 10},
                                           ClassCase{"maximum, odd N", 9, 0, 1, 9, 9},
                                           ClassCase{"boundary 1|2 goes to even 2", 1, 0, 1, 10, 2},
                                           ClassCase{"boundary 2|3 goes to even 2", 2, 0, 1, 10, 2},
                                           ClassCase{"boundary 3|4 goes to even 4", 3, 0, 1, 10, 4},
                                           ClassCase{"inside class 3", 2.4, 0, 1, 10, 3},
                                           ClassCase{"negative range", -0.75, -12.5, 11.75 / 4, 4,
                                                     4},
                                           ClassCase{"width 0", 5, 5, 0, 7, 1},
                                           ClassCase{"below the minimum", -3, 0, 1, 10, 1},
                                           ClassCase{"above the maximum", 30, 0, 1, 10, 10}));

TEST(Classification, AgreesWithTheExtendedPrecisionRule) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> value(-1000, 1000);
  for (int trial = 0; trial < 20000; ++trial) {
    const double a = value(rng), b = value(rng);
    const double min = std::min(a, b), max = std::max(a, b);
    // n runs from 4 to 150, and width is the range split into n equal classes.
    const int n = 4 + trial % 147;
    const double width = (max - min) / n;
    // Values on class boundaries as well as anywhere in between.
    const double x =
        trial % 3 == 0 ? min + (trial % n) * width : min + (max - min) * (trial % 97) / 96.0;
    const long double q =
        (static_cast<long double>(x) - min + static_cast<long double>(width) / 2) / width;
    // llrint uses the current rounding mode, round-to-nearest-even by default, so exact halves go
    // to the even class. The sum is done in long double so that it does not lose digits.
    long long expected = std::llrint(q);
    expected = std::clamp<long long>(expected, 1, n);
    ASSERT_EQ(classOf(x, min, width, n), expected) << x << " " << min << " " << width << " " << n;
  }
}

TEST(Histogram, WholeNumbersZeroToTenWithTenClasses) {
  Pairs pairs;
  for (int v = 0; v <= 10; ++v) pairs.emplace_back(v, 0);
  auto model = computed(pairs, 10);
  ASSERT_TRUE(model);
  // Value v falls in llrint(v + 0.5), so 0 goes to class 1, 1 and 2 to class 2, 3 and 4 to class
  // 4, and so on up to 9 and 10 in class 10. The odd classes above 1 stay empty.
  const int expected[11] = {0, 1, 2, 0, 2, 0, 2, 0, 2, 0, 2};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(model->JednHist[1][i][2], expected[i]) << "class " << i;
  // Quantity 2 is constant: every pair in class 1.
  EXPECT_EQ(model->JednHist[2][1][2], 11);
  // MinMax[3] holds the class widths. A constant quantity has range 0, so its width is 0.
  EXPECT_EQ(model->MinMax[3][2], 0);
}

TEST(Histogram, MidpointsAreAccumulatedAndCellsOrderedByFirstQuantity) {
  auto model = computed({{0, 0}, {8, 4}, {2, 3}}, 4);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->TridaNna2, 16);
  // The widths are (8 - 0) / 4 = 2 for the first quantity and (4 - 0) / 4 = 1 for the second.
  EXPECT_DOUBLE_EQ(model->MinMax[3][1], 2);
  EXPECT_DOUBLE_EQ(model->MinMax[3][2], 1);
  // cell (i - 1) * N + j
  EXPECT_DOUBLE_EQ(model->GlobHist[1][1], 1);
  EXPECT_DOUBLE_EQ(model->GlobHist[1][2], 0.5);
  // Cell 6 is class (2, 2). Its first two columns hold 0 + 1.5 × 2 = 3 and 0 + 1.5 × 1 = 1.5, the
  // same pattern that gives 1 and 0.5 in cell 1.
  EXPECT_DOUBLE_EQ(model->GlobHist[6][1], 3);
  EXPECT_DOUBLE_EQ(model->GlobHist[6][2], 1.5);
  EXPECT_EQ(model->GlobHist[1][3], 1);   // (0, 0): class (1, 1)
  EXPECT_EQ(model->GlobHist[16][3], 1);  // (8, 4): class (4, 4)
  EXPECT_EQ(model->GlobHist[8][3], 1);   // (2, 3): 2 -> boundary 1|2 -> 2, 3 -> boundary 3|4 -> 4
  EXPECT_EQ(model->DvojHistRadku, 3);
  // Three pairs in three distinct cells give three rows here. Column 4 holds count over pairs,
  // 1/3.
  EXPECT_DOUBLE_EQ(model->DvojHist[2][4], 1.0 / 3);
  EXPECT_DOUBLE_EQ(model->GlobHist[8][4], 1.0 / 3);
  EXPECT_EQ(model->GlobHist[2][4], 0);
}

// Counts add up to the number of pairs everywhere, and the marginals are the
// row and column sums of the global histogram.
TEST(Histogram, InvariantsOverRandomDataSets) {
  std::mt19937 rng(5);
  std::normal_distribution<double> normal;
  auto model = std::make_unique<DataModel>();
  for (int set = 0; set < 12; ++set) {
    // Each of the 12 sets has between 1 and 3000 pairs. The sets change size in random order.
    const int n = 1 + static_cast<int>(rng() % 3000);
    Pairs pairs;
    for (int k = 0; k < n; ++k) {
      // Rounding to quarters creates many equal values, and so many pairs that sit on class
      // boundaries.
      const double x = std::round(normal(rng) * 20) / 4;  // many ties
      pairs.emplace_back(x, x * 0.5 + normal(rng));
    }
    const RawDataResult read = parseRawData(coretest::rawFile(pairs));
    ASSERT_TRUE(read.data);
    const int N = 4 + static_cast<int>(rng() % 147);
    // Reusing one model means a smaller set must not leave counts from a larger one. The loops
    // below sample the unused tail of each array every 97 entries to check this.
    commitRawData(*model, *read.data, N);  // the same model, data sets of every size
    RUN(*model);
    ASSERT_EQ(model->TridaNna2, N * N);
    double glob = 0, dvoj = 0, j1 = 0, j2 = 0;
    for (int p = 1; p <= N * N; ++p) glob += model->GlobHist[p][3];
    for (int r = 1; r <= model->DvojHistRadku; ++r) dvoj += model->DvojHist[r][3];
    for (int i = 1; i <= N; ++i) {
      j1 += model->JednHist[1][i][2];
      j2 += model->JednHist[2][i][2];
      double row = 0, column = 0;
      for (int j = 1; j <= N; ++j) {
        row += model->GlobHist[(i - 1) * N + j][3];
        column += model->GlobHist[(j - 1) * N + i][3];
      }
      // The first quantity's class i is row i of the N × N grid, and the second quantity's class i
      // is column i.
      EXPECT_EQ(model->JednHist[1][i][2], row);
      EXPECT_EQ(model->JednHist[2][i][2], column);
    }
    EXPECT_EQ(glob, n);
    EXPECT_EQ(dvoj, n);
    EXPECT_EQ(j1, n);
    EXPECT_EQ(j2, n);
    for (int p = N * N + 1; p <= kMaxBunek; p += 97) EXPECT_EQ(model->GlobHist[p][3], 0);
    for (int r = model->DvojHistRadku + 1; r <= kMaxBunek; r += 97)
      EXPECT_EQ(model->DvojHist[r][3], 0);
    for (int i = N + 1; i <= kMaxTridaN; ++i) EXPECT_EQ(model->JednHist[1][i][2], 0);
  }
}

TEST(IntervalCount, TextOfTheSpinEdit) {
  // Numeric text is clamped to 4..150, and text that is not a plain integer gives 4. Values too
  // large for any integer type still clamp by sign, and surrounding spaces and a leading + are
  // accepted.
  EXPECT_EQ(intervalCountOf("32"), 32);
  EXPECT_EQ(intervalCountOf("abc"), 4);
  EXPECT_EQ(intervalCountOf(""), 4);
  EXPECT_EQ(intervalCountOf("2"), 4);
  EXPECT_EQ(intervalCountOf("151"), 150);
  EXPECT_EQ(intervalCountOf("-7"), 4);
  EXPECT_EQ(intervalCountOf("99999999999999"), 150);
  // Beyond any integer type: still the nearer bound; text that is no number 4.
  EXPECT_EQ(intervalCountOf("99999999999999999999"), 150);
  EXPECT_EQ(intervalCountOf(" +99999999999999999999 "), 150);
  EXPECT_EQ(intervalCountOf("-99999999999999999999"), 4);
  EXPECT_EQ(intervalCountOf("99999999999999999999x"), 4);
  EXPECT_EQ(intervalCountOf("-"), 4);
  EXPECT_EQ(intervalCountOf("1e3"), 4);
}

TEST(IntervalCount, ChangingNKeepsTheHistogramsOfBefore) {
  auto model = computed({{0, 0}, {10, 5}}, 32);
  ASSERT_TRUE(model);
  // This changes the class count and the widths, (10 - 0) / 4 = 2.5, but leaves the histograms as
  // they were.
  setIntervalCount(*model, 4);
  EXPECT_EQ(model->TridaN, 4);
  EXPECT_DOUBLE_EQ(model->MinMax[3][1], 2.5);
  // The pair (10, 5) is the maximum of both quantities, so with N = 32 it sits in cell 32 × 32,
  // and it stays there after the change.
  EXPECT_EQ(model->GlobHist[32 * 32][3], 1);  // still the computation for 32
}

}  // namespace
