// The correlation table, the two sweeps over N, the spreadsheet printout and
// the help windows, driven through the main window.
#include <QtCharts/QLineSeries>
#include <QtCore/QProcess>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <clocale>
#include <random>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/spin_edit.h"
#include "data/table_models.h"
#include "output/spreadsheet.h"
#include "support/environment_locale.h"
#include "support/full_disk.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/sweep_pages.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::pairsFile;
using apptest::SeenDialog;
using namespace varnix;

// Records what the printout asks of the spreadsheet application.
struct Recording {
  bool visible = false;
  int workbookKind = 0;
  QString sheetName;
  // Cells are keyed by (row, column) as setCell receives them, counting from 1 in the printouts
  // checked below.
  std::map<std::pair<int, int>, QString> cells;
  bool released = false;
};

// Writes into a Recording the test owns, so the calls can still be checked after the window drops
// the application.
class RecordingSpreadsheet : public SpreadsheetApplication {
 public:
  explicit RecordingSpreadsheet(Recording& r) : r_(r) {}
  void setVisible(bool visible) override { r_.visible = visible; }
  void addWorkbook(int kind) override { r_.workbookKind = kind; }
  void setSheetName(const QString& name) override { r_.sheetName = name; }
  void setCell(int row, int column, const QString& text) override {
    r_.cells[{row, column}] = text;
  }
  // The assignment yields true, so release always succeeds.
  bool release() override { return r_.released = true; }

 private:
  Recording& r_;
};

// Each test opens through this fixture: the configuration gets N under the Component section
// before start(), then a raw file of `pairs` pairs is opened and VypocetClick runs.
class Commands : public apptest::WindowTest {
 protected:
  void open(int pairs, int N) {
    // This is keys::kIntervals under keys::kComponent, written as raw INI text.
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=" + QByteArray::number(N) +
                "\n");
    start();
    window->openRawDataFile(writeRaw(pairsFile(pairs)));
    window->VypocetClick();
  }
  // Changes the base environment only in the spreadsheet factory, which tests set before calling
  // open.
  varnix::WindowEnvironment environment() override {
    varnix::WindowEnvironment env = WindowTest::environment();
    env.spreadsheet = spreadsheet;
    return env;
  }
  // Requests an interruption when the sweep reaches N = `at`.
  void interruptAt(int at) {
    // The lambda treats the gauge's value as the current N, so the break is asked for while the
    // sweep is running. Each test prepares the answer to the question that follows.
    QObject::connect(child<QProgressBar>("Gauge1"), &QProgressBar::valueChanged, window.get(),
                     [this, at](int N) {
                       if (N == at) window->PrerusClick();
                     });
  }
  std::function<std::unique_ptr<SpreadsheetApplication>()> spreadsheet;
  // Holds the question shown on closing; ClosingDuringASweepEndsIt answers it from inside the
  // sweep.
  SeenDialog closing;
};

struct SampleCase {
  int pairs;
  int N;
  // Whether both coefficients in column 3 must read "Limit overflow".
  bool overflow;
};

// Lets googletest name each case by its pair count and N.
void PrintTo(const SampleCase& c, std::ostream* os) {
  *os << c.pairs << " pairs, N " << c.N;
}

class CorrelationTableWindow : public Commands, public ::testing::WithParamInterface<SampleCase> {};

