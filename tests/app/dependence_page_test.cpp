// Page 6, "Dependence", in the window: filled by the compute command in both
// languages, a rule's N taken into the N edit, the page-change rule and the
// spreadsheet printout of its tables.
#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <map>
#include <utility>

#include "correlation/bin_rules.h"
#include "correlation/dependence.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/spreadsheet.h"
#include "sheet_recorder.h"
#include "views/dependence_page.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

using apptest::Sheet;

// Thirty measured pairs, computed with N = 5.
class DependencePageTest : public apptest::PrintingWindowTest {
 protected:
  // Writes the config entry before start() so the window opens with 5 in the N edit, which is
  // where every "N = 5" caption checked below comes from. It then loads thirty generated pairs
  // under the header "Load Deflection", whose two names the rule table is expected to show.
  void SetUp() override {
    WindowTest::SetUp();
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=5\n");
    start();
    QByteArray text = "Load Deflection\r\n";
    for (int k = 0; k < 30; ++k) {
      // For k = 1: 37 % 29 = 8, so x = 10 + 5.6 = 15.60, and Deflection is 0.3 * 15.6 + (11 % 7) *
      // 0.4 = 4.68 + 1.6 = 6.280. For k = 0 and k = 29 the remainder is 0, so both give x = 10.00,
      // and the sample has ties.
      const double x = 10 + (k * 37 % 29) * 0.7;
      text += QByteArray::number(x, 'f', 2) + ' ' +
              QByteArray::number(0.3 * x + (k * 11 % 7) * 0.4, 'f', 3) + "\r\n";
    }
    window->openRawDataFile(writeRaw(text));
    page = window->page6();
  }
  // Finds the tab by its widget rather than by a fixed index, so the returned text is the label in
  // whatever language is current.
  QString tabText() {
    return pages()->tabText(pages()->indexOf(child<QWidget>("dependenceSheet")));
  }
  QWidget* panel() { return child<QWidget>("dependencePanel"); }

  DependencePage* page = nullptr;
};

TEST_F(DependencePageTest, ComputeFillsTheThreeTablesInBothLanguages) {
  EXPECT_EQ(tabText(), "Dependence");
  EXPECT_TRUE(panel()->isHidden()) << "nothing computed yet";
  window->VypocetClick();
  ASSERT_FALSE(panel()->isHidden());
  EXPECT_TRUE(page->histogramShown());

  // The expected numbers come from the same model the page was filled from. The test therefore
  // checks where each value lands and how it is formatted, not the statistics themselves.
  const Dependence d = dependenceOf(window->model());
  const std::vector<BinRuleRow> rules = binRuleTable(window->model());
  struct Language {
    bool czech;
    const char* tab;
    QString rawCaption, coefficient, histogramCaption, chi2, rule, take;
  };
  // English comes first because the loop only ever switches to Czech and never back, so swapping
  // the two entries would test Czech twice.
  const Language languages[] = {
      {false, "Dependence", "Raw data :  n = 30 pairs", "  Coefficient",
       "Histogram 2D of statistically dependent variables :  N = 5", "  χ² (Pearson)", "  Sturges",
       "&Take N"},
      {true, "Závislost", QString::fromUtf16(u"Prvotní data :  n = 30 dvojic"), "  Koeficient",
       QString::fromUtf16(u"Histogram 2D statisticky závislých veličin :  N = 5"), "  χ² (Pearson)",
       "  Sturges", QString::fromUtf16(u"&Převzít N")},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.tab);
    // Only the language changes here, with no new compute, so the page must rebuild its captions
    // from the results it already holds.
    if (l.czech) window->CestinaClick();
    ASSERT_FALSE(panel()->isHidden());
    EXPECT_EQ(tabText(), QString::fromUtf8(l.tab));
    EXPECT_EQ(page->rawCaption()->text(), l.rawCaption);
    EXPECT_EQ(page->rawTable()->cell(1, 0), l.coefficient);
    EXPECT_EQ(page->rawTable()->cell(1, 1), numerva::StrNaCarku1(d.raw.pearsonR));
    EXPECT_EQ(page->rawTable()->cell(2, 3), numerva::StrNaCarku1(d.raw.kendallPDefault));
    // The cell holds an interval, so the test only asks that it contains the bound. The bound is
    // trimmed because the formatted number may carry blanks that the cell places differently.
    EXPECT_TRUE(
        page->rawTable()->cell(4, 1).contains(numerva::StrNaCarku4(d.raw.pearsonCiLow).trimmed()));
    EXPECT_TRUE(
        page->rawTable()->cell(4, 3).contains(numerva::StrNaCarku4(d.raw.kendallCiHigh).trimmed()));
    // Only the start is compared, because the caption goes on after the N.
    EXPECT_TRUE(page->histogramCaption()->text().startsWith(l.histogramCaption))
        << page->histogramCaption()->text().toStdString();
    EXPECT_EQ(page->histogramTable()->cell(0, 1), l.chi2);
    EXPECT_EQ(page->histogramTable()->cell(1, 1), numerva::StrNaCarku1(d.table.chi2));
    EXPECT_EQ(page->histogramTable()->cell(2, 4), numerva::StrNaCarku1(d.table.gP));
    EXPECT_EQ(page->histogramTable()->cell(1, 6), numerva::StrNaCarku1(d.table.cramersVCorrected));
    EXPECT_EQ(page->binTable()->cell(0, 1), l.rule);
    EXPECT_TRUE(page->binTable()->cell(1, 0).contains("Load"));
    EXPECT_TRUE(page->binTable()->cell(3, 0).contains("Deflection"));
    // Column 0 holds the labels, so rule k sits in column k + 1. Row 1 holds counts for the first
    // quantity and row 4 holds N for the second. Each cell is read as a number, so padding cannot
    // affect the comparison.
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(page->binTable()->cell(1, k + 1).trimmed().toDouble(), rules[k].count[1]);
      EXPECT_EQ(page->binTable()->cell(4, k + 1).trimmed().toDouble(), rules[k].N[2]);
    }
    EXPECT_EQ(page->takeButton()->text(), l.take);
    EXPECT_FALSE(page->takeButton()->statusTip().isEmpty());
    EXPECT_FALSE(child<QWidget>("binRulesTable")->statusTip().isEmpty());
  }
}

