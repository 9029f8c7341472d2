// Texts and row counts of the program's tables.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "data/histogram_views.h"
#include "data/table_format.h"
#include "data/table_models.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;
using coretest::computed;

QString blanks(int n) {
  return QString(n, u' ');
}

TEST(TableShapes, ProgramIntegersAndProbabilities) {
  // Paddings traced: one digit gets 8 blanks, 42 gets 6, 999 gets 5, 1000 gets 3 and 10000 gets 1.
  // Zero prints as a dash after the same 8 blanks as a single digit.
  EXPECT_EQ(StrNaInt2(0), blanks(8) + "-");
  EXPECT_EQ(StrNaInt2(7), blanks(8) + "7");
  EXPECT_EQ(StrNaInt2(42), blanks(6) + "42");
  EXPECT_EQ(StrNaInt2(999), blanks(5) + "999");
  EXPECT_EQ(StrNaInt2(1000), blanks(3) + "1000");
  EXPECT_EQ(StrNaInt2(10000), blanks(1) + "10000");
  EXPECT_EQ(StrNaInt2(-4), blanks(8) + "-4");
  // Six decimals, with a blank where a minus would go. A value that would print as 0.000000, such
  // as 1e-7, becomes " -".
  EXPECT_EQ(StrNaCarku5(0.03125), " 0.031250");
  EXPECT_EQ(StrNaCarku5(0.0000001), " -");
  EXPECT_EQ(StrNaCarku5(-0.5), "-0.500000");
  // 1/128 = 0.0078125 is exact in binary, so this really is a half. It rounds to 0.007813, not to
  // the even 0.007812.
  EXPECT_EQ(StrNaCarku5(1.0 / 128), " 0.007813");  // a half rounds away from zero
  EXPECT_EQ(StrNaCarku5(1), " 1.000000");
  // StrNaCarku4 writes five decimals.
  EXPECT_EQ(StrNaCarku4(0.3125), " 0.31250");
}

// Three pairs in three different cells of a 4 x 4 grid.
class ThreePairs : public ::testing::Test {
 protected:
  void SetUp() override {
    NastavCestinu(false);
    // Tlak spans 0 .. 8 with class width 2, and Teplota spans 0 .. 4 with width 1. The pairs
    // therefore fall in cells (1, 1), (4, 4) and (2, 4).
    model = computed({{0, 0}, {8, 4}, {2, 3}}, 4, "Tlak Teplota");
    ASSERT_TRUE(model);
  }
  std::unique_ptr<DataModel> model;
};

TEST_F(ThreePairs, RawDataAndRanges) {
  // cell() takes the column first and counts the header as row 0 and the index as column 0. The Qt
  // side drops both, so Qt column 1 is Teplota and Qt row 2 is the third pair.
  RawDataTableModel raw(*model);
  raw.setShown(true);
  EXPECT_EQ(raw.gridRowCount(), 4);
  EXPECT_EQ(raw.cell(0, 0), "    p");
  EXPECT_EQ(raw.cell(1, 0), "    Tlak real");
  EXPECT_EQ(raw.cell(2, 0), "    Teplota real");
  EXPECT_EQ(raw.cell(0, 2), blanks(8) + "2");
  EXPECT_EQ(raw.cell(1, 2), " 8.00000");
  EXPECT_EQ(raw.headerData(1, Qt::Horizontal).toString(), "    Teplota real");
  EXPECT_EQ(raw.data(raw.index(2, 0)).toString(), " 2.00000");
  // Hidden, only the header row is left, and even its cells are empty.
  raw.setShown(false);
  EXPECT_EQ(raw.gridRowCount(), 1);
  EXPECT_EQ(raw.cell(1, 0), "");

  MinMaxTableModel ranges(*model);
  ranges.setShown(true);
  // Row 1 is Tlak with minimum 0 and maximum 8. Row 2 is Teplota, whose width dx is 4 / 4 = 1.
  EXPECT_EQ(ranges.cell(0, 3), "dx");
  EXPECT_EQ(ranges.cell(1, 1), " 0.00000");
  EXPECT_EQ(ranges.cell(1, 2), " 8.00000");
  EXPECT_EQ(ranges.cell(2, 3), " 1.00000");
  // The row names follow the language when read, so "real" becomes "skut".
  NastavCestinu(true);
  EXPECT_EQ(ranges.cell(1, 0), "    Tlak skut");
  NastavCestinu(false);
}

