// Page 7, "Choice of N", in the window: filled from the data set when it is
// shown (no computation needed) in both languages, the suggested N and any
// row's N taken into the N edit, the N entered marked on the charts, a new
// data set refilling it, and the spreadsheet printout of its table.
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <cmath>
#include <map>
#include <utility>

#include "correlation/n_choice.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/spreadsheet.h"
#include "sheet_recorder.h"
#include "views/dependence_page.h"
#include "views/n_choice_charts.h"
#include "views/n_choice_page.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

using apptest::Sheet;

// Runs the main window with its spreadsheet printouts recorded into `sheet`; every test here
// starts with the N edit at 12, taken from the configuration.
class NChoicePageTest : public apptest::PrintingWindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Written before start(), so the window opens with 12 in the N edit; the expected "N entered =
    // 12", the entered marks at 12 and the dependence row at N = 12 all rest on this value.
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=12\n");
    start();
    page = window->page7();
  }
  // Finds the tab by the page widget's object name rather than by a fixed index, so the caption is
  // read from the right tab in either language.
  QString tabText() { return pages()->tabText(pages()->indexOf(child<QWidget>("choiceSheet"))); }
  // The N edit is the line edit inside the SpEdMinIntTestH widget; takes from buttons and double
  // clicks are checked through its text.
  QString nText() { return child<QWidget>("SpEdMinIntTestH")->findChild<QLineEdit*>()->text(); }

  NChoicePage* page = nullptr;
};

TEST_F(NChoicePageTest, ShownWithTheDataSetInBothLanguages) {
  EXPECT_TRUE(page->isHidden()) << "no data yet";
  window->openRawDataFile(writeRaw(apptest::pairsFile(400)));
  ASSERT_FALSE(page->isHidden()) << "the data set is enough; nothing computed";
  EXPECT_FALSE(page->filled()) << "filled when it comes to front";
  selectPage("choiceSheet");
  ASSERT_TRUE(page->filled());

  // The expected values come from the core's nChoice on the same model, so each check below
  // compares the page with that computation rather than with fixed numbers.
  const NChoice expected = nChoice(window->model());
  ASSERT_GT(expected.suggestedByCv, 0);
  ASSERT_GT(expected.suggestedByKnuth, 0);
  struct Language {
    bool czech;
    const char* tab;
    const char16_t* caption;
    const char16_t* suggestion;
    const char16_t* cvHeading;
    const char16_t* takeCv;
    const char16_t* cvMark;
    const char16_t* entered;
  };
  // The %1 and %2 placeholders are filled below with the N suggested by CV and by Knuth; English
  // comes first because the window starts in English.
  const Language languages[] = {
      {false, "Choice of N", u"Choice of N :  n = 400 pairs",
       u"Suggested N :  %1 (CV),  %2 (Knuth)", u"  CV risk", u"Take N = %1 (CV)",
       u"Lowest risk: N = %1", u"N entered = 12"},
      {true, "Volba N", u"Volba N :  n = 400 dvojic", u"Doporučené N :  %1 (CV),  %2 (Knuth)",
       u"  Riziko CV", u"Převzít N = %1 (CV)", u"Nejmenší riziko: N = %1", u"Zadané N = 12"},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.tab);
    if (l.czech) {
      window->CestinaClick();
      // The page is selected again after the switch, so the texts are read after it has been
      // refilled in Czech.
      selectPage("choiceSheet");
    }
    EXPECT_EQ(tabText(), QString::fromUtf8(l.tab));
    EXPECT_EQ(page->caption()->text(), QString::fromUtf16(l.caption));
    EXPECT_EQ(page->suggestion()->text(), QString::fromUtf16(l.suggestion)
                                              .arg(expected.suggestedByCv)
                                              .arg(expected.suggestedByKnuth));
    EXPECT_EQ(page->table()->cell(2, 0), QString::fromUtf16(l.cvHeading));
    EXPECT_EQ(page->takeCvButton()->text(),
              QString::fromUtf16(l.takeCv).arg(expected.suggestedByCv));
    EXPECT_FALSE(page->takeRowButton()->statusTip().isEmpty());
    EXPECT_FALSE(child<QWidget>("choiceTable")->statusTip().isEmpty());

    // Every row of the table is the core's row for its N.
    for (const NChoiceRow& r : expected.rows) {
      // Row 0 of the grid holds the headings and the data rows start at N = 4, so N sits at row N
      // - 3; for example, N = 12 is row 9.
      const int row = r.N - 3;
      // Asserted rather than expected: if the N column is off, every number on that row would fail
      // for the same reason.
      ASSERT_EQ(page->table()->cell(0, row).trimmed(), QString::number(r.N));
      EXPECT_EQ(page->table()->cell(1, row).trimmed(), QString::number(r.occupied));
      // The screen grid formats with StrNaCarku2 and the printed grid with StrNaCarku1, so the
      // same risk is checked in both formats.
      EXPECT_EQ(page->table()->cell(2, row), numerva::StrNaCarku2(r.cvRisk));
      EXPECT_EQ(page->table()->cell(3, row), numerva::StrNaCarku2(r.knuthLogPosterior));
      EXPECT_EQ(page->table()->cell(9, row), numerva::StrNaCarku2(r.table.cramersV));
      EXPECT_EQ(page->printTable()->cell(2, row), numerva::StrNaCarku1(r.cvRisk));
      EXPECT_EQ(page->printTable()->cell(11, row),
                numerva::StrNaCarku1(r.table.normalizedMutualInformation));
    }

    // The charts: a point for every N, the suggestions and the N entered marked.
    const CriteriaChart& criteria = *page->criteriaChart();
    // One point per N from 4 to 150 gives 147, the same count as the table's data rows.
    EXPECT_EQ(criteria.cvSeries()->count(), 147);
    EXPECT_EQ(criteria.knuthSeries()->count(), 147);
    EXPECT_EQ(page->dependenceChart()->vSeries()->count(), 147);
    EXPECT_EQ(criteria.cvMark().N(), expected.suggestedByCv);
    EXPECT_EQ(criteria.knuthMark().N(), expected.suggestedByKnuth);
    EXPECT_EQ(criteria.cvMark().text(), QString::fromUtf16(l.cvMark).arg(expected.suggestedByCv));
    EXPECT_EQ(criteria.enteredMark().text(), QString::fromUtf16(l.entered));
    EXPECT_EQ(page->dependenceChart()->enteredMark().N(), 12);
  }
  // 400 pairs expect fewer than 5 in more than a fifth of the cells from some N on.
  ASSERT_GT(expected.poorApproximationFrom, 0);
  EXPECT_FALSE(page->warning()->isHidden());
  EXPECT_TRUE(page->warning()->text().contains(QString::number(expected.poorApproximationFrom)));
  // The shade begins at the first N with a poor approximation: the first point of its upper series
  // has that N as x.
  EXPECT_EQ(page->dependenceChart()->poorShade()->upperSeries()->at(0).x(),
            expected.poorApproximationFrom);
  EXPECT_EQ(page->dependenceChart()->poorMark().text(), "Odtud je aproximace χ² špatná");
}

