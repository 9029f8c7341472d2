// The Monte Carlo p-value of chi-squared against R's chisq.test(simulate.p.value
// = TRUE) (rank_tests_reference.h), its seed, progress and refusals, and the
// random tables under it: their margins and their law.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/rank_tests_reference.h"
#include "correlation/dependence.h"
#include "correlation/monte_carlo.h"

namespace {

using namespace varnix;
using Table = std::vector<std::vector<double>>;

// Each way of drawing tables is held to the same laws.
struct Drawing {
  const char* name;
  TableDrawing drawing;
};
const Drawing kDrawings[] = {{"by cells", TableDrawing::ByCells},
                             {"by shuffling", TableDrawing::ByShuffling}};

// R's p-value and ours are two estimates from 10000 tables each: they differ
// by less than 4 standard errors of their difference.
TEST(MonteCarloChi2AgainstR, WithinFourStandardErrorsOfRsSimulatedPValue) {
  for (const rank_tests_reference::MonteCarloCase& c : rank_tests_reference::kMonteCarloCases)
    for (const Drawing& d : kDrawings) {
      SCOPED_TRACE(std::string(c.name) + ", " + d.name);
      const MonteCarloChi2 m = chi2MonteCarlo(c.counts, 10000, kMonteCarloSeed, {}, d.drawing);
      EXPECT_EQ(m.tables, 10000);
      EXPECT_FALSE(m.stopped);
      EXPECT_DOUBLE_EQ(m.standardError, std::sqrt(m.p * (1 - m.p) / 10000));
      const double rError = std::sqrt(c.p * (1 - c.p) / 10000);
      EXPECT_LE(std::fabs(m.p - c.p), 4 * std::hypot(m.standardError, rError))
          << m.p << " against R's " << c.p;
    }
}

TEST(MonteCarloChi2, TheSameSeedRepeatsTheNumberAndAnotherSeedDrawsAnew) {
  const Table& skewed = rank_tests_reference::kMonteCarloCases[3].counts;
  const MonteCarloChi2 first = chi2MonteCarlo(skewed), again = chi2MonteCarlo(skewed);
  EXPECT_EQ(first.p, again.p);
  EXPECT_EQ(first.standardError, again.standardError);
  const MonteCarloChi2 other = chi2MonteCarlo(skewed, 10000, kMonteCarloSeed + 1);
  EXPECT_NE(other.p, first.p);
  EXPECT_LE(std::fabs(other.p - first.p), 4 * std::hypot(first.standardError, other.standardError));
}

// As for the chi-squared test, empty rows and columns are left out; what
// leaves fewer than two of either, or is no table of whole counts, has no p.
TEST(MonteCarloChi2, EmptyRowsAndColumnsAreLeftOutAndNoTablesAreRefused) {
  const MonteCarloChi2 compact = chi2MonteCarlo({{5, 1, 2}, {2, 7, 1}});
  const MonteCarloChi2 sparse =
      chi2MonteCarlo({{0, 0, 0, 0, 0}, {5, 0, 1, 2, 0}, {0, 0, 0, 0, 0}, {2, 0, 7, 1, 0}});
  EXPECT_EQ(sparse.p, compact.p);
  EXPECT_EQ(sparse.tables, 10000);
  struct Refused {
    const char* name;
    Table counts;
    int tables;
  };
  const Refused refused[] = {
      {"one row left", {{3, 0, 2}, {0, 0, 0}}, 10000},
      {"one column left", {{0, 4}, {0, 1}}, 10000},
      {"nothing", {}, 10000},
      {"a count not whole", {{1.5, 2}, {3, 4}}, 10000},
      {"a negative count", {{-1, 2}, {3, 4}}, 10000},
      {"rows of different length", {{1, 2}, {3}}, 10000},
      {"no tables", {{5, 1}, {2, 7}}, 0},
  };
  for (const Refused& c : refused) {
    const MonteCarloChi2 m = chi2MonteCarlo(c.counts, c.tables);
    EXPECT_TRUE(std::isnan(m.p)) << c.name;
    EXPECT_TRUE(std::isnan(m.standardError)) << c.name;
    EXPECT_EQ(m.tables, 0) << c.name;
  }
}

// The callback hears of every few hundred tables, in order, and last of all
// of them; returning false stops the run, which then says so and gives the
// p-value of the tables drawn.
TEST(MonteCarloChi2, ProgressIsReportedAndCanStopTheRun) {
  const Table table = {{4, 0, 1}, {0, 3, 0}, {1, 1, 5}};
  std::vector<int> reported;
  const MonteCarloChi2 whole =
      chi2MonteCarlo(table, 10000, kMonteCarloSeed, [&](int done, int total) {
        EXPECT_EQ(total, 10000);
        reported.push_back(done);
        return true;
      });
  ASSERT_FALSE(reported.empty());
  for (size_t k = 1; k < reported.size(); ++k) EXPECT_LT(reported[k - 1], reported[k]);
  EXPECT_EQ(reported.back(), 10000);
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(whole.p, chi2MonteCarlo(table).p) << "the callback changes nothing drawn";

  int calls = 0;
  const MonteCarloChi2 stopped = chi2MonteCarlo(table, 10000, kMonteCarloSeed, [&](int, int) {
    ++calls;
    return false;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_GT(stopped.tables, 0);
  EXPECT_LT(stopped.tables, 10000);
  EXPECT_GE(stopped.p, 1.0 / (stopped.tables + 1));
  EXPECT_LE(stopped.p, 1.0);
  EXPECT_DOUBLE_EQ(stopped.standardError, std::sqrt(stopped.p * (1 - stopped.p) / stopped.tables));
}

// The model's histograms at the N they were computed for, also once another
// N is set; a model never computed has none.
TEST(MonteCarloChi2, OfAModelUsesTheHistogramsLastComputed) {
  const coretest::Pairs pairs = {{1, 2}, {2, 1}, {2, 3}, {3, 3}, {3, 5}, {3, 4},
                                 {4, 4}, {5, 6}, {5, 5}, {6, 8}, {7, 7}, {7, 7}};
  const auto model = coretest::computed(pairs, 5);
  ASSERT_TRUE(model);
  const MonteCarloChi2 computed = chi2MonteCarloOf(*model);
  EXPECT_EQ(computed.tables, 10000);
  Table counts(5, std::vector<double>(5, 0.0));
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) counts[i - 1][j - 1] = model->GlobHist[(i - 1) * 5 + j][3];
  EXPECT_EQ(computed.p, chi2MonteCarlo(counts).p);
  setIntervalCount(*model, 9);
  EXPECT_EQ(chi2MonteCarloOf(*model).p, computed.p);

  const auto never = std::make_unique<DataModel>();
  EXPECT_TRUE(std::isnan(chi2MonteCarloOf(*never).p));
}

// Row and column sums of every table drawn are the margins, for tables whose
// cells are decided by their bounds, searched from 0, and searched from a
// large mean.
TEST(RandomTables, EveryTableHasTheMargins) {
  struct Margins {
    std::vector<int> rows, columns;
  };
  const Margins shapes[] = {
      {{3, 5}, {4, 4}},         {{1, 1, 1, 1, 1}, {2, 3}},     {{10, 2, 1}, {1, 1, 1, 1, 9}},
      {{200, 200}, {150, 250}}, {{40, 1, 30, 2}, {50, 20, 3}},
  };
  for (const Drawing& d : kDrawings)
    for (const Margins& m : shapes) {
      SCOPED_TRACE(d.name);
      RandomTables tables(m.rows, m.columns, d.drawing);
      Uniforms uniforms(7);
      std::vector<int> cells;
      for (int k = 0; k < 200; ++k) {
        tables.draw(uniforms, cells);
        const int columns = static_cast<int>(m.columns.size());
        for (size_t i = 0; i < m.rows.size(); ++i) {
          int sum = 0;
          for (int j = 0; j < columns; ++j) {
            ASSERT_GE(cells[i * columns + j], 0);
            sum += cells[i * columns + j];
          }
          ASSERT_EQ(sum, m.rows[i]) << "row " << i;
        }
        for (int j = 0; j < columns; ++j) {
          int sum = 0;
          for (size_t i = 0; i < m.rows.size(); ++i) sum += cells[i * columns + j];
          ASSERT_EQ(sum, m.columns[j]) << "column " << j;
        }
      }
    }
}

// Under independence a cell of a table with fixed margins is hypergeometric:
// the frequencies of the corner of a small table match its probabilities,
// and a corner with a large mean its mean and variance.
TEST(RandomTables, TheCellsFollowTheirHypergeometricLaw) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.name);
    // Rows 3 and 5, columns 4 and 4: Pr[corner = k] = C(4, k) C(4, 3 - k) / C(8, 3).
    const double small[] = {4 / 56.0, 24 / 56.0, 24 / 56.0, 4 / 56.0};
    RandomTables smallTables({3, 5}, {4, 4}, d.drawing);
    Uniforms uniforms(11);
    std::vector<int> cells;
    const int draws = 40000;
    std::vector<int> seen(4, 0);
    for (int k = 0; k < draws; ++k) {
      smallTables.draw(uniforms, cells);
      ++seen[cells[0]];
    }
    for (int k = 0; k < 4; ++k) {
      const double expected = draws * small[k];
      EXPECT_NEAR(seen[k], expected, 5 * std::sqrt(expected * (1 - small[k]))) << "corner " << k;
    }

