// The tests of dependence and the bin rules against SciPy and NumPy (their
// numbers are in dependence_reference.h, made by dependence_reference.py),
// the degenerate samples, and the pieces on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "core/core_fixture.h"
#include "correlation/bin_rules.h"
#include "correlation/dependence.h"

namespace {

using namespace varnix;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReferenceCase {
  const char* name;
  const char* file;  // an example file, or nullptr for the pairs below
  coretest::Pairs pairs;
  int N;
  // n, r, r low, r high, r p, rho, rho p, tau-b, tau p
  double raw[9];
  // N, chi2, dof, chi2 p, G, G p, V, MI, NMI, low expected cells, cells
  double table[11];
  int bins[7][2];
};

}  // namespace

#include "core/dependence_reference.h"

namespace {

// Statistics: 1e-9 relative; a value that is 0 in exact arithmetic may come
// out as a few units of rounding on either side.
void expectStatistic(double actual, double expected, const char* what) {
  coretest::expectNear(actual, expected, what, 1e-15);
}

// p-values: 1e-9 relative or 1e-300 absolute.
void expectP(double actual, double expected, const char* what) {
  coretest::expectNear(actual, expected, what, 1e-300);
}

std::unique_ptr<DataModel> modelOf(const ReferenceCase& c) {
  if (!c.file) return coretest::computed(c.pairs, c.N);
  const RawDataResult read = readRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/") + c.file);
  if (!read.data) return nullptr;
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *read.data, c.N);
  RUN(*model);
  return model;
}

TEST(DependenceAgainstSciPy, RawSampleHistogramAndBinRules) {
  for (const ReferenceCase& c : dependence_reference::kCases) {
    SCOPED_TRACE(c.name);
    const auto model = modelOf(c);
    ASSERT_TRUE(model);
    const Dependence d = dependenceOf(*model);
    const RawDependence& r = d.raw;
    EXPECT_EQ(r.n, c.raw[0]);
    expectStatistic(r.pearsonR, c.raw[1], "pearson r");
    expectStatistic(r.pearsonCiLow, c.raw[2], "pearson ci low");
    expectStatistic(r.pearsonCiHigh, c.raw[3], "pearson ci high");
    expectP(r.pearsonP, c.raw[4], "pearson p");
    expectStatistic(r.spearmanRho, c.raw[5], "spearman rho");
    expectP(r.spearmanP, c.raw[6], "spearman p");
    expectStatistic(r.kendallTauB, c.raw[7], "kendall tau-b");
    expectP(r.kendallP, c.raw[8], "kendall p");

    const TableDependence& t = d.table;
    EXPECT_EQ(t.N, c.table[0]);
    expectStatistic(t.chi2, c.table[1], "chi2");
    EXPECT_EQ(t.chi2Dof, c.table[2]);
    expectP(t.chi2P, c.table[3], "chi2 p");
    expectStatistic(t.g, c.table[4], "G");
    expectP(t.gP, c.table[5], "G p");
    expectStatistic(t.cramersV, c.table[6], "Cramer's V");
    expectStatistic(t.mutualInformation, c.table[7], "mutual information");
    expectStatistic(t.normalizedMutualInformation, c.table[8], "normalised mutual information");
    EXPECT_EQ(t.lowExpectedCells, c.table[9]);
    EXPECT_EQ(t.cells(), c.table[10]);

    const std::vector<BinRuleRow> rules = binRuleTable(*model);
    ASSERT_EQ(rules.size(), kBinRules.size());
    for (size_t k = 0; k < rules.size(); ++k) {
      EXPECT_EQ(rules[k].count[1], c.bins[k][0]) << binRuleName(rules[k].rule);
      EXPECT_EQ(rules[k].count[2], c.bins[k][1]) << binRuleName(rules[k].rule);
    }
  }
}