TEST_F(DependencePageTest, TakingARulesNPutsItIntoTheNEdit) {
  window->VypocetClick();
  const std::vector<BinRuleRow> rules = binRuleTable(window->model());
  auto* edit = child<QWidget>("SpEdMinIntTestH");
  auto nText = [&] { return edit->findChild<QLineEdit*>()->text(); };
  selectPage("dependenceSheet");

  // The button takes the N of the chosen cell: Rice, quantity 2.
  page->chooseBinCell(4, 2);
  page->takeButton()->click();
  EXPECT_EQ(nText(), QString::number(rules[1].N[2]));
  EXPECT_EQ(window->model().TridaN, rules[1].N[2]);
  // Taking an N changes the edit away from the N the histogram was computed with, so only the
  // histogram part is withdrawn.
  EXPECT_FALSE(page->histogramShown()) << "its N is no longer the edit's";
  EXPECT_FALSE(panel()->isHidden()) << "the raw data and the rules stay";

  // A double click on a count of quantity 1 takes that quantity's N (Doane).
  auto* view = child<QTableView>("binRulesTable");
  const QModelIndex doane = view->model()->index(5, 0);
  const QPoint at = view->visualRect(doane).center();
  // The cell's centre comes from visualRect, and it is clicked once before the double click that
  // takes its N.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(nText(), QString::number(rules[5].N[1]));

  // The user then computes: the histogram part is back, at the new N.
  window->VypocetClick();
  EXPECT_TRUE(page->histogramShown());
  EXPECT_TRUE(
      page->histogramCaption()->text().contains(QString::fromUtf16(u"N = %1 ").arg(rules[5].N[1])));
}

TEST_F(DependencePageTest, PageChangeRuleAndSpreadsheetPrintout) {
  window->VypocetClick();
  selectPage("dependenceSheet");
  EXPECT_FALSE(child<QWidget>("SaveH")->isEnabled()) << "no histogram to save here";
  EXPECT_TRUE(child<QWidget>("KontTisk")->isEnabled());
  EXPECT_EQ(child<QWidget>("KontTisk")->toolTip(), "Save Dependence to Excel");
  EXPECT_EQ(child<QAction>("KontTisk1")->text(), "Save &Dependence to Excel");
  // The recorder is the sheet field of the printing fixture, with cells keyed by (row, column).
  // std::map::operator[] inserts an empty string for a missing key, so a cell that was never
  // written fails as an empty mismatch rather than an error.
  window->KontTiskClick();
  EXPECT_EQ(sheet.name, "Dependence");
  EXPECT_EQ(sheet.cells[std::make_pair(1, 1)], page->rawCaption()->text());
  EXPECT_EQ(sheet.cells[std::make_pair(3, 2)], page->rawTable()->cell(1, 1));
  EXPECT_EQ(sheet.cells[std::make_pair(7, 1)], page->histogramCaption()->text());
  // The histogram table's p row and method row both land on sheet row 9, in adjacent columns 3 and
  // 4.
  EXPECT_EQ(sheet.cells[std::make_pair(9, 3)], page->histogramTable()->cell(2, 1));
  EXPECT_EQ(sheet.cells[std::make_pair(9, 4)], page->histogramTable()->cell(3, 1)) << "method";
  // Pages 2 and 3 keep their rule; page 1 disables both commands.
  selectPage("TabSheet3");
  EXPECT_TRUE(child<QWidget>("SaveH")->isEnabled());
  EXPECT_EQ(child<QWidget>("KontTisk")->toolTip(), "Save Histogram 2-D to Excel");
  selectPage("TabSheet1");
  EXPECT_FALSE(child<QWidget>("KontTisk")->isEnabled());
  // A new file hides the page until it is computed.
  window->openRawDataFile(writeRaw("A B\r\n1 2\r\n2 3\r\n4 1\r\n", "other.txt"));
  EXPECT_TRUE(panel()->isHidden());
  selectPage("dependenceSheet");
  EXPECT_FALSE(child<QWidget>("KontTisk")->isEnabled());
}

