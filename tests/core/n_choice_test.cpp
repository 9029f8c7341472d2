// The choice of N against NumPy and SciPy (their numbers are in
// n_choice_reference.h, made by n_choice_reference.py), each row against the
// Dependence page at that N, and the sparse table against the full one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "correlation/dependence.h"
#include "correlation/n_choice.h"
#include "data/histogram.h"

namespace {

using namespace varnix;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ReferenceCase {
  const char* name;
  const char* file;  // an example file, or nullptr for the pairs below
  coretest::Pairs pairs;
  int suggestedByCv;
  int suggestedByKnuth;
  int poorApproximationFrom;
  // N, occupied, cv_risk, knuth_log_posterior, chi2, chi2_dof, chi2_p, g, g_p,
  // cramers_v, mutual_information, normalized_mutual_information, low_expected_cells
  std::vector<std::array<double, 13>> rows;
};

}  // namespace

#include "core/n_choice_reference.h"

namespace {

void expectClose(double actual, double expected, const char* what) {
  coretest::expectNear(actual, expected, what, 1e-12);
}

void expectP(double actual, double expected, const char* what) {
  coretest::expectNear(actual, expected, what, 1e-300);
}

void expectSameNumber(double actual, double expected, const char* what) {
  EXPECT_TRUE(std::memcmp(&actual, &expected, sizeof actual) == 0)
      << what << ": " << actual << " expected " << expected;
}

std::unique_ptr<DataModel> loaded(const char* file, const coretest::Pairs& pairs, int N) {
  if (!file) return coretest::computed(pairs, N);
  const RawDataResult read = readRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/") + file);
  if (!read.data) return nullptr;
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *read.data, N);
  RUN(*model);
  return model;
}

TEST(NChoiceAgainstSciPy, EveryRowAndTheSuggestedN) {
  for (const ReferenceCase& c : n_choice_reference::kCases) {
    SCOPED_TRACE(c.name);
    const auto model = loaded(c.file, c.pairs, 32);
    ASSERT_TRUE(model);
    const NChoice choice = nChoice(*model);
    ASSERT_EQ(choice.rows.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const NChoiceRow& row = choice.rows[k];
      const std::array<double, 13>& expected = c.rows[k];
      SCOPED_TRACE(testing::Message() << "N = " << expected[0]);
      EXPECT_EQ(row.N, expected[0]);
      EXPECT_EQ(row.table.N, expected[0]);
      EXPECT_EQ(row.occupied, expected[1]);
      expectClose(row.cvRisk, expected[2], "cv_risk");
      expectClose(row.knuthLogPosterior, expected[3], "knuth_log_posterior");
      expectClose(row.table.chi2, expected[4], "chi2");
      expectSameNumber(row.table.chi2Dof, expected[5], "chi2_dof");
      expectP(row.table.chi2P, expected[6], "chi2_p");
      expectClose(row.table.g, expected[7], "g");
      expectP(row.table.gP, expected[8], "g_p");
      expectClose(row.table.cramersV, expected[9], "cramers_v");
      expectClose(row.table.mutualInformation, expected[10], "mutual_information");
      expectClose(row.table.normalizedMutualInformation, expected[11],
                  "normalized_mutual_information");
      expectSameNumber(row.table.lowExpectedCells, expected[12], "low_expected_cells");
    }
    EXPECT_EQ(choice.suggestedByCv, c.suggestedByCv);
    EXPECT_EQ(choice.suggestedByKnuth, c.suggestedByKnuth);
    EXPECT_EQ(choice.poorApproximationFrom, c.poorApproximationFrom);
  }
}

// What the samples were made to show: an even density wants the fewest
// classes, narrow clusters the most.
TEST(NChoiceAgainstSciPy, TheCriteriaFollowTheShapeOfTheSample) {
  for (const ReferenceCase& c : n_choice_reference::kCases) {
    const bool uniform = c.name == std::string("uniform");
    if (!uniform && c.name != std::string("clustered")) continue;
    SCOPED_TRACE(c.name);
    const NChoice choice = nChoice(*loaded(c.file, c.pairs, 32));
    if (uniform) {
      EXPECT_LE(choice.suggestedByCv, 6);
      EXPECT_LE(choice.suggestedByKnuth, 6);
    } else {
      EXPECT_GE(choice.suggestedByCv, 100);
      EXPECT_GE(choice.suggestedByKnuth, 100);
    }
  }
}

