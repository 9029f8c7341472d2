// The joint map's data: residuals, empty cells, colour scales, ticks and the
// hover texts, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core_fixture.h"
#include "data/joint_map_data.h"
#include "data/raw_data_reader.h"

namespace {

using namespace varnix;

// 3 x 3 counts, row i = 2 and column j = 2 empty; n = 8, both marginals
// (3/8, 0, 5/8).
const std::vector<double> kHoles = {2, 0, 1,  //
                                    0, 0, 0,  //
                                    1, 0, 4};

// 10 x 10 cells of 10 pairs but cell (1, 1), which is empty: its residual is
// -2.86, the rest of row and column 1 +0.30, the other 81 cells -0.03.
std::vector<double> oneMissingCell() {
  std::vector<double> counts(100, 10);
  counts[0] = 0;
  return counts;
}

// 10 x 10 cells of 10 pairs, cell (1, 1) with 210 (residual 15.6).
std::vector<double> oneOutlier() {
  std::vector<double> counts(100, 10);
  counts[0] = 210;
  return counts;
}

struct ResidualCase {
  const char* name;
  int i, j;
  bool empty;
  double expected;  // n p1(i) p2(j)
  double residual;  // (observed - expected) / sqrt(expected)
};

TEST(JointMapResiduals, KnownTableWithAnEmptyRowAndColumn) {
  const JointMapData d = jointMapFromCounts(kHoles, 3, MapContent::Dependence);
  EXPECT_EQ(d.pairs, 8);
  const ResidualCase cases[] = {
      {"more than independence", 1, 1, false, 1.125, 0.875 / std::sqrt(1.125)},
      {"fewer than independence", 1, 3, false, 1.875, -0.875 / std::sqrt(1.875)},
      {"the largest cell", 3, 3, false, 3.125, 0.875 / std::sqrt(3.125)},
      {"empty row", 2, 1, true, 0, 0},
      {"empty column", 3, 2, true, 0, 0},
      {"empty row and column", 2, 2, true, 0, 0},
  };
  for (const ResidualCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.empty[d.cell(c.i, c.j)] != 0, c.empty);
    EXPECT_NEAR(d.expected(c.i, c.j), c.expected, 1e-12);
    EXPECT_NEAR(d.value[d.cell(c.i, c.j)], c.residual, 1e-12);
  }
  // Observed minus expected adds up to zero over the defined cells.
  double sum = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      if (!d.empty[d.cell(i, j)]) sum += d.value[d.cell(i, j)] * std::sqrt(d.expected(i, j));
  EXPECT_NEAR(sum, 0, 1e-12);
  EXPECT_NEAR(d.maxMagnitude, 0.875 / std::sqrt(1.125), 1e-12);
}

TEST(JointMapResiduals, EmptyCellsOfEachContent) {
  const JointMapData dependent = jointMapFromCounts(kHoles, 3, MapContent::Dependent);
  const JointMapData independent = jointMapFromCounts(kHoles, 3, MapContent::Independent);
  // Dependent: a cell without pairs is empty even when its classes hold some.
  EXPECT_TRUE(dependent.empty[dependent.cell(3, 2)]);
  EXPECT_TRUE(dependent.empty[dependent.cell(2, 2)]);
  EXPECT_FALSE(dependent.empty[dependent.cell(1, 3)]);
  EXPECT_DOUBLE_EQ(dependent.value[dependent.cell(3, 3)], 0.5);
  EXPECT_DOUBLE_EQ(dependent.maxValue, 0.5);
  EXPECT_DOUBLE_EQ(dependent.minPositive, 0.125);
  // Independent: empty exactly where a class is empty.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(independent.empty[independent.cell(i, j)] != 0, i == 2 || j == 2) << i << j;
  EXPECT_DOUBLE_EQ(independent.value[independent.cell(1, 3)], 3.0 / 8 * 5.0 / 8);
  EXPECT_EQ(dependent.count1, (std::vector<double>{3, 0, 5}));
  EXPECT_EQ(dependent.count2, (std::vector<double>{3, 0, 5}));
}