TEST_F(NChoicePageTest, TakesTheSuggestedOrAnyRowsNIntoTheNEdit) {
  window->openRawDataFile(writeRaw(apptest::pairsFile(300)));
  selectPage("choiceSheet");
  const NChoice expected = nChoice(window->model());

  page->takeCvButton()->click();
  EXPECT_EQ(nText(), QString::number(expected.suggestedByCv));
  EXPECT_EQ(page->criteriaChart()->enteredMark().N(), expected.suggestedByCv);
  page->takeKnuthButton()->click();
  EXPECT_EQ(nText(), QString::number(expected.suggestedByKnuth));
  // The Knuth take reaches the data model's TridaN as well, not only the edit's text.
  EXPECT_EQ(window->model().TridaN, expected.suggestedByKnuth);

  page->chooseN(40);
  page->takeRowButton()->click();
  EXPECT_EQ(nText(), "40");

  // A double click on a row takes its N.
  auto* view = child<QTableView>("choiceTable");
  // The view's model has no heading row, so its row for N is N - 4, one less than the grid's N -
  // 3; row 73 is N = 77.
  const QModelIndex row = view->model()->index(77 - 4, 2);
  // Scrolling first puts the cell inside the viewport, where the mouse events can reach it.
  view->scrollTo(row);
  const QPoint at = view->visualRect(row).center();
  // A single click selects the row before the double click, as a user's double click does.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(nText(), "77");
  EXPECT_TRUE(page->filled()) << "a new N leaves the rows of the data set";
}

TEST_F(NChoicePageTest, RowAtTheComputedNIsTheDependencePages) {
  window->openRawDataFile(writeRaw(apptest::pairsFile(250)));
  // The computation runs at the configured N = 12, so page 7's row for N = 12 must match page 6's
  // histogram table.
  window->VypocetClick();
  selectPage("choiceSheet");
  // The printed table has the Dependence page's six digits.
  const TextGridModel& dependence = *window->page6()->histogramTable();
  const TextGridModel& table = *page->printTable();
  const int row = 12 - 3;
  // Each pair maps a printed column of the row to the page-6 cell showing the same quantity.
  EXPECT_EQ(table.cell(4, row), dependence.cell(1, 1)) << "chi2";
  EXPECT_EQ(table.cell(6, row), dependence.cell(2, 1)) << "its p-value";
  EXPECT_EQ(table.cell(7, row), dependence.cell(1, 4)) << "G";
  EXPECT_EQ(table.cell(9, row), dependence.cell(1, 5)) << "V";
  EXPECT_EQ(table.cell(11, row), dependence.cell(1, 8)) << "NMI";
}