// Rows 1 to 3 are Pearson, Spearman and the index, and column 1 is the raw data. The index row's
// first data cell is empty.
TEST_P(CorrelationTableWindow, ShowsTheThreeRows) {
  const SampleCase& c = GetParam();
  open(c.pairs, c.N);
  window->KoreKoefClick();
  TForm5* table = window->correlationWindow();
  ASSERT_TRUE(table->isVisible());
  EXPECT_EQ(table->cell(1, 0), "     Pearson");
  EXPECT_EQ(table->cell(2, 0), "    Spearman");
  EXPECT_EQ(table->cell(0, 1), "Raw Data");
  EXPECT_EQ(table->cell(3, 1), "");
  EXPECT_TRUE(table->cell(1, 1).contains("E-0"));
  EXPECT_TRUE(table->cell(1, 2).contains("E-0"));
  if (c.overflow) {
    EXPECT_EQ(table->cell(1, 3), "Limit overflow");
    EXPECT_EQ(table->cell(2, 3), "Limit overflow");
  } else {
    EXPECT_TRUE(table->cell(1, 3).contains("E"));
  }
  // The expected index is (N*N - K1) / (N*N). For example, N = 32 and K1 = 1000 give 24 / 1024 =
  // 0.0234375, formatted by StrNaCarku1.
  const int K1 = window->model().NuKoIn[c.N][1];
  EXPECT_EQ(table->cell(3, 2), numerva::StrNaCarku1(double(c.N * c.N - K1) / (c.N * c.N)));
  EXPECT_EQ(table->cell(3, 3), " 0.00000E+00");  // the tables list only non-empty classes
  EXPECT_TRUE(window->page2D()->CBZavVel()->isChecked());
  EXPECT_GT(window->model().NuKoIn[c.N][2], 0);
}

// Only 200 pairs at N = 101 is expected to overflow.
INSTANTIATE_TEST_SUITE_P(Sizes, CorrelationTableWindow,
                         ::testing::Values(SampleCase{50, 32, false}, SampleCase{200, 32, false},
                                           SampleCase{200, 101, true}));

TEST_F(Commands, CorrelationTableInCzech) {
  open(40, 4);
  // Triggering the Cestina action renames the open table's title and cells without reopening it.
  window->findChild<QAction*>("Cestina")->trigger();
  window->KoreKoefClick();
  TForm5* table = window->correlationWindow();
  EXPECT_EQ(table->windowTitle(),
            QString::fromUtf16(u"  Varnix :   Tabulka korelačních koeficientů"));
  EXPECT_EQ(table->cell(0, 1), QString::fromUtf16(u"Prvotní data"));
  EXPECT_EQ(table->cell(3, 0), QString::fromUtf16(u"Numerický korelační index"));
}

// The sweep covers 147 values of N, one header column each: column c holds N = c + 3, so column 1
// is 4 and column 97 is 100. That gives 148 rows in all.
TEST_F(Commands, CompleteCoefficientSweep) {
  open(300, 25);
  window->GrafKorKoefClick();
  CoefficientGraphPage* page = window->page4();
  TextGridModel* table = page->graphTable();
  ASSERT_EQ(table->gridRowCount(), 148);
  EXPECT_EQ(table->cell(0, 0), "    N");
  EXPECT_EQ(table->cell(0, 1), "      4");
  EXPECT_EQ(table->cell(0, 7), "    10");
  EXPECT_EQ(table->cell(0, 97), "  100");
  EXPECT_FALSE(table->cell(1, 147).isEmpty());
  for (int s : {4, 5, 6, 7}) EXPECT_EQ(page->series(s)->count(), 147) << s;
  // The raw-data lines are horizontal.
  EXPECT_EQ(page->series(4)->at(0).y(), page->series(4)->at(146).y());
  EXPECT_EQ(page->series(6)->at(146).x(), 146);
  // After the sweep both the spin edit and TridaN are back at the N the test opened with.
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "25");
  EXPECT_EQ(window->model().TridaN, 25);
  EXPECT_EQ(pages()->currentWidget(), child<QWidget>("TabSheet4"));
  EXPECT_TRUE(child<QWidget>("Panel1")->isEnabled());
  EXPECT_FALSE(window->page4()->interruptVisible());
  EXPECT_TRUE(child<QWidget>("Gauge1")->isHidden());
  // The sweep's raw table repeats the correlation table's first Pearson cell.
  EXPECT_EQ(page->rawTable()->cell(1, 1), window->correlationWindow()->cell(1, 1));
}