TEST(JointMapResiduals, ProductTableGivesZeroResiduals) {
  // Counts that are exactly the product of their marginals (a_i * b_j).
  const double a[] = {1, 2, 3, 4}, b[] = {2, 1, 0, 3};
  std::vector<double> counts;
  for (double x : a)
    for (double y : b) counts.push_back(x * y);
  const JointMapData d = jointMapFromCounts(counts, 4, MapContent::Dependence);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(d.empty[d.cell(i, j)] != 0, j == 3);
      EXPECT_NEAR(d.value[d.cell(i, j)], 0, 1e-12);
    }
}

TEST(JointMapResiduals, OneOutlierDoesNotSetTheColourRange) {
  // 10 x 10 cells of 10 pairs, cell (1, 1) with 210: its residual is 15.6, the
  // rest of row and column 1 -3, the other 81 cells 0.58.
  const JointMapData d = jointMapFromCounts(oneOutlier(), 10, MapContent::Dependence);
  EXPECT_NEAR(d.value[d.cell(1, 1)], 135 / std::sqrt(75.0), 1e-12);
  EXPECT_NEAR(d.value[d.cell(1, 2)], -3, 1e-12);
  EXPECT_NEAR(d.maxMagnitude, 135 / std::sqrt(75.0), 1e-12);
  EXPECT_NEAR(d.robustMagnitude, 3, 1e-12);
  const ColourScale s = colourScaleFor(d, false);
  EXPECT_NEAR(s.high, 3, 1e-12);
  EXPECT_EQ(s.colour(d.value[d.cell(1, 1)]), redBlue(1));
  EXPECT_EQ(s.colour(-3), redBlue(0));
}

// The residual map of an example file at N classes.
JointMapData exampleResiduals(const char* file, int N) {
  const RawDataResult read = readRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/") + file);
  EXPECT_TRUE(read.data) << file;
  if (!read.data) return {};
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *read.data, N);
  RUN(*model);
  return jointMapData(*model, MapContent::Dependence);
}

// The mean squared residual is chi-square over the cells: about (N-1)^2 / N^2
// for an independent sample, far above 1 for a dependent one.
double meanSquaredResidual(const char* file, int N) {
  const JointMapData d = exampleResiduals(file, N);
  double sum = 0;
  int cells = 0;
  for (std::size_t c = 0; c < d.value.size(); ++c)
    if (!d.empty[c]) sum += d.value[c] * d.value[c], ++cells;
  return cells ? sum / cells : 0;
}

TEST(JointMapResiduals, IndependentSampleStaysNearZero) {
  EXPECT_LT(meanSquaredResidual("independent.txt", 4), 2.0);
  EXPECT_LT(meanSquaredResidual("independent.txt", 10), 2.0);
  EXPECT_GT(meanSquaredResidual("strongly_dependent.txt", 10), 20.0);
}

// 3 x 3 counts whose marginals are (4, 1, 1) / 6: only cell (1, 1) expects
// at least one pair (8 / 3); the others expect 2 / 3 or 1 / 6.
const std::vector<double> kOneDenseCell = {4, 0, 0,  //
                                           0, 1, 0,  //
                                           0, 0, 1};

