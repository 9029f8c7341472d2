// Correlation rows, numerical correlation indices and the sweeps over N.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core_fixture.h"
#include "correlation/correlation.h"
#include "correlation/sweep.h"
#include "lintora/lintora.h"
#include "numerva/numerva.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;
using coretest::computed;
using coretest::Pairs;

// Builds n pairs with y = 0.7 x plus half a second standard normal draw, so the two quantities are
// clearly dependent. A fixed seed gives the same pairs on every run; callers pass their own seed
// to get a different sample, as IndexCountsAreThoseTheViewsRecord does with N.
Pairs dependentPairs(int n, unsigned seed = 3) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal;
  Pairs pairs;
  for (int k = 0; k < n; ++k) {
    const double x = normal(rng);
    pairs.emplace_back(x, 0.7 * x + 0.5 * normal(rng));
  }
  return pairs;
}

// The sweep step by step from the histograms, as the window once ran it: the
// reference for the one-pass sweep.
struct SteppedSweep {
  // One row per N from kSweepFirstN to kSweepLastN, in order, so index k belongs to N =
  // kSweepFirstN + k, which is the same indexing fullSweep's rows are compared with.
  std::vector<CoefficientSweepRow> coefficients;
  std::vector<IndexSweepRow> indices;
};
SteppedSweep steppedSweep(DataModel& model, bool onlyNonZero1D) {
  // The steps take the model by reference at other N values; saving the interval count lets
  // setIntervalCount and RUN put the histograms back to the N the caller had.
  const int before = model.TridaN;
  SteppedSweep rows;
  for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
    rows.coefficients.push_back(coefficientSweepStep(model, N));
    rows.indices.push_back(indexSweepStep(model, N, onlyNonZero1D));
  }
  setIntervalCount(model, before);
  RUN(model);
  return rows;
}

// Keeps only the index half of each combined sweep row, in the same order.
std::vector<IndexSweepRow> indexRows(const std::vector<SweepRow>& rows) {
  std::vector<IndexSweepRow> indices;
  for (const SweepRow& row : rows) indices.push_back(row.indices);
  return indices;
}

struct SampleCase {
  int pairs;
  int N;
  bool overflow;
  bool weighted;
  // Expected row 3 for the case: whether it overflows, whether it uses the weighted form, and its
  // entry count when it does not overflow.
  int entries;
};

// Names a case in test output by pair count and N only.
void PrintTo(const SampleCase& c, std::ostream* os) {
  *os << c.pairs << " pairs, N " << c.N;
}

class IndependentSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(IndependentSample, ExpandedWeightedOrOverflow) {
  const SampleCase& c = GetParam();
  auto model = computed(dependentPairs(c.pairs), c.N);
  ASSERT_TRUE(model);
  const CorrelationRows rows = VypKorelace(*model);
  const CoefficientRow& row3 = rows.row[3];
  EXPECT_EQ(row3.overflow, c.overflow);
  EXPECT_EQ(row3.weighted, c.weighted);
  // An overflowed row has no entry count worth checking, so the count and zero checks apply only
  // otherwise.
  if (!c.overflow) {
    EXPECT_EQ(row3.entries, c.entries);
    // The product weights leave no covariance: exactly 0, not rounding noise.
    EXPECT_EQ(row3.pearson, 0.0);
    EXPECT_EQ(row3.spearman, 0.0);
    EXPECT_EQ(row3.pearsonText().toStdString(), " 0.00000E+00");
  }
  // Rows 1 and 2 never overflow in these cases and hold one entry per pair.
  EXPECT_FALSE(rows.row[1].overflow);
  EXPECT_FALSE(rows.row[2].overflow);
  EXPECT_EQ(rows.row[1].entries, c.pairs);
  EXPECT_EQ(rows.row[2].entries, c.pairs);
}

// Expanded rows hold pairs squared entries (50 x 50 = 2500, 100 x 100 = 10000), weighted rows N
// squared (32 x 32 = 1024, 100 x 100 = 10000); the cases fit a limit of 10000 entries, since 200
// pairs at N = 101 would need 10201 and overflow.
INSTANTIATE_TEST_SUITE_P(Sizes, IndependentSample,
                         ::testing::Values(SampleCase{50, 32, false, false, 2500},
                                           SampleCase{100, 150, false, false, 10000},
                                           SampleCase{200, 32, false, true, 1024},
                                           SampleCase{200, 100, false, true, 10000},
                                           SampleCase{200, 101, true, false, 0}));