// Samples on which the measures are not defined: NaN, never a number made up.
TEST(DependenceDegenerate, NotDefinedWhereTheSampleCannotCarryTheMeasure) {
  struct Case {
    const char* name;
    coretest::Pairs pairs;
    bool rawDefined;
    bool tableDefined;
    bool bins1Defined;
    bool bins2Defined;
  };
  const Case cases[] = {
      {"one pair", {{1, 2}}, false, false, false, false},
      {"two pairs", {{1, 2}, {3, 5}}, false, false, false, false},
      {"constant quantity 1", {{4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 8}}, false, false, false, true},
      {"constant quantity 2", {{1, 7}, {2, 7}, {3, 7}, {5, 7}}, false, false, true, false},
      {"both constant", {{2, 3}, {2, 3}, {2, 3}}, false, false, false, false},
      {"three pairs", {{1, 2}, {2, 1}, {3, 3}}, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto model = coretest::computed(c.pairs, 4);
    ASSERT_TRUE(model);
    const Dependence d = dependenceOf(*model);
    EXPECT_EQ(d.raw.n, static_cast<int>(c.pairs.size()));
    EXPECT_EQ(d.table.N, 4);
    for (double v : {d.raw.pearsonR, d.raw.pearsonCiLow, d.raw.pearsonCiHigh, d.raw.pearsonP,
                     d.raw.spearmanRho, d.raw.spearmanP, d.raw.kendallTauB, d.raw.kendallP,
                     d.raw.spearmanPDefault, d.raw.kendallPDefault})
      EXPECT_EQ(std::isnan(v), !c.rawDefined);
    for (double v :
         {d.table.chi2, d.table.chi2Dof, d.table.chi2P, d.table.g, d.table.gP, d.table.cramersV,
          d.table.mutualInformation, d.table.normalizedMutualInformation, d.table.lowExpectedCells})
      EXPECT_EQ(std::isnan(v), !c.tableDefined);
    EXPECT_FALSE(d.table.lowExpectedWarning() && !c.tableDefined);
    for (const BinRuleRow& row : binRuleTable(*model)) {
      EXPECT_EQ(std::isnan(row.count[1]), !c.bins1Defined) << binRuleName(row.rule);
      EXPECT_EQ(std::isnan(row.count[2]), !c.bins2Defined) << binRuleName(row.rule);
      EXPECT_EQ(std::isnan(row.N[1]), !c.bins1Defined);
    }
  }
}

TEST(DependenceTable, EmptyRowsAndColumnsAreLeftOut) {
  // The same table with and without empty rows and columns.
  const TableDependence compact = tableDependence({{5, 1}, {2, 7}});
  const TableDependence sparse = tableDependence({{0, 0, 0, 0}, {5, 0, 1, 0}, {2, 0, 7, 0}});
  EXPECT_EQ(sparse.rows, 2);
  EXPECT_EQ(sparse.columns, 2);
  EXPECT_EQ(sparse.chi2, compact.chi2);
  EXPECT_EQ(sparse.chi2Dof, 1);
  EXPECT_EQ(sparse.g, compact.g);
  EXPECT_EQ(sparse.normalizedMutualInformation, compact.normalizedMutualInformation);
  // Tables that leave one row or column, or nothing.
  for (const auto& table : std::vector<std::vector<std::vector<double>>>{
           {{3, 0, 2}}, {{0, 4, 0}, {0, 1, 0}}, {{0, 0}, {0, 0}}, {}}) {
    const TableDependence d = tableDependence(table);
    EXPECT_TRUE(std::isnan(d.chi2));
    EXPECT_TRUE(std::isnan(d.lowExpectedCells));
    EXPECT_FALSE(d.lowExpectedWarning());
  }
}

TEST(DependenceTable, CramersVOfAPerfectlyDependentTableIsOne) {
  // Rounding in the chi-squared sum came to 1.0000000000000002 for these.
  for (const std::vector<double>& diagonal :
       {std::vector<double>{1, 1, 2, 2}, {2, 4, 4, 2}, {3, 3}, {1, 2, 3, 4, 5}}) {
    std::vector<std::vector<double>> table(diagonal.size(),
                                           std::vector<double>(diagonal.size(), 0.0));
    for (size_t i = 0; i < diagonal.size(); ++i) table[i][i] = diagonal[i];
    const TableDependence d = tableDependence(table);
    EXPECT_LE(d.cramersV, 1.0) << diagonal.size() << " classes";
    EXPECT_NEAR(d.cramersV, 1.0, 1e-15) << diagonal.size() << " classes";
    // The bias and the corrected size cancel for a square diagonal table.
    EXPECT_LE(d.cramersVCorrected, 1.0) << diagonal.size() << " classes";
    EXPECT_NEAR(d.cramersVCorrected, 1.0, 1e-15) << diagonal.size() << " classes";
  }
}

// Bergsma's corrected V by hand: phi^2 = chi2 / n less (r - 1)(k - 1) / (n - 1),
// at least 0, over min(r - (r - 1)^2 / (n - 1), k - (k - 1)^2 / (n - 1)) - 1.
TEST(DependenceTable, BiasCorrectedCramersV) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> counts;
    double corrected;
  };
  const Case cases[] = {
      // n = 30, chi2 = 2880/221: phi^2 = 2880/6630 - 1/29 = 2563/6409, size 28/29.
      {"2 x 2", {{10, 2}, {3, 15}}, std::sqrt(74327.0 / 179452.0)},
      // n = 10, chi2 = 65/9: phi^2 = 65/90 - 2/9 = 1/2, sizes 8/9 and 14/9.
      {"2 x 3", {{3, 1, 0}, {0, 2, 4}}, 0.75},
      {"2 x 2 of 3 pairs, perfectly dependent", {{2, 0}, {0, 1}}, 1},
      // The bias exceeds phi^2 = 1/4: 0, not a root of a negative number.
      {"2 x 2 of 3 pairs, bias above phi^2", {{1, 1}, {1, 0}}, 0},
      {"independent", {{2, 2}, {2, 2}}, 0},
      // n = 2: the corrected size 2 - 1/1 - 1 leaves no room.
      {"2 x 2 of 2 pairs", {{1, 0}, {0, 1}}, kNaN},
      {"one row", {{3, 0, 2}}, kNaN},
  };
  for (const Case& c : cases) {
    const double v = tableDependence(c.counts).cramersVCorrected;
    if (std::isnan(c.corrected))
      EXPECT_TRUE(std::isnan(v)) << c.name << ": " << v;
    else
      EXPECT_NEAR(v, c.corrected, 1e-15) << c.name;
  }
}

