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
#include "views/dependence_page.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/spreadsheet.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

// Records the cells the printout writes.
struct Sheet {
  QString name;
  std::map<std::pair<int, int>, QString> cells;
};

class SheetRecorder : public SpreadsheetApplication {
 public:
  explicit SheetRecorder(Sheet& sheet) : sheet_(sheet) {}
  void setVisible(bool) override {}
  void addWorkbook(int) override {}
  void setSheetName(const QString& name) override { sheet_.name = name; }
  void setCell(int row, int column, const QString& text) override {
    sheet_.cells[{row, column}] = text;
  }
  bool release() override { return true; }

 private:
  Sheet& sheet_;
};

// Thirty measured pairs, computed with N = 5.
class DependencePageTest : public apptest::WindowTest {
 protected:
  varnix::WindowEnvironment environment() {
    varnix::WindowEnvironment env = WindowTest::environment();
    env.spreadsheet = [this]() -> std::unique_ptr<SpreadsheetApplication> {
      return std::make_unique<SheetRecorder>(sheet);
    };
    return env;
  }
  void SetUp() override {
    WindowTest::SetUp();
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=5\n");
    window = std::make_unique<varnix::TForm1>(environment());
    window->createSecondaryWindows();
    window->show();
    QApplication::processEvents();
    QByteArray text = "Load Deflection\r\n";
    for (int k = 0; k < 30; ++k) {
      const double x = 10 + (k * 37 % 29) * 0.7;
      text += QByteArray::number(x, 'f', 2) + ' ' +
              QByteArray::number(0.3 * x + (k * 11 % 7) * 0.4, 'f', 3) + "\r\n";
    }
    window->openRawDataFile(writeRaw(text));
    page = window->page6();
  }
  QTabWidget* pages() { return child<QTabWidget>("PageControl1"); }
  QString tabText() { return pages()->tabText(pages()->indexOf(child<QWidget>("dependenceSheet"))); }
  void selectPage(const char* name) {
    pages()->setCurrentWidget(child<QWidget>(name));
    QApplication::processEvents();
  }
  QWidget* panel() { return child<QWidget>("dependencePanel"); }

  DependencePage* page = nullptr;
  Sheet sheet;
};

TEST_F(DependencePageTest, ComputeFillsTheThreeTablesInBothLanguages) {
  EXPECT_EQ(tabText(), "Dependence");
  EXPECT_TRUE(panel()->isHidden()) << "nothing computed yet";
  window->VypocetClick();
  ASSERT_FALSE(panel()->isHidden());
  EXPECT_TRUE(page->histogramShown());

  const Dependence d = dependenceOf(window->model());
  const std::vector<BinRuleRow> rules = binRuleTable(window->model());
  struct Language {
    bool czech;
    const char* tab;
    QString rawCaption, coefficient, histogramCaption, chi2, rule, take;
  };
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
    if (l.czech) window->CestinaClick();
    ASSERT_FALSE(panel()->isHidden());
    EXPECT_EQ(tabText(), QString::fromUtf8(l.tab));
    EXPECT_EQ(page->rawCaption()->text(), l.rawCaption);
    EXPECT_EQ(page->rawTable()->cell(1, 0), l.coefficient);
    EXPECT_EQ(page->rawTable()->cell(1, 1), numerva::StrNaCarku1(d.raw.pearsonR));
    EXPECT_EQ(page->rawTable()->cell(2, 3), numerva::StrNaCarku1(d.raw.kendallP));
    EXPECT_TRUE(
        page->rawTable()->cell(3, 1).contains(numerva::StrNaCarku1(d.raw.pearsonCiLow).trimmed()));
    EXPECT_TRUE(page->histogramCaption()->text().startsWith(l.histogramCaption))
        << page->histogramCaption()->text().toStdString();
    EXPECT_EQ(page->histogramTable()->cell(0, 1), l.chi2);
    EXPECT_EQ(page->histogramTable()->cell(1, 1), numerva::StrNaCarku1(d.table.chi2));
    EXPECT_EQ(page->histogramTable()->cell(2, 3), numerva::StrNaCarku1(d.table.gP));
    EXPECT_EQ(page->binTable()->cell(0, 1), l.rule);
    EXPECT_TRUE(page->binTable()->cell(1, 0).contains("Load"));
    EXPECT_TRUE(page->binTable()->cell(3, 0).contains("Deflection"));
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
  EXPECT_FALSE(page->histogramShown()) << "its N is no longer the edit's";
  EXPECT_FALSE(panel()->isHidden()) << "the raw data and the rules stay";

  // A double click on a count of quantity 1 takes that quantity's N (Doane).
  auto* view = child<QTableView>("binRulesTable");
  const QModelIndex doane = view->model()->index(5, 0);
  const QPoint at = view->visualRect(doane).center();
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
  window->KontTiskClick();
  EXPECT_EQ(sheet.name, "Dependence");
  EXPECT_EQ(sheet.cells[std::make_pair(1, 1)], page->rawCaption()->text());
  EXPECT_EQ(sheet.cells[std::make_pair(3, 2)], page->rawTable()->cell(1, 1));
  EXPECT_EQ(sheet.cells[std::make_pair(7, 1)], page->histogramCaption()->text());
  EXPECT_EQ(sheet.cells[std::make_pair(9, 3)], page->histogramTable()->cell(2, 1));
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
  window->openRawDataFile(writeRaw("A B\r\n1 5\r\n2 5\r\n3 5\r\n4 5\r\n", "constant.txt"));
  window->VypocetClick();
  EXPECT_EQ(page->rawTable()->cell(1, 1), " not defined");
  EXPECT_EQ(page->histogramTable()->cell(1, 1), " not defined");
  EXPECT_EQ(page->binTable()->cell(3, 1), " not defined");
  EXPECT_NE(page->binTable()->cell(1, 1), " not defined");
}

TEST_F(DependencePageTest, Screenshot) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  window->VypocetClick();
  selectPage("dependenceSheet");
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6.png");
  window->CestinaClick();
  selectPage("dependenceSheet");
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6_cs.png");
  window->page6()->takeN(40);
  window->VypocetClick();
  selectPage("dependenceSheet");
  QTest::qWait(200);
  QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1000, 620).save(folder + "/page6_n40.png");
}

}  // namespace