// The graph takes its points in batches; while the question is up it shows
// every N so far.
TEST_F(Commands, InterruptedSweepKeepsItsRowsAndRestoresN) {
  // A break at N = 20 keeps the points for N = 4 to 20, 17 of them, so column 17 is filled and
  // column 18 is empty.
  open(200, 30);
  interruptAt(20);
  QString question;
  int pointsWhenAsked = -1;
  CoefficientGraphPage* page = window->page4();
  // This is set up before the click, because the modal question blocks the sweep until it is
  // answered.
  testsupport::answerNextModal(
      [&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) question = box->text();
        pointsWhenAsked = static_cast<int>(page->series(6)->count());
        testsupport::press(dialog, "&Yes");
      },
      nullptr, 5000);
  window->GrafKorKoefClick();
  EXPECT_EQ(question, "Do you really want to  b r e a k  ?");
  EXPECT_EQ(pointsWhenAsked, 17);
  EXPECT_EQ(page->series(6)->count(), 17);
  EXPECT_FALSE(page->graphTable()->cell(1, 17).isEmpty());
  EXPECT_TRUE(page->graphTable()->cell(1, 18).isEmpty());
  EXPECT_EQ(child<SpinEdit>("SpEdMinIntTestH")->text(), "30");
}

// Answering No lets the sweep finish all 147 points.
TEST_F(Commands, AnsweringNoGoesOn) {
  open(100, 12);
  interruptAt(8);
  SeenDialog seen;
  answer(seen, "&No");
  window->GrafNumIndClick();
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(window->page5()->series(3)->count(), 147);
}

// Changing page at N = 10 raises the same question. After Yes, the 7 points for N = 4 to 10 stay,
// and the sweep's own page stays current.
TEST_F(Commands, PageChangeDuringASweepAsksToStop) {
  open(100, 12);
  QObject::connect(child<QProgressBar>("Gauge1"), &QProgressBar::valueChanged, window.get(),
                   [this](int N) {
                     if (N == 10) pages()->setCurrentWidget(child<QWidget>("TabSheet1"));
                   });
  SeenDialog seen;
  answer(seen, "&Yes");
  window->GrafNumIndClick();
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(window->page5()->series(3)->count(), 7);
  EXPECT_EQ(pages()->currentWidget(), child<QWidget>("TabSheet5"));
}

// Closing at N = 9 asks first. After Yes the application is terminated and the sweep stops short
// of 147 points.
TEST_F(Commands, ClosingDuringASweepEndsIt) {
  open(100, 12);
  QObject::connect(child<QProgressBar>("Gauge1"), &QProgressBar::valueChanged, window.get(),
                   [this](int N) {
                     if (N == 9) {
                       answer(closing, "&Yes");
                       window->close();
                     }
                   });
  window->GrafKorKoefClick();
  EXPECT_TRUE(closing.seen);
  EXPECT_TRUE(terminated);
  EXPECT_LT(window->page4()->series(6)->count(), 147);
}

// The table hides once the main window becomes active and stores its position then. It is shown
// again at that place.
TEST_F(Commands, CorrelationTableHidesWhenItLosesActivation) {
  open(40, 4);
  window->KoreKoefClick();
  TForm5* table = window->correlationWindow();
  table->activateWindow();
  (void)QTest::qWaitFor([&] { return table->isActiveWindow(); }, 2000);
  table->move(30, 40);
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !table->isVisible(); }, 5000));
  // IniFile reads the file on every call, so it sees what the window has just written.
  IniFile ini(dir.filePath("Varnix.INI"));
  EXPECT_EQ(ini.ReadInteger("--  Position  --", "VypocetKorelace-Form5.top", -1), 40);
  window->KoreKoefClick();
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(table->pos(), QPoint(30, 40));
}