TEST_F(NChoicePageTest, ANewDataSetRefillsItAndAFailedOneHidesIt) {
  window->openRawDataFile(writeRaw(apptest::pairsFile(300)));
  selectPage("choiceSheet");
  // The trailing space keeps a count such as 3000 from matching.
  EXPECT_TRUE(page->caption()->text().contains("n = 300 "));

  // Opened while the page is in front: filled at once, for the new pairs.
  window->openRawDataFile(writeRaw(apptest::pairsFile(120, 9), "second.txt"));
  selectPage("choiceSheet");
  EXPECT_TRUE(page->filled());
  EXPECT_TRUE(page->caption()->text().contains("n = 120 "));
  const NChoice second = nChoice(window->model());
  EXPECT_EQ(page->criteriaChart()->cvMark().N(), second.suggestedByCv);

  // Too few distinct values for a risk: nothing is suggested, nothing taken.
  window->openRawDataFile(writeRaw("A B\r\n1 5\r\n2 5\r\n3 5\r\n", "constant.txt"));
  selectPage("choiceSheet");
  EXPECT_TRUE(page->suggestion()->text().contains("none"));
  EXPECT_FALSE(page->takeCvButton()->isEnabled());
  EXPECT_EQ(page->table()->cell(2, 1), " not defined");
  EXPECT_EQ(page->printTable()->cell(2, 1), " not defined");
  // With nothing suggested, the CV mark stands at N = 0.
  EXPECT_EQ(page->criteriaChart()->cvMark().N(), 0);

  apptest::SeenDialog seen;
  // The error dialog is answered before the file is opened, because it blocks until answered.
  apptest::answer(seen, "OK");
  window->openRawDataFile(writeRaw("A B\r\n1 x\r\n", "bad.txt"));
  EXPECT_TRUE(seen.seen);
  // A failed open hides the page and clears its filled state instead of keeping the previous data
  // set.
  EXPECT_TRUE(page->isHidden());
  EXPECT_FALSE(page->filled());
}

TEST_F(NChoicePageTest, SpreadsheetPrintoutOfTheTable) {
  window->openRawDataFile(writeRaw(apptest::pairsFile(300)));
  selectPage("choiceSheet");
  EXPECT_FALSE(child<QWidget>("SaveH")->isEnabled());
  ASSERT_TRUE(child<QWidget>("KontTisk")->isEnabled()) << "prints without a computation";
  EXPECT_EQ(child<QWidget>("KontTisk")->toolTip(), "Save Choice of N to Excel");
  window->KontTiskClick();
  EXPECT_EQ(sheet.name, "Choice of N");
  EXPECT_EQ(sheet.cells[std::make_pair(1, 1)], page->caption()->text());
  EXPECT_EQ(sheet.cells[std::make_pair(2, 1)], page->suggestion()->text());
  // When the warning line is shown, it pushes the table down one sheet row, so its heading row
  // becomes 5 instead of 4.
  const int first = page->warning()->isHidden() ? 4 : 5;  // heading row of the table
  // Sheet rows and columns count from 1; grid column c lands in sheet column c + 1 and grid row k
  // in sheet row first + k.
  EXPECT_EQ(sheet.cells[std::make_pair(first, 3)], page->table()->cell(2, 0));
  EXPECT_EQ(sheet.cells[std::make_pair(first + 1, 3)], page->printTable()->cell(2, 1));
  // The last row, grid row 147 for N = 150, and the last printed column 12 land at sheet row first
  // + 147, column 13.
  EXPECT_EQ(sheet.cells[std::make_pair(first + 147, 13)], page->printTable()->cell(12, 147));
}

TEST_F(NChoicePageTest, Screenshot) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  for (const char* language : {"en", "cs"}) {
    if (QByteArray(language) == "cs") window->CestinaClick();
    for (int N : {10, 150}) {
      // Takes a small N and the largest one, 150, before the page comes to front, in each
      // language.
      window->page7()->takeN(N);
      selectPage("choiceSheet");
      // The wait lets the charts repaint before the screen is grabbed.
      QTest::qWait(200);
      QGuiApplication::primaryScreen()
          ->grabWindow(0, 0, 0, window->width(), window->height())
          .save(folder + QStringLiteral("/page7_%1_N%2.png").arg(language).arg(N));
    }
  }
}

}  // namespace