TEST(JointMapResiduals, CellsExpectingFewerThanOnePairAreMarked) {
  const JointMapData d = jointMapFromCounts(kOneDenseCell, 3, MapContent::Dependence);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(d.lowExpectation[d.cell(i, j)] != 0, i != 1 || j != 1) << i << "," << j;
  EXPECT_EQ(d.occupiedCells, 3);
  EXPECT_EQ(d.occupiedWithLowExpectation, 2);
  // Empty classes expect nothing: their cells are empty, not low.
  const JointMapData holes = jointMapFromCounts(kHoles, 3, MapContent::Dependence);
  EXPECT_TRUE(holes.empty[holes.cell(2, 1)]);
  EXPECT_FALSE(holes.lowExpectation[holes.cell(2, 1)]);
  // Only the residual map has them.
  const JointMapData dependent = jointMapFromCounts(kOneDenseCell, 3, MapContent::Dependent);
  EXPECT_EQ(std::count(dependent.lowExpectation.begin(), dependent.lowExpectation.end(), 1), 0);
}

TEST(JointMapResiduals, TooFineWhenMostOccupiedCellsExpectFewerThanOnePair) {
  struct Case {
    const char* name;
    std::vector<double> counts;
    MapContent content;
    bool tooFine;
  };
  const Case cases[] = {
      {"two of three occupied cells low", kOneDenseCell, MapContent::Dependence, true},
      {"one of two, not most", {4, 0, 0, 0, 1, 0, 0, 0, 0}, MapContent::Dependence, false},
      {"every occupied cell expects more than one", kHoles, MapContent::Dependence, false},
      {"no pairs at all", std::vector<double>(9, 0), MapContent::Dependence, false},
      {"probabilities are never too fine", kOneDenseCell, MapContent::Dependent, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tooFineForResiduals(jointMapFromCounts(c.counts, 3, c.content)), c.tooFine) << c.name;
  // 3000 strongly dependent pairs: fine at N = 10, too fine at N = 150,
  // where a cell expects about 0.05 pairs and one pair gives a residual near 55.
  EXPECT_FALSE(tooFineForResiduals(exampleResiduals("strongly_dependent.txt", 10)));
  const JointMapData fine = exampleResiduals("strongly_dependent.txt", 150);
  EXPECT_TRUE(tooFineForResiduals(fine));
  EXPECT_GT(fine.maxMagnitude, 50);
  EXPECT_NE(tooFineText(false), tooFineText(true));
}

TEST(JointMapScales, ColourMapsKeepTheirAnchorsAndOrder) {
  EXPECT_EQ(viridis(0), (Rgb{0x44, 0x01, 0x54}));
  EXPECT_EQ(viridis(1), (Rgb{0xFD, 0xE7, 0x25}));
  EXPECT_EQ(viridis(0.5), (Rgb{0x21, 0x90, 0x8C}));
  EXPECT_EQ(viridis(-3), viridis(0));
  EXPECT_EQ(redBlue(0.5), (Rgb{0xF7, 0xF7, 0xF7}));
  EXPECT_EQ(redBlue(0), (Rgb{0x05, 0x30, 0x61}));
  EXPECT_EQ(redBlue(1), (Rgb{0x67, 0x00, 0x1F}));
  // Viridis gets brighter all the way; the diverging map is brightest at zero.
  for (int k = 1; k <= 100; ++k)
    EXPECT_GT(luminance(viridis(k / 100.0)), luminance(viridis((k - 1) / 100.0))) << k;
  for (int k = 0; k <= 100; ++k) {
    if (k == 50) continue;
    EXPECT_LT(luminance(redBlue(k / 100.0)), luminance(redBlue(0.5))) << k;
  }
  // An empty cell is told apart from the lowest values of both maps.
  EXPECT_NE(kEmptyCellColour, viridis(0));
  EXPECT_GT(luminance(kEmptyCellColour), 4 * luminance(viridis(0)));
  EXPECT_LT(luminance(kEmptyCellColour), 0.75 * luminance(redBlue(0.5)));
}

TEST(JointMapScales, LinearLogarithmicAndDiverging) {
  const JointMapData probabilities = jointMapFromCounts(kHoles, 3, MapContent::Dependent);
  const ColourScale linear = colourScaleFor(probabilities, false);
  EXPECT_FALSE(linear.diverging);
  EXPECT_EQ(linear.low, 0);
  EXPECT_EQ(linear.high, 0.5);
  EXPECT_DOUBLE_EQ(linear.position(0.25), 0.5);
  EXPECT_EQ(linear.colour(0.5), viridis(1));

  const ColourScale log = colourScaleFor(probabilities, true);
  EXPECT_TRUE(log.logarithmic);
  EXPECT_EQ(log.low, 0.125);
  EXPECT_EQ(log.high, 0.5);
  EXPECT_DOUBLE_EQ(log.position(0.25), 0.5);  // halfway between 1/8 and 1/2
  EXPECT_EQ(log.position(0.125), 0);

  const ColourScale residuals =
      colourScaleFor(jointMapFromCounts(kHoles, 3, MapContent::Dependence), true);
  EXPECT_TRUE(residuals.diverging);
  EXPECT_FALSE(residuals.logarithmic);
  EXPECT_EQ(residuals.low, -residuals.high);
  EXPECT_EQ(residuals.high, 1.0);  // at least one either way
  EXPECT_EQ(residuals.colour(0), redBlue(0.5));
  EXPECT_EQ(residuals.colour(5), redBlue(1));
  EXPECT_EQ(residuals.colour(-5), redBlue(0));
}

TEST(JointMapScales, ResidualScaleEndsAndTheCutNote) {
  struct Case {
    const char* name;
    std::vector<double> counts;
    int N;
    const char16_t* low;
    const char16_t* high;
    const char16_t* cutNote;  // English
  };
  const Case cases[] = {
      {"no cell beyond the scale", kHoles, 3, u"-1.0", u"1.0", u""},
      {"one large residual above", oneOutlier(), 10, u"-3.0", u"≥ 3.0",
       u"Scale cut at ±3.0 (holds 99 % of cells); largest |residual| 15.6"},
      {"one below", oneMissingCell(), 10, u"≤ -1.0", u"1.0",
       u"Scale cut at ±1.0 (holds 99 % of cells); largest |residual| 2.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JointMapData d = jointMapFromCounts(c.counts, c.N, MapContent::Dependence);
    const ColourScale s = colourScaleFor(d, false);
    const std::vector<Tick> ends = s.endTicks();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].value, s.low);
    EXPECT_EQ(ends[1].value, s.high);
    EXPECT_EQ(ends[0].text, QString::fromUtf16(c.low));
    EXPECT_EQ(ends[1].text, QString::fromUtf16(c.high));
    EXPECT_EQ(scaleCutText(d, s, false), QString::fromUtf16(c.cutNote));
  }
  // 3000 strongly dependent pairs at N = 150: 98 % of the cells within
  // +-4.4, the largest residual 54.8.
  const JointMapData fine = exampleResiduals("strongly_dependent.txt", 150);
  const ColourScale s = colourScaleFor(fine, false);
  EXPECT_EQ(
      scaleCutText(fine, s, false),
      QString::fromUtf16(u"Scale cut at ±4.4 (holds 98 % of cells); largest |residual| 54.8"));
  EXPECT_EQ(scaleCutText(fine, s, true),
            QString::fromUtf16(
                u"Stupnice oříznuta na ±4.4 (pokrývá 98 % buněk); největší |reziduum| 54.8"));
  // Probability scales end at their lowest and highest value: nothing to say.
  EXPECT_TRUE(colourScaleFor(jointMapFromCounts(oneOutlier(), 10, MapContent::Dependent), false)
                  .endTicks()
                  .empty());
}