// In the index sweep column 147 is N = 150, and series 4 is zero at every point.
TEST_F(Commands, CompleteIndexSweep) {
  open(300, 16);
  window->GrafNumIndClick();
  IndexGraphPage* page = window->page5();
  ASSERT_EQ(page->dependentTable()->gridRowCount(), 148);
  EXPECT_EQ(page->dependentTable()->cell(0, 0), "     N");
  EXPECT_EQ(page->dependentTable()->cell(1, 0), "  n > 0");
  EXPECT_EQ(page->dependentTable()->cell(0, 147), "   150");
  EXPECT_EQ(page->series(3)->count(), 147);
  EXPECT_EQ(page->series(4)->count(), 147);
  // Only non-empty classes are listed: the independent index is 0 for every N.
  for (int i = 0; i < 147; ++i) EXPECT_EQ(page->series(4)->at(i).y(), 0);
  // This is the value for N = 10 (column 7), right-aligned: K1 = 42 gives four spaces and then 42.
  const int K1 = window->model().NuKoIn[10][1];
  EXPECT_EQ(page->dependentTable()->cell(1, 7), QString(K1 < 10    ? 6
                                                        : K1 < 100 ? 4
                                                                   : 3,
                                                        u' ') +
                                                    QString::number(K1));
  EXPECT_EQ(window->model().TridaN, 16);
  EXPECT_TRUE(window->page2D()->CBZavVel()->isChecked());
  EXPECT_EQ(pages()->currentWidget(), child<QWidget>("TabSheet5"));
}

// The printout of page 2 matches tableModel(2) cell for cell: grid cell (c, r) lands at
// spreadsheet row r + 1 and column c + 1, and column 5 stays empty.
TEST_F(Commands, SpreadsheetPrintoutOfEachPage) {
  Recording recording;
  spreadsheet = [&]() -> std::unique_ptr<SpreadsheetApplication> {
    return std::make_unique<RecordingSpreadsheet>(recording);
  };
  open(60, 5);
  selectPage("TabSheet2");
  window->page1D()->CBJednHist()->setCurrentIndex(1);
  window->KontTiskClick();
  EXPECT_TRUE(recording.visible);
  EXPECT_EQ(recording.workbookKind, -4167);
  EXPECT_EQ(recording.sheetName, "Histogram1D    Y p");
  const GridModel& second = *window->page1D()->tableModel(2);
  for (int r = 0; r < second.gridRowCount(); ++r)
    for (int c = 0; c <= 3; ++c) EXPECT_EQ((recording.cells[{r + 1, c + 1}]), second.cell(c, r));
  EXPECT_EQ(recording.cells.count({1, 5}), 0u);
  EXPECT_TRUE(recording.released);

  // The recording is reset so the second printout is checked on its own.
  recording = Recording{};
  window->page2D()->CBZavVel()->setChecked(false);
  window->page2D()->CBNulPrv2()->setChecked(false);
  selectPage("TabSheet3");
  window->KontTiskClick();
  EXPECT_EQ(recording.sheetName, "Histogram2D");
  // With both boxes cleared the 2-D printout fills (25 + 2) * 5 = 135 cells.
  EXPECT_EQ(recording.cells.size(), (25u + 2) * 5);
  EXPECT_EQ((recording.cells[{1, 1}]), "  p  ( index )");
}

TEST_F(Commands, SpreadsheetUnavailable) {
  // A factory that returns no application makes the printout show the notice instead.
  spreadsheet = [] { return std::unique_ptr<SpreadsheetApplication>(); };
  open(20, 4);
  selectPage("TabSheet3");
  SeenDialog seen;
  answer(seen, "OK");
  window->KontTiskClick();
  EXPECT_EQ(seen.title, QString::fromUtf16(u"Upozornění"));
  EXPECT_EQ(seen.text,
            QString::fromUtf16(u"Propojení na aplikaci Microsoft Excel není dostupné ..."));
}