// The view as the 2-D page builds it, recording the cells it lists.
TwoDView recordedView(DataModel& model, bool dependent, bool onlyNonZero) {
  // recordListedCells stores the count of listed cells in the model. The tests read it as
  // NuKoIn[4][1] for the dependent view and NuKoIn[4][2] for the independent one.
  TwoDView view = twoDimensionalView(model, dependent, onlyNonZero);
  recordListedCells(model, view);
  return view;
}

TEST_F(ThreePairs, GlobalAndDependentTables) {
  GlobalHistogramTableModel global(*model);
  global.refresh();
  // There is one header row, three occupied cells and a total row.
  ASSERT_EQ(global.gridRowCount(), 5);
  EXPECT_EQ(global.cell(0, 0), "        p");
  EXPECT_EQ(global.cell(1, 0), "   Tlak p");
  EXPECT_EQ(global.cell(3, 0), " Frequency");
  EXPECT_EQ(global.cell(4, 0), "Probability");
  // Cells are numbered (i - 1) * N + j, so (2, 4) is 4 + 4 = 8 and sits between cells 1 and 16.
  EXPECT_EQ(global.cell(0, 2), blanks(8) + "8");  // cell (2, 4)
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(global.cell(3, row), blanks(12) + "1");
    EXPECT_EQ(global.cell(4, row), " 0.333333");
  }
  // The total row carries the label in column 2, then frequency 3 and probability 1.
  EXPECT_EQ(global.cell(2, 4), " T o t a l :");
  EXPECT_EQ(global.cell(3, 4), blanks(12) + "3");
  EXPECT_EQ(global.cell(4, 4), " 1.000000");

  TwoDTableModel table(*model);
  // Rows here are numbered consecutively, with the class pair in brackets. Row 2 shows the class
  // midpoints: Tlak class 2 covers 2 .. 4, so 3; Teplota class 4 covers 3 .. 4, so 3.5.
  table.setView(recordedView(*model, true, true));
  ASSERT_EQ(table.gridRowCount(), 5);
  EXPECT_EQ(model->NuKoIn[4][1], 3);
  EXPECT_EQ(table.cell(0, 0), "  p  ( index )");
  EXPECT_EQ(table.cell(0, 1), blanks(8) + "1 ( 1, 1)");
  EXPECT_EQ(table.cell(0, 2), blanks(8) + "2 ( 2, 4)");
  EXPECT_EQ(table.cell(1, 2), " 3.00000");
  EXPECT_EQ(table.cell(2, 2), " 3.50000");
  EXPECT_EQ(table.cell(3, 4), blanks(12) + "3");
  EXPECT_EQ(table.cell(4, 4), " 1.000000");
}

TEST_F(ThreePairs, IndependentViewWithAndWithoutEmptyCells) {
  TwoDTableModel table(*model);
  // Quantity 1 occupies classes 1, 2, 4; quantity 2 classes 1, 4: 6 product cells.
  table.setView(recordedView(*model, false, true));
  // Teplota has one pair in class 1 and two in class 4. Cell (1, 1) thus gets 1 * 1 = 1, with
  // probability 1/9 because the total is n squared, 9.
  EXPECT_EQ(table.gridRowCount(), 6 + 2);
  EXPECT_EQ(model->NuKoIn[4][2], 6);
  EXPECT_EQ(table.cell(0, 1), blanks(8) + "1 ( 1, 1)");
  EXPECT_EQ(table.cell(3, 1), blanks(12) + "1");  // 1 * 1
  EXPECT_EQ(table.cell(4, 1), " 0.111111");
  EXPECT_EQ(table.cell(3, 7), blanks(12) + "9");  // n squared
  EXPECT_EQ(table.cell(4, 7), " 1.000000");

  table.setView(recordedView(*model, false, false));
  // With empty cells all 4 x 4 = 16 rows are listed. Row 2 is cell (1, 2), and Teplota class 2 is
  // empty, so its frequency and probability print as dashes.
  EXPECT_EQ(table.gridRowCount(), 16 + 2);
  EXPECT_EQ(model->NuKoIn[4][2], 16);
  EXPECT_EQ(table.cell(0, 2), blanks(8) + "2 ( 1, 2)");
  EXPECT_EQ(table.cell(3, 2), blanks(4) + blanks(8) + "-");
  EXPECT_EQ(table.cell(4, 2), " -");
  EXPECT_EQ(table.cell(3, 17), blanks(12) + "9");
}