TEST(DependenceTable, WarningWhenMoreThanAFifthOfTheCellsExpectFewerThanFive) {
  struct Case {
    double low;
    int rows, columns;
    bool warning;
  };
  for (const Case& c : {Case{0, 2, 2, false}, Case{5, 5, 5, false}, Case{6, 5, 5, true},
                        Case{1, 2, 2, true}, Case{kNaN, 1, 3, false}}) {
    TableDependence d;
    d.lowExpectedCells = c.low;
    d.rows = c.rows;
    d.columns = c.columns;
    EXPECT_EQ(d.lowExpectedWarning(), c.warning) << c.low << " of " << c.rows * c.columns;
  }
  // Expected counts 2.5 each: all four cells are low.
  EXPECT_EQ(tableDependence({{5, 0}, {0, 5}}).lowExpectedCells, 4);
  EXPECT_EQ(tableDependence({{50, 10}, {10, 50}}).lowExpectedCells, 0);
}

TEST(DependenceRanks, TiesShareTheirAverageRank) {
  EXPECT_EQ(averageRanks({3, 1, 4, 1, 5, 9, 2, 6, 5}),
            (std::vector<double>{4, 1.5, 5, 1.5, 6.5, 9, 3, 8, 6.5}));
  EXPECT_EQ(averageRanks({7, 7, 7}), (std::vector<double>{2, 2, 2}));
}

// Kendall's tau-b by merging agrees with counting every pair, ties included.
TEST(DependenceKendall, MergeCountEqualsPairByPairCount) {
  std::mt19937 random(16);
  std::uniform_int_distribution<int> value(0, 40);
  for (int n : {3, 4, 17, 128, 129, 600}) {
    std::vector<double> x(n), y(n);
    for (int k = 0; k < n; ++k) {
      x[k] = value(random);
      y[k] = (k % 3 == 0) ? x[k] : value(random);
    }
    long long concordant = 0, discordant = 0, tiedX = 0, tiedY = 0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const double s = (x[i] - x[j]) * (y[i] - y[j]);
        concordant += s > 0;
        discordant += s < 0;
        tiedX += x[i] == x[j];
        tiedY += y[i] == y[j];
      }
    const double pairs = n * (n - 1) / 2.0;
    const double tau = (concordant - discordant) / std::sqrt((pairs - tiedX) * (pairs - tiedY));
    EXPECT_NEAR(rawDependence(x, y).kendallTauB, tau, 1e-14) << n;
  }
}

TEST(BinRules, NamesAndTheProgramsN) {
  const char* names[] = {"sturges", "rice", "sqrt", "scott", "fd", "doane", "auto"};
  for (size_t k = 0; k < kBinRules.size(); ++k) EXPECT_STREQ(binRuleName(kBinRules[k]), names[k]);
  EXPECT_EQ(intervalCountFor(1), 4);
  EXPECT_EQ(intervalCountFor(4), 4);
  EXPECT_EQ(intervalCountFor(37), 37);
  EXPECT_EQ(intervalCountFor(150), 150);
  EXPECT_EQ(intervalCountFor(1e6), 150);
  EXPECT_TRUE(std::isnan(intervalCountFor(kNaN)));
  // No interquartile range: Freedman-Diaconis gives one bin, "auto" Sturges.
  const std::vector<double> spike = {0, 5, 5, 5, 5, 5, 5, 5, 5, 10};
  EXPECT_EQ(binCount(BinRule::Fd, spike), 1);
  EXPECT_EQ(binCount(BinRule::Auto, spike), binCount(BinRule::Sturges, spike));
  EXPECT_EQ(binCount(BinRule::Sturges, spike), 5);  // ceil(log2(10) + 1)
  (void)kInf;
}

}  // namespace