TEST_F(Commands, SpreadsheetHintFollowsPageAndLanguage) {
  open(20, 4);
  selectPage("TabSheet2");
  // The tooltip and the menu text follow the current page, and after Cestina they follow the
  // language as well.
  EXPECT_EQ(child<QAbstractButton>("KontTisk")->toolTip(), "Save Histogram 1-D to Excel");
  EXPECT_EQ(child<QAction>("KontTisk1")->text(), "Save &Histogram 1-D to Excel");
  selectPage("TabSheet3");
  EXPECT_EQ(child<QAbstractButton>("KontTisk")->toolTip(), "Save Histogram 2-D to Excel");
  child<QAction>("Cestina")->trigger();
  EXPECT_EQ(child<QAbstractButton>("KontTisk")->toolTip(),
            QString::fromUtf16(u"Uložit Histogram 2-D do Excelu"));
  EXPECT_EQ(child<QAction>("KontTisk1")->text(),
            QString::fromUtf16(u"Uložit ( 1D | 2D ) histogram do Excelu"));
}

// Writes a small printout as a real .xlsx file and returns its XML parts.
QString writtenWorkbookXml() {
  QTemporaryDir dir;
  QString opened;
  // The callback receives the written file's path and records it; returning true reports that the
  // file was opened.
  XlsxSpreadsheet sheet(dir.filePath("Workbooks"), [&](const QString& path) {
    opened = path;
    return true;
  });
  sheet.setVisible(true);
  sheet.addWorkbook(-4167);
  sheet.setSheetName("Histogram1D    Load_kN/m [test] with a long name p");
  sheet.setCell(1, 1, "        p");
  sheet.setCell(2, 1, "        1");
  sheet.setCell(2, 2, " 0.000333");
  sheet.setCell(2, 3, " 1.23457E+06");
  sheet.setCell(3, 4, " -");
  // An empty result makes the checks in expectWorkbookCells fail, so any failure here shows up
  // there.
  if (!sheet.release() || opened != sheet.writtenFile() || !QFile::exists(opened)) return {};
  QProcess python;
  // python3's zipfile module prints the workbook, the sheet and the shared strings, with the file
  // path as argv[1].
  python.start("python3", {"-c",
                           "import sys, zipfile\n"
                           "z = zipfile.ZipFile(sys.argv[1])\n"
                           "print(z.read('xl/workbook.xml').decode())\n"
                           "print(z.read('xl/worksheets/sheet1.xml').decode())\n"
                           "print(z.read('xl/sharedStrings.xml').decode())\n",
                           opened});
  if (!python.waitForFinished(30000)) return {};
  return QString::fromUtf8(python.readAllStandardOutput());
}