    // Rows 200 and 200, columns 150 and 250: mean 75, variance
    // 200 * 150/400 * 250/400 * 200/399.
    RandomTables largeTables({200, 200}, {150, 250}, d.drawing);
    double sum = 0, squares = 0;
    for (int k = 0; k < draws; ++k) {
      largeTables.draw(uniforms, cells);
      sum += cells[0];
      squares += static_cast<double>(cells[0]) * cells[0];
    }
    const double mean = sum / draws, variance = squares / draws - mean * mean;
    const double expectedVariance = 200 * 150 / 400.0 * 250 / 400.0 * 200 / 399.0;
    EXPECT_NEAR(mean, 75, 5 * std::sqrt(expectedVariance / draws));
    EXPECT_NEAR(variance / expectedVariance, 1, 0.05);
  }
}

// A table drawn is summed as the observed table is, bit for bit, so that
// drawing the observed table itself counts; and the statistic is Pearson's.
TEST(RandomTables, TheStatisticOfATableDrawnIsThatOfTheSameTableObserved) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.name);
    RandomTables tables({12, 4, 3, 2}, {7, 4, 3, 2, 2, 1, 1, 1}, d.drawing);
    std::vector<int> cells;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      Uniforms forTable(seed), forStatistic(seed);
      tables.draw(forTable, cells);
      const double drawn = tables.drawChi2(forStatistic);
      EXPECT_EQ(tables.chi2Of(cells), drawn) << "seed " << seed;
      Table counts(4, std::vector<double>(8, 0.0));
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j) counts[i][j] = cells[i * 8 + j];
      EXPECT_NEAR(drawn, tableDependence(counts).chi2, 1e-12 * drawn) << "seed " << seed;
    }
  }
}

// Many pairs in few cells are drawn by cells, few pairs in many cells by
// shuffling, and an explicit choice is kept.
TEST(RandomTables, TheCheaperDrawingFollowsTheShape) {
  const std::vector<int> ones(100, 1);
  EXPECT_EQ(RandomTables({400, 600}, {500, 500}).drawing(), TableDrawing::ByCells);
  EXPECT_EQ(RandomTables(ones, ones).drawing(), TableDrawing::ByShuffling);
  EXPECT_EQ(RandomTables(ones, ones, TableDrawing::ByCells).drawing(), TableDrawing::ByCells);
}

}  // namespace