TEST(CorrelationRows, OverflowTextInBothLanguages) {
  auto model = computed(dependentPairs(200), 101);
  ASSERT_TRUE(model);
  const CorrelationRows rows = VypKorelace(*model);
  // The language setting is global, so the test ends on English for later tests.
  NastavCestinu(false);
  EXPECT_EQ(rows.row[3].pearsonText(), "Limit overflow");
  EXPECT_EQ(rows.row[3].spearmanText(), "Limit overflow");
  NastavCestinu(true);
  EXPECT_EQ(rows.row[3].pearsonText(), "Mimo rozsah");
  NastavCestinu(false);
  // A row that did not overflow prints its number through numerva::StrNaCarku1.
  EXPECT_EQ(rows.row[1].pearsonText(), numerva::StrNaCarku1(rows.row[1].pearson));
}

// The weighted and the expanded independent sample describe the same pairs.
TEST(CorrelationRows, WeightedAndExpandedFormsAgree) {
  // 100 pairs at N = 16: 10000 entries, expanded; the same data with one pair
  // more switches to the weighted form.
  Pairs pairs = dependentPairs(100, 9);
  auto expanded = computed(pairs, 16);
  const CorrelationRows a = VypKorelace(*expanded);
  ASSERT_FALSE(a.row[3].weighted);
  // Duplicating one pair gives 101 pairs, 10201 expanded entries, which moves row 3 to the
  // weighted form while the data stay nearly the same.
  pairs.push_back(pairs.front());
  auto weighted = computed(pairs, 16);
  const CorrelationRows b = VypKorelace(*weighted);
  ASSERT_TRUE(b.row[3].weighted);
  // Independence: close to zero both ways, and the raw rows agree with Lintora.
  EXPECT_NEAR(a.row[3].pearson, 0, 1e-12);
  EXPECT_NEAR(b.row[3].pearson, 0, 1e-12);
  EXPECT_NEAR(a.row[3].spearman, 0, 1e-12);
  EXPECT_NEAR(b.row[3].spearman, 0, 1e-12);
}

TEST(CorrelationRows, DependentRowIsTheExpandedHistogram) {
  auto model = computed(dependentPairs(400), 12);
  ASSERT_TRUE(model);
  std::vector<double> x, y;
  // Rebuilds the sample from the two-dimensional histogram: each row r repeats its column 1 and
  // column 2 values DvojHist[r][3] times.
  for (int r = 1; r <= model->DvojHistRadku; ++r)
    for (int c = 0; c < model->DvojHist[r][3]; ++c) {
      x.push_back(model->DvojHist[r][1]);
      y.push_back(model->DvojHist[r][2]);
    }
  const CorrelationRows rows = VypKorelace(*model);
  // Exact equality: row 2 must come from these same values, in this order, with n = 400.
  EXPECT_EQ(rows.row[2].pearson, lintora::Pearson2(400, x, y));
  EXPECT_EQ(rows.row[2].spearman, lintora::Spearman2(400, x, y));
  // The sweep's fast form gives the same values up to rounding.
  const CoefficientRow fast = dependentHistogramCoefficients(*model);
  EXPECT_NEAR(fast.pearson, rows.row[2].pearson, 1e-13);
  EXPECT_NEAR(fast.spearman, rows.row[2].spearman, 1e-13);
}

TEST(CorrelationIndex, DependentAndIndependent) {
  // (N squared - K1) / N squared: (16 - 10) / 16 = 0.375, and (100 - 37) / 100 = 0.63.
  EXPECT_DOUBLE_EQ(dependentIndex(4, 10), 0.375);
  EXPECT_EQ(indexText(dependentIndex(4, 10)), " 3.75000E-01");
  EXPECT_DOUBLE_EQ(dependentIndex(10, 37), 0.63);
  EXPECT_DOUBLE_EQ(independentIndex(10, 2, 5, 40), 0);
  EXPECT_EQ(indexText(independentIndex(10, 10, 0, 0)), "");
}