TEST_F(DependencePageTest, DegenerateSampleShowsNotDefined) {
  // Column B is constant, so Pearson's coefficient, the χ² of the table and the second quantity's
  // rules (row 3, the "Deflection" row earlier) cannot be computed. The first quantity's counts in
  // row 1 still can.
  window->openRawDataFile(writeRaw("A B\r\n1 5\r\n2 5\r\n3 5\r\n4 5\r\n", "constant.txt"));
  window->VypocetClick();
  EXPECT_EQ(page->rawTable()->cell(1, 1), " not defined");
  EXPECT_EQ(page->histogramTable()->cell(1, 1), " not defined");
  EXPECT_EQ(page->binTable()->cell(3, 1), " not defined");
  EXPECT_NE(page->binTable()->cell(1, 1), " not defined");
}

// Spearman's and Kendall's p as R's cor.test gives them by default, each
// with the method that found it, beside Pearson's t.
TEST_F(DependencePageTest, EachPValueSaysHowItWasFound) {
  QByteArray tieFree = "A B\r\n";
  // Because 61 is prime, k * 17 % 61 takes a different value for each k from 0 to 59 (k = 4 gives
  // 68 % 61 = 7). Column A is simply k, so neither column has ties.
  for (int k = 0; k < 60; ++k)
    tieFree += QByteArray::number(k) + ' ' + QByteArray::number((k * 17) % 61) + "\r\n";
  const struct {
    const char* name;
    QByteArray text;
    const char* spearman;
    const char* kendall;
  } cases[] = {
      {"thirty pairs with ties", QByteArray(), "  t", "  normal"},
      {"eight pairs without ties",
       "A B\r\n1 2\r\n2 1\r\n3 4\r\n4 3\r\n5 6\r\n6 8\r\n7 5\r\n8 7\r\n", "  exact", "  exact"},
      {"sixty pairs without ties", tieFree, "  Edgeworth", "  normal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty text keeps the fixture's thirty tied pairs. Each later case overwrites the same
    // file name with its own data.
    if (!c.text.isEmpty()) window->openRawDataFile(writeRaw(c.text, "methods.txt"));
    window->VypocetClick();
    const RawDependence r = dependenceOf(window->model()).raw;
    EXPECT_EQ(page->rawTable()->cell(3, 0), "  Method");
    EXPECT_EQ(page->rawTable()->cell(3, 1), "  t");
    EXPECT_EQ(page->rawTable()->cell(3, 2), c.spearman);
    EXPECT_EQ(page->rawTable()->cell(3, 3), c.kendall);
    EXPECT_EQ(page->rawTable()->cell(2, 2), numerva::StrNaCarku1(r.spearmanPDefault));
    EXPECT_EQ(page->rawTable()->cell(2, 3), numerva::StrNaCarku1(r.kendallPDefault));
    EXPECT_NE(page->rawTable()->cell(4, 2), " not defined");
    EXPECT_NE(page->rawTable()->cell(4, 3), " not defined");
  }
  // The sixty-pair file is still loaded from the last case. After recomputing in Czech, the
  // Edgeworth label stays as it is while "normal" is translated.
  window->CestinaClick();
  window->VypocetClick();
  EXPECT_EQ(page->rawTable()->cell(3, 2), QString::fromUtf16(u"  Edgeworth"));
  EXPECT_EQ(page->rawTable()->cell(3, 3), QString::fromUtf16(u"  normální"));
}

// A p-value below the smallest double shows as such, never as a plain zero.
TEST_F(DependencePageTest, PValuesBelowTheSmallestDoubleAreNotZero) {
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  window->VypocetClick();
  // This assertion secures the premise: the computed p really underflows to 0.0, so the "<" form
  // is what is being shown. 2.22507E-308 is the smallest positive normal double.
  ASSERT_EQ(dependenceOf(window->model()).table.chi2P, 0.0);
  EXPECT_EQ(page->histogramTable()->cell(2, 1), " < 2.22507E-308");
  EXPECT_EQ(page->rawTable()->cell(2, 1), " < 2.22507E-308") << "Pearson";
}

// With the warning the Monte Carlo p comes when the page is shown; without
// it, the button computes it. Either way it is the session's, seed and all.
TEST_F(DependencePageTest, MonteCarloPBesideTheChiSquaredP) {
  window->VypocetClick();
  // N = 5 gives 5 × 5 = 25 cells for 30 pairs, which sets off the sparse-table warning.
  ASSERT_FALSE(page->warning()->isHidden()) << "30 pairs in 25 cells";
  EXPECT_FALSE(page->monteCarloShown()) << "not before the page is shown";
  selectPage("dependenceSheet");
  ASSERT_TRUE(page->monteCarloShown());
  // The page's p and standard error must equal the session's own Monte Carlo result, so both are
  // drawn from the same generator state.
  const MonteCarloChi2 expected = window->session().chi2MonteCarlo();
  EXPECT_EQ(page->histogramTable()->cell(0, 2), "  χ² Monte Carlo (10000 tables)");
  EXPECT_EQ(page->histogramTable()->cell(2, 2), numerva::StrNaCarku1(expected.p));
  EXPECT_EQ(page->histogramTable()->cell(3, 2), "  Monte Carlo");
  EXPECT_TRUE(page->histogramTable()->cell(1, 2).contains(
      numerva::StrNaCarku2(expected.standardError).trimmed()));
  EXPECT_TRUE(page->monteCarloButton()->isHidden());

  // Many evenly spread pairs in few cells: no warning, the button asks for it.
  selectPage("TabSheet1");
  QByteArray even = "A B\r\n";
  for (int k = 0; k < 2000; ++k)
    even += QByteArray::number(k % 37) + ' ' + QByteArray::number(k * 7 % 41) + "\r\n";
  window->openRawDataFile(writeRaw(even, "even.txt"));
  // N = 4 gives 16 cells for 2000 pairs spread by the two remainders, about 125 pairs a cell, so
  // no warning appears and the p waits for the button.
  child<QWidget>("SpEdMinIntTestH")->findChild<QLineEdit*>()->setText("4");
  window->VypocetClick();
  selectPage("dependenceSheet");
  ASSERT_TRUE(page->warning()->isHidden());
  EXPECT_FALSE(page->monteCarloShown());
  EXPECT_TRUE(page->histogramTable()->cell(2, 2).isEmpty());
  ASSERT_FALSE(page->monteCarloButton()->isHidden());
  page->monteCarloButton()->click();
  EXPECT_TRUE(page->monteCarloShown());
  EXPECT_EQ(page->histogramTable()->cell(2, 2),
            numerva::StrNaCarku1(window->session().chi2MonteCarlo().p));
}

TEST_F(DependencePageTest, Screenshot) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  // The test is skipped unless a target folder is given, so ordinary runs write no files.
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  window->VypocetClick();
  selectPage("dependenceSheet");
  // The short wait lets the page lay out and paint before its part of the screen is grabbed.
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6.png");
  window->CestinaClick();
  selectPage("dependenceSheet");
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6_cs.png");
  // takeN sets the N edit directly, and the following compute uses 40.
  window->page6()->takeN(40);
  window->VypocetClick();
  selectPage("dependenceSheet");
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6_n40.png");
  // Eight pairs without ties: exact p-values, and the Monte Carlo p of a
  // sparse table, in both languages.
  window->openRawDataFile(
      writeRaw("A B\r\n1 2\r\n2 1\r\n3 4\r\n4 3\r\n5 6\r\n6 8\r\n7 5\r\n8 7\r\n", "eight.txt"));
  // N = 4 is set once before the loop, so both computes use it. The Czech chosen earlier is still
  // active for "cs", and the loop switches to English only for "en".
  window->page6()->takeN(4);
  for (const char* language : {"cs", "en"}) {
    if (QByteArray(language) == "en") window->AnglictinaClick();
    window->VypocetClick();
    selectPage("dependenceSheet");
    QTest::qWait(200);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, 1000, 620)
        .save(folder + QStringLiteral("/page6_eight_%1.png").arg(language));
  }
}

}  // namespace