void expectWorkbookCells(const QString& xml) {
  // The name is cut to 31 characters, and '/', '[' and ']' become '_': "Histogram1D" (11), four
  // spaces (15), "Load_kN_m" (24), a space (25) and "_test_" (31).
  EXPECT_TRUE(xml.contains("name=\"Histogram1D    Load_kN_m _test_\"")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<v>0.000333</v>")) << xml.toStdString();
  // " 1.23457E+06" is stored as the number 1234570.
  EXPECT_TRUE(xml.contains("<v>1234570</v>"));
  EXPECT_TRUE(xml.contains("<v>1</v>"));
  EXPECT_TRUE(xml.contains(">        p<"));
  EXPECT_TRUE(xml.contains("> -<"));
}

// A full disk: no workbook and no part of one is left, nothing is opened, and
// the failure says where and why.
TEST(Workbook, AFullDiskLeavesNoFileAndSaysWhy) {
  varnix::NastavCestinu(false);
  QTemporaryDir dir;
  bool opened = false;
  XlsxSpreadsheet sheet(dir.path(), [&](const QString&) { return opened = true; });
  sheet.addWorkbook(-4167);
  sheet.setCell(1, 1, "1.5");
  {
    // The full disk lasts only for the first release inside this block.
    testsupport::FullDisk full;
    EXPECT_FALSE(sheet.release());
  }
  EXPECT_FALSE(opened);
  EXPECT_TRUE(sheet.writtenFile().isEmpty());
  // Hidden files are listed too, so a leftover temporary file would be caught.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_TRUE(sheet.writeFailure());
  const QString text = sheet.writeFailure()->text();
  EXPECT_TRUE(text.startsWith("Write error ! File Sheet1-")) << text.toStdString();
  EXPECT_TRUE(text.endsWith(".xlsx ( the file is larger than the system allows in the folder " +
                            QDir::toNativeSeparators(dir.path()) + " )"))
      << text.toStdString();
  EXPECT_TRUE(sheet.release());  // with room again
  EXPECT_FALSE(sheet.writeFailure());
  EXPECT_TRUE(opened);
}

TEST(Workbook, RealXlsxReadsBack) {
  expectWorkbookCells(writtenWorkbookXml());
}

// The C library under a decimal comma (the application takes the locale from
// the environment): the cells still hold numbers a spreadsheet reads.
TEST(Workbook, NumbersKeepAPointUnderADecimalCommaLocale) {
  // The locale is set for this test only, and the assert confirms that the C library really uses a
  // decimal comma.
  const testsupport::ScopedLocale czech(testsupport::kCommaLocale);
  ASSERT_TRUE(czech.ok()) << "the locale " << testsupport::kCommaLocale
                          << " is missing; scripts/varnix.sh creates it";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  const QString xml = writtenWorkbookXml();
  expectWorkbookCells(xml);
  // A comma inside a <v> element would not read as a number.
  EXPECT_FALSE(xml.contains("<v>0,000333</v>"));
}

TEST(Workbook, CellValues) {
  // The display format follows the text's shape: six decimals give "0.000000", exponent form keeps
  // "E+00", and a whole number gives "0".
  EXPECT_TRUE(cellValueOf(" 0.000333").isNumber);
  EXPECT_EQ(cellValueOf(" 0.000333").format, "0.000000");
  EXPECT_EQ(cellValueOf(" 1.23457E+06").format, "0.00000E+00");
  EXPECT_EQ(cellValueOf("        12").format, "0");
  EXPECT_FALSE(cellValueOf(" -").isNumber);
  EXPECT_FALSE(cellValueOf("    1 ( 1, 2)").isNumber);
  EXPECT_FALSE(cellValueOf(" NAN").isNumber);
}

// Names a workbook takes: the forbidden characters replaced, 31 characters at
// most (one outside the basic plane counting as one), no apostrophe at
// either end, never empty.
TEST(Workbook, SheetNamesAreMadeAcceptable) {
  // Cuts count characters, not UTF-16 units: 30 x's plus one character outside the basic plane
  // make 31, so the y is dropped.
  const struct {
    QString given, taken;
  } cases[] = {
      {"a/b:c", "a_b_c"},
      {QString(40, u'x'), QString(31, u'x')},
      {"Histogram1D    Wind_speed_in_m's", "Histogram1D    Wind_speed_in_m"},
      {"'quoted'", "quoted"},
      {"'''", "Sheet1"},
      {"", "Sheet1"},
      {QString(30, u'x') + QString::fromUtf16(u"\U0001D465y"),
       QString(30, u'x') + QString::fromUtf16(u"\U0001D465")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acceptableSheetName(c.given), c.taken) << c.given.toStdString();
}

// A name whose first 31 characters end in an apostrophe is written; a cell the
// library refuses (a text over 32767 characters) is a write error with the
// library's own reason, not the spreadsheet program's failure.
TEST(Workbook, WhatTheWorkbookWriterRefusesIsNamed) {
  varnix::NastavCestinu(false);
  QTemporaryDir dir;
  XlsxSpreadsheet sheet(dir.path(), [](const QString&) { return true; });
  sheet.addWorkbook(-4167);
  sheet.setSheetName("Histogram1D    Wind_speed_in_m's p");
  sheet.setCell(1, 1, "1.5");
  EXPECT_TRUE(sheet.release());
  EXPECT_FALSE(sheet.writeFailure());
  EXPECT_TRUE(
      QFileInfo(sheet.writtenFile()).fileName().startsWith("Histogram1D____Wind_speed_in_m-"));

  // 40000 characters exceed the 32,767 limit. This release fails, and only the first workbook
  // stays in the folder.
  sheet.setCell(2, 1, QString(40000, u'x'));
  EXPECT_FALSE(sheet.release());
  ASSERT_TRUE(sheet.writeFailure());
  const QString text = sheet.writeFailure()->text();
  EXPECT_TRUE(text.startsWith("Write error ! File Histogram1D____Wind_speed_in_m-"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("( the workbook writer refused it: ")) << text.toStdString();
  EXPECT_TRUE(text.contains("32,767")) << text.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // the first one
}

TEST_F(Commands, AboutWindowVersionAndPosition) {
  start();
  TForm2* about = window->aboutWindow();
  EXPECT_EQ(about->findChild<QLabel*>("Label8")->text(), "Version :  " VARNIX_TEST_VERSION);
  EXPECT_EQ(about->findChild<QLabel*>("Label4")->text(), "and system Windows 7 Professional");
  // While the about window is open the main window is disabled, and closing it enables the main
  // window and stores the about window's place.
  window->OVerziClick();
  EXPECT_FALSE(window->isEnabled());
  EXPECT_TRUE(about->isVisible());
  about->move(40, 50);
  about->close();
  EXPECT_TRUE(window->isEnabled());
  IniFile ini(dir.filePath("Varnix.INI"));
  EXPECT_EQ(ini.ReadInteger("--  Position  --", "Program-Form2.left", -1), 40);
  EXPECT_EQ(ini.ReadInteger("--  Position  --", "Program-Form2.Width", -1), 340);
  window->findChild<QAction*>("Cestina")->trigger();
  EXPECT_EQ(about->findChild<QLabel*>("Label8")->text(), "Verze :  " VARNIX_TEST_VERSION);
  // A fresh window shows that the position comes back from the file.
  window.reset();
  start();
  EXPECT_EQ(window->aboutWindow()->pos(), QPoint(40, 50));
}

TEST_F(Commands, MailFailureShowsMessage61) {
  start();
  TForm2* about = window->aboutWindow();
  // An openUrl that returns false makes the mail button show the error.
  about->openUrl = [](const QUrl&) { return false; };
  SeenDialog seen;
  answer(seen, "OK");
  about->mailButton(2)->click();
  EXPECT_EQ(seen.text, "Error of loading e-mail program");
  EXPECT_TRUE(about->mailButton(0)->text().endsWith("@varnix.example"));
}

TEST_F(Commands, DirectoriesMessage) {
  start();
  SeenDialog seen;
  answer(seen, "OK");
  window->OAdresachClick();
  EXPECT_EQ(seen.title, "I n f o r m a t i o n");
  // The breaks are CRLF and the tabs are exact, so any change in spacing fails the test.
  EXPECT_EQ(seen.text, "D i r e c t o r i e s  :\r\n\r\n\r\nVarnix\t   :   " + window->HisPathName +
                           "\r\n\r\nRaw data\t   :   " + window->PrvtDataPathName +
                           "\r\nResults\t\t   :   " + window->DataPathName + "\r\n");
}

TEST_F(Commands, SplashGoesAwayByItself) {
  varnix::WindowEnvironment env = environment();
  env.splash = true;
  window = std::make_unique<varnix::TForm1>(env);
  auto splashes = [] {
    int n = 0;
    // The splash is found among the top-level widgets by its object name, Form3.
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == "Form3";
    return n;
  };
  EXPECT_GE(splashes(), 1);
  // It goes on its own timer; a slow machine may take longer to deliver it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return splashes() == 0; }, 15000));
}

}  // namespace