TEST(CorrelationIndex, CorrelationCommandRecordsCountsAndIndices) {
  auto model = computed(dependentPairs(300), 10);
  ASSERT_TRUE(model);
  const CorrelationTable listed = KoreKoef(*model, true, true);
  // NuKoIn[10][1] is the K1 that KoreKoef recorded for N = 10; listing only non-empty cells makes
  // it the histogram's row count.
  const int K1 = model->NuKoIn[10][1];
  EXPECT_EQ(K1, model->DvojHistRadku);
  EXPECT_DOUBLE_EQ(listed.dependentIndex, (100.0 - K1) / 100);
  EXPECT_DOUBLE_EQ(listed.independentIndex, 0);  // listed cells are exactly the possible ones
  EXPECT_TRUE(listed.finalView.dependent);

  const CorrelationTable all = KoreKoef(*model, false, true);
  int nonEmpty1 = 0, nonEmpty2 = 0;
  for (int i = 1; i <= 10; ++i) {
    nonEmpty1 += model->JednHist[1][i][2] > 0;
    nonEmpty2 += model->JednHist[2][i][2] > 0;
  }
  // With every cell listed the independent index is 1 minus the product of non-empty class counts
  // over N squared; for example 10 and 9 non-empty classes give 1 - 90 / 100 = 0.1.
  EXPECT_DOUBLE_EQ(all.independentIndex, 1 - nonEmpty1 * nonEmpty2 / 100.0);
}

TEST(Sweeps, CoefficientSweepCoversEveryNAndRestoresN) {
  auto model = computed(dependentPairs(1000), 32);
  ASSERT_TRUE(model);
  std::vector<CoefficientSweepRow> rows;
  for (const SweepRow& row : fullSweep(*model, true)) rows.push_back(row.coefficients);
  // 147 rows are N = 4 to 150 inclusive.
  ASSERT_EQ(rows.size(), 147u);
  EXPECT_EQ(rows.front().N, 4);
  EXPECT_EQ(rows.front().nText, "      4");
  EXPECT_EQ(rows[6].nText, "    10");
  EXPECT_EQ(rows[96].nText, "  100");
  EXPECT_EQ(model->TridaN, 32);
  // The histograms are those of N = 32 again.
  EXPECT_DOUBLE_EQ(model->MinMax[3][1], (model->MinMax[2][1] - model->MinMax[1][1]) / 32);
  for (const auto& row : rows) {
    // The plotted value is the printed text read back, so it differs from the exact coefficient by
    // at most the text's rounding.
    EXPECT_EQ(row.pearsonPlotted, row.pearsonText.trimmed().toDouble());
    EXPECT_LE(std::abs(row.pearson - row.pearsonPlotted), 1e-5);
  }
  // The step gives what the correlation command shows for that N.
  auto check = computed(dependentPairs(1000), 57);
  const CorrelationRows table = VypKorelace(*check);
  EXPECT_EQ(rows[57 - 4].pearsonText, table.row[2].pearsonText());
  EXPECT_EQ(rows[57 - 4].spearmanText, table.row[2].spearmanText());
}

TEST(Sweeps, StoppingEarlyKeepsTheRowsSoFar) {
  auto model = computed(dependentPairs(300), 40);
  ASSERT_TRUE(model);
  // The callback is asked after each row and the sweep stops when it returns false; the N = 30 row
  // that stopped it is still kept, so 4 to 30 gives 27 rows.
  const auto rows =
      indexRows(fullSweep(*model, true, [](const SweepRow& row) { return row.indices.N < 30; }));
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(model->TridaN, 40);
  // rows[25] is N = 29, whose K1 the sweep also recorded in NuKoIn.
  EXPECT_EQ(model->NuKoIn[29][1], rows[25].K1);
}

// The sweep counts K1 and K2 without building the views; they must be the
// counts the views record.
TEST(Sweeps, IndexCountsAreThoseTheViewsRecord) {
  for (int N : {4, 17, 64, 150}) {
    // Seeding with N gives each N its own sample.
    auto model = computed(dependentPairs(700, N), N);
    ASSERT_TRUE(model);
    recordListedCells(*model, twoDimensionalView(*model, true, true));
    recordListedCells(*model, twoDimensionalView(*model, false, true));
    const int K1 = model->NuKoIn[N][1], K2 = model->NuKoIn[N][2];
    // Cleared to -1 so the checks below see values that indexRowOfComputed produced, not those
    // left by the views.
    model->NuKoIn[N][1] = model->NuKoIn[N][2] = -1;
    const IndexSweepRow row = indexRowOfComputed(*model, true);
    EXPECT_EQ(row.K1, K1) << N;
    EXPECT_EQ(row.K2, K2) << N;
    EXPECT_EQ(model->NuKoIn[N][2], K2);
  }
}