void expectSameTable(const TableDependence& actual, const TableDependence& expected) {
  EXPECT_EQ(actual.N, expected.N);
  EXPECT_EQ(actual.rows, expected.rows);
  EXPECT_EQ(actual.columns, expected.columns);
  expectSameNumber(actual.chi2, expected.chi2, "chi2");
  expectSameNumber(actual.chi2Dof, expected.chi2Dof, "chi2 dof");
  expectSameNumber(actual.chi2P, expected.chi2P, "chi2 p");
  expectSameNumber(actual.g, expected.g, "G");
  expectSameNumber(actual.gP, expected.gP, "G p");
  expectSameNumber(actual.cramersV, expected.cramersV, "Cramer's V");
  expectSameNumber(actual.cramersVCorrected, expected.cramersVCorrected, "corrected V");
  expectSameNumber(actual.mutualInformation, expected.mutualInformation, "MI");
  expectSameNumber(actual.normalizedMutualInformation, expected.normalizedMutualInformation, "NMI");
  expectSameNumber(actual.lowExpectedCells, expected.lowExpectedCells, "low expected cells");
}

// The row of an N is what the Dependence page shows once the histograms are
// computed at that N: the classes are the histograms' classes, bounds included.
TEST(NChoice, EachRowIsTheDependencePageAtItsN) {
  for (const ReferenceCase& c : n_choice_reference::kCases) {
    SCOPED_TRACE(c.name);
    const auto model = loaded(c.file, c.pairs, 32);
    ASSERT_TRUE(model);
    const NChoice choice = nChoice(*model);
    EXPECT_EQ(model->TridaN, 32) << "the model's N stays";
    for (int N : {4, 5, 9, 10, 31, 32, 64, 77, 128, 149, 150}) {
      SCOPED_TRACE(testing::Message() << "N = " << N);
      setIntervalCount(*model, N);
      RUN(*model);
      const NChoiceRow& row = choice.rows[static_cast<size_t>(N - 4)];
      EXPECT_EQ(row.occupied, model->DvojHistRadku);
      expectSameTable(row.table, dependenceOf(*model).table);
    }
  }
}

// Sparse tables of every shape against the full table, bit for bit: empty
// rows and columns, a single row or column, nothing at all, one full cell.
TEST(NChoice, TheSparseTableGivesTheFullTablesNumbers) {
  std::mt19937 rng(24);
  for (int round = 0; round < 200; ++round) {
    const int N = 4 + static_cast<int>(rng() % 40);
    const int kind = round % 5;
    std::vector<std::vector<double>> full(static_cast<size_t>(N), std::vector<double>(N, 0.0));
    const int pairs = kind == 4 ? 0 : 1 + static_cast<int>(rng() % 300);
    for (int k = 0; k < pairs; ++k) {
      int i = static_cast<int>(rng() % N), j = static_cast<int>(rng() % N);
      if (kind == 1) i = 2;                   // one row
      if (kind == 2) j = (i * 7) % 3;         // three columns at most
      if (kind == 3 && k % 2) i = j = N - 1;  // a heavy cell in the corner
      full[static_cast<size_t>(i)][static_cast<size_t>(j)] += 1;
    }
    int rowSums[kMaxTridaN + 1] = {}, columnSums[kMaxTridaN + 1] = {};
    std::vector<CellCount> cells;
    for (int i = 1; i <= N; ++i) {
      for (int j = 1; j <= N; ++j) {
        const int count =
            static_cast<int>(full[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)]);
        rowSums[i] += count;
        columnSums[j] += count;
        if (count > 0) cells.push_back({i, j, count});
      }
    }
    SCOPED_TRACE(testing::Message() << "round " << round << ", N = " << N);
    expectSameTable(tableDependenceOfCells(N, rowSums, columnSums, cells), tableDependence(full));
  }
}

}  // namespace