QStringList texts(const std::vector<Tick>& ticks) {
  QStringList list;
  for (const Tick& t : ticks) list << t.text;
  return list;
}

TEST(JointMapScales, RoundTicks) {
  struct Case {
    double low, high;
    int count;
    QStringList expected;
  };
  const Case cases[] = {
      {0, 1, 5, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {-12.5, -0.75, 5, {"-12", "-10", "-8", "-6", "-4", "-2"}},
      {0, 8, 4, {"0", "2", "4", "6", "8"}},
      {0.00013, 0.0011, 4, {"0.0002", "0.0004", "0.0006", "0.0008", "0.0010"}},
      {-3.2, 3.2, 6, {"-3", "-2", "-1", "0", "1", "2", "3"}},
      {5, 5, 4, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts(roundTicks(c.low, c.high, c.count)), c.expected) << c.low << " " << c.high;

  ColourScale log;
  log.logarithmic = true;
  log.low = 0.0001;
  log.high = 0.05;
  EXPECT_EQ(texts(log.ticks(5)), (QStringList{"0.0001", "0.001", "0.01"}));
  log.low = 0.02;
  log.high = 0.09;
  EXPECT_EQ(texts(log.ticks(5)), (QStringList{"0.02", "0.05"}));
}

// Three pairs over [0, 8] x [0, 4] with N = 4: cells (1, 1), (2, 4), (4, 4).
TEST(JointMapHover, KnownCellInBothLanguages) {
  auto model = coretest::computed({{0, 0}, {8, 4}, {2, 3}}, 4);
  ASSERT_TRUE(model);
  const JointMapData dependent = jointMapData(*model, MapContent::Dependent);
  EXPECT_EQ(jointMapHoverText(dependent, 2, 4, false),
            "Class (i, j): (2, 4)\nX: 2 .. 4\nY: 3 .. 4\nCount: 1\nProbability: 0.333333");
  EXPECT_EQ(jointMapHoverText(dependent, 2, 4, true),
            QString::fromUtf16(u"Třída (i, j): (2, 4)\nX: 2 .. 4\nY: 3 .. 4\nPočet: 1\n"
                               u"Pravděpodobnost: 0.333333"));
  // The independent view: the table's product count n1 n2 and the expected
  // count n p1 p2 = 3 / 9.
  const JointMapData independent = jointMapData(*model, MapContent::Independent);
  EXPECT_EQ(jointMapHoverText(independent, 4, 1, false),
            QString::fromUtf16(u"Class (i, j): (4, 1)\nX: 6 .. 8\nY: 0 .. 1\n"
                               u"Count (n₁·n₂): 1\nProbability: 0.111111\n"
                               u"Expected count (n·p₁·p₂): 0.333"));
  EXPECT_TRUE(jointMapHoverText(independent, 4, 1, true)
                  .endsWith(QString::fromUtf16(u"\nOčekávaný počet (n·p₁·p₂): 0.333")));
  const JointMapData dependence = jointMapData(*model, MapContent::Dependence);
  EXPECT_EQ(jointMapHoverText(dependence, 2, 4, false),
            "Class (i, j): (2, 4)\nX: 2 .. 4\nY: 3 .. 4\nObserved: 1\nProbability: 0.333333\n"
            "Expected if independent: 0.667\nPearson residual: +0.41\n"
            "Expected count below 1: the residual is unreliable");
  EXPECT_EQ(jointMapHoverText(dependence, 2, 4, true),
            QString::fromUtf16(u"Třída (i, j): (2, 4)\nX: 2 .. 4\nY: 3 .. 4\nPozorováno: 1\n"
                               u"Pravděpodobnost: 0.333333\nOčekáváno při nezávislosti: 0.667\n"
                               u"Pearsonovo reziduum: +0.41\n"
                               u"Očekávaný počet pod 1: reziduum je nespolehlivé"));
  // Class 3 of X is empty: the residual of its cells is undefined.
  EXPECT_TRUE(jointMapHoverText(dependence, 3, 1, false)
                  .endsWith("Expected if independent: 0.000\n"
                            "Pearson residual: undefined (empty class)"));
  EXPECT_EQ(jointMapHoverText(dependence, 0, 1, false), "");
  EXPECT_EQ(jointMapHoverText(dependence, 1, 5, false), "");
}

}  // namespace