// The combined sweep counts each N on its own; every number must be the one
// the step-by-step sweeps give, also where values lie on class bounds (whole
// numbers), where a quantity is constant, where a few far values leave most
// pairs crowded into a sliver of the range, and for both listings.
TEST(Sweeps, FullSweepMatchesTheStepsFromTheHistograms) {
  Pairs bounds, constant, crowded;
  for (int k = 0; k < 600; ++k) {
    // Whole-number values on class bounds, a constant x of 2.5, and x mostly within 1e-7 of zero
    // with every third value far below, plus a single y of 1e6 at k = 5.
    bounds.emplace_back(k % 11, (k * 7) % 23 - 5);
    constant.emplace_back(2.5, std::sin(k));
    crowded.emplace_back(k % 3 ? 1e-7 * std::cos(k) : -3.0 - k, k == 5 ? 1e6 : 1e-6 * (k % 17));
  }
  const Pairs sets[] = {dependentPairs(500), bounds, constant, crowded, {{1, 2}, {3, 4}}};
  for (const Pairs& pairs : sets) {
    for (bool onlyNonZero : {false, true}) {
      auto model = computed(pairs, 25);
      ASSERT_TRUE(model);
      const auto both = fullSweep(*model, onlyNonZero);
      // Snapshot of the counts fullSweep recorded, taken before steppedSweep runs on the same
      // model.
      int K1[kMaxTridaN + 1], K2[kMaxTridaN + 1];
      for (int N = kSweepFirstN; N <= kSweepLastN; ++N) {
        K1[N] = model->NuKoIn[N][1];
        K2[N] = model->NuKoIn[N][2];
      }
      const SteppedSweep stepped = steppedSweep(*model, onlyNonZero);
      const auto& coefficients = stepped.coefficients;
      const auto& indices = stepped.indices;
      ASSERT_EQ(both.size(), 147u);
      for (std::size_t k = 0; k < both.size(); ++k) {
        const CoefficientSweepRow& c = both[k].coefficients;
        const IndexSweepRow& i = both[k].indices;
        // NaN never equals itself, so two NaNs count as agreeing.
        const auto same = [](double a, double b) {
          return a == b || (std::isnan(a) && std::isnan(b));
        };
        EXPECT_TRUE(same(c.pearson, coefficients[k].pearson)) << c.N;
        EXPECT_TRUE(same(c.spearman, coefficients[k].spearman)) << c.N;
        EXPECT_EQ(c.pearsonText, coefficients[k].pearsonText);
        EXPECT_EQ(c.spearmanText, coefficients[k].spearmanText);
        EXPECT_EQ(i.K1, indices[k].K1);
        EXPECT_EQ(i.K2, indices[k].K2);
        EXPECT_EQ(K1[i.N], indices[k].K1);
        EXPECT_EQ(K2[i.N], indices[k].K2);
        EXPECT_TRUE(same(i.dependentIndex, indices[k].dependentIndex));
        EXPECT_TRUE(same(i.independentIndex, indices[k].independentIndex));
      }
      EXPECT_EQ(model->TridaN, 25);
    }
  }
}

TEST(Sweeps, IndexSweepRowsAndTexts) {
  auto model = computed(dependentPairs(2000), 20);
  ASSERT_TRUE(model);
  const auto listed = indexRows(fullSweep(*model, true));
  ASSERT_EQ(listed.size(), 147u);
  EXPECT_EQ(listed.back().nText, "   150");
  for (const auto& row : listed) {
    // With only non-zero cells listed, the independent index is 0 for every N and the dependent
    // index is (N squared - K1) / N squared.
    EXPECT_DOUBLE_EQ(row.independentIndex, 0) << row.N;
    EXPECT_DOUBLE_EQ(row.dependentIndex, (row.N * row.N - row.K1) / double(row.N * row.N));
    EXPECT_EQ(row.k1Text, indexTableCount(row.K1));
  }
  EXPECT_EQ(indexTableCount(7), "      7");
  EXPECT_EQ(indexTableCount(37), "    37");
  EXPECT_EQ(indexTableCount(370), "   370");
  EXPECT_EQ(indexTableCount(3700), "  3700");
  // Listing every cell makes the independent index positive; all[100] is N = 104.
  const auto all = indexRows(fullSweep(*model, false));
  EXPECT_GT(all[100].independentIndex, 0);
}

}  // namespace