// In the table of the first quantity, class 4 covers 6 .. 8, so its midpoint is 7.
TEST_F(ThreePairs, OneDimensionalTables) {
  OneDTableModel first(*model, 1);
  first.setOnlyNonZero(true);
  ASSERT_EQ(first.gridRowCount(), 3 + 2);
  EXPECT_EQ(first.cell(0, 0), "        p");
  EXPECT_EQ(first.cell(1, 0), "   Tlak p");
  EXPECT_EQ(first.cell(0, 3), blanks(8) + "4");  // class 3 is empty: the numbers jump
  EXPECT_EQ(first.cell(1, 3), " 7.00000");
  EXPECT_EQ(first.cell(1, 4), " T o t a l :");
  EXPECT_EQ(first.cell(2, 4), blanks(12) + "3");
  EXPECT_EQ(first.cell(3, 4), " 1.000000");

  first.setOnlyNonZero(false);
  ASSERT_EQ(first.gridRowCount(), 4 + 2);
  // Class 3 is now listed, with dashes where its zero frequency and probability would be.
  EXPECT_EQ(first.cell(2, 3), blanks(12) + "-");
  EXPECT_EQ(first.cell(3, 3), " -");
  EXPECT_EQ(first.cell(2, 5), blanks(12) + "3");
}

TEST_F(ThreePairs, BarChartLabelsAndTitles) {
  const BarChartData byIndex = VykresH1D(*model, 1, true, "12.12.2026", "15:30:00");
  // The values keep all four classes; the empty class 3 sits at zero-based index 2 with value 0.
  ASSERT_EQ(byIndex.values.size(), 4u);
  EXPECT_EQ(byIndex.labels, QStringList({"1", "2", "3", "4"}));
  EXPECT_DOUBLE_EQ(byIndex.values[2], 0);
  EXPECT_EQ(byIndex.title, "Histogram :     Tlak p      ( 12.12.2026 , 15:30:00 )");
  EXPECT_EQ(byIndex.bottomAxisTitle, "Tlak p - Statistically dependent random variable");
  EXPECT_EQ(byIndex.leftAxisTitle, "Probability   pf (z)");
  // Range 0 .. 8 with N = 4: midpoints 1, 3, 5 and the upper bound 8.
  const BarChartData byValue = VykresH1D(*model, 1, false, "d", "t");
  EXPECT_EQ(barLabelValue(*model, 1, 1), 1);
  EXPECT_EQ(barLabelValue(*model, 1, 3), 5);
  EXPECT_EQ(barLabelValue(*model, 1, 4), 8);
  EXPECT_EQ(byValue.labels.size(), 4);
}

TEST_F(ThreePairs, TowerChartData) {
  const TwoDView dependent = twoDimensionalView(*model, true, true);
  EXPECT_EQ(dependent.heights.size(), 16u);
  // hasTower is indexed (i - 1) * N + (j - 1), so cell (2, 4) is entry 7 and cell (1, 2) is entry
  // 1.
  EXPECT_TRUE(dependent.hasTower[(2 - 1) * 4 + (4 - 1)]);
  EXPECT_FALSE(dependent.hasTower[(1 - 1) * 4 + (2 - 1)]);
  EXPECT_DOUBLE_EQ(dependent.maxProbability, 1.0 / 3);
  const TwoDView independent = twoDimensionalView(*model, false, true);
  // In the independent view every entry is set, even cells such as (1, 2) whose product of
  // frequencies is zero.
  for (char tower : independent.hasTower) EXPECT_TRUE(tower);
  const TowerChartTitles titles = towerChartTitles(*model, "d", "t");
  // The depth axis is titled with the second quantity.
  EXPECT_EQ(titles.depthAxisTitle, "   Teplota p - quantity");
  EXPECT_EQ(titles.title, "Histogram :     Tlak p - Teplota p      ( d , t )");
}

}  // namespace
