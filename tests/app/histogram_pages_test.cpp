// The histogram pages in the window: tables, labels, views, the save command,
// the chart toolbar and the cell painters.
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsTextItem>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTabWidget>

#include <cstdlib>

#include "app/spin_edit.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "output/dis_writer.h"
#include "support/full_disk.h"
#include "views/cell_painter.h"
#include "views/chart_toolbar.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/short_label.h"
#include "views/sweep_pages.h"
#include "views/tower_chart.h"
#include "window_fixture.h"

namespace {

using apptest::answer;
using apptest::SeenDialog;
using namespace varnix;

// Three pairs over [0, 8] x [0, 4], computed with N = 4.
class HistogramPages : public apptest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    startFolder = QDir::currentPath();
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=4\n");
    start();
    window->openRawDataFile(writeRaw("X Y\r\n0 0\r\n8 4\r\n2 3\r\n"));
    window->VypocetClick();
    one = window->page1D();
    two = window->page2D();
  }
  void TearDown() override {
    QDir::setCurrent(startFolder);
    WindowTest::TearDown();
  }
  QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString startFolder;
  Histogram1DPage* one = nullptr;
  Histogram2DPage* two = nullptr;
};

TEST_F(HistogramPages, OneDimensionalTablesInBothChoices) {
  OneDTableModel* first = one->tableModel(1);
  EXPECT_EQ(first->gridRowCount(), 3 + 2);  // class 3 is empty
  EXPECT_EQ(first->cell(1, 4), " T o t a l :");
  EXPECT_EQ(child<ShortLabel>("Label5")->wholeText(), "Simple histogram : X p");
  EXPECT_EQ(child<ShortLabel>("Label6")->wholeText(), "Simple histogram : Y p");
  one->CBNulPrv1()->click();
  EXPECT_FALSE(one->CBNulPrv1()->isChecked());
  EXPECT_EQ(first->gridRowCount(), 4 + 2);
  EXPECT_EQ(one->tableModel(2)->gridRowCount(), 4 + 2);
  EXPECT_EQ(first->cell(2, 5), QString(12, u' ') + "3");
}

TEST_F(HistogramPages, IndexAndValueLabelsFollowTheMenuAndTheComboBox) {
  EXPECT_EQ(one->allBarLabels(), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(one->CBValInd()->itemText(1), "Value  X  p");
  // The value item of the combo box checks the menu item NonIndex.
  one->CBValInd()->setCurrentIndex(1);
  one->CBValIndClick();
  EXPECT_TRUE(child<QAction>("NonIndex")->isChecked());
  EXPECT_FALSE(child<QAction>("index1")->isChecked());
  const QStringList expected = {numerva::StrBottomGraf(1), numerva::StrBottomGraf(3),
                                numerva::StrBottomGraf(5), numerva::StrBottomGraf(8)};
  EXPECT_EQ(one->allBarLabels(), expected);
  // The menu item index1 puts the combo box back.
  child<QAction>("index1")->trigger();
  EXPECT_EQ(one->CBValInd()->currentIndex(), 0);
  EXPECT_EQ(one->allBarLabels(), QStringList({"1", "2", "3", "4"}));
  // The index item while index1 is checked changes nothing but the drawing.
  one->CBValInd()->setCurrentIndex(0);
  one->CBValIndClick();
  EXPECT_TRUE(child<QAction>("index1")->isChecked());
  // The chart has N bars, an empty class included, and its title has the date.
  EXPECT_TRUE(one->chart()->title().contains(formatSettings().formatDate(QDate::currentDate())));
}

// The 1-D chart of the example at N = 32 in the least window, as the chart
// draws it in both languages: the value axis' title keeps every blank of its
// text, and no two labels along the bottom touch, the last ones included.
TEST_F(HistogramPages, OneDimensionalChartKeepsTitleBlanksAndLabelsApart) {
  window->resize(1000, 600);
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  child<SpinEdit>("SpEdMinIntTestH")->setText("32");
  for (const char* language : {"Anglictina", "Cestina"}) {
    child<QAction>(language)->trigger();
    window->VypocetClick();
    selectPage("TabSheet2");
    one->chartWidget()->grab();  // lays the chart out as when it is painted
    QChart* chart = one->chart();
    QStringList uprightTexts;
    std::vector<std::pair<double, double>> labels;  // left and right ends along the bottom
    for (QGraphicsItem* item : chart->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (!text || !text->isVisible()) continue;
      if (text->rotation() != 0) uprightTexts << text->toPlainText();
      QString label = text->toPlainText();
      label.remove(QChar(0x200B));
      const QRectF box = text->sceneBoundingRect();
      if (box.top() < chart->plotArea().bottom() || !one->allBarLabels().contains(label)) continue;
      const double width = QFontMetricsF(text->font()).horizontalAdvance(label);
      labels.emplace_back(box.center().x() - width / 2, box.center().x() + width / 2);
    }
    EXPECT_EQ(uprightTexts, QStringList{TextCis(msg::kProbabilityAxisTitle)}) << language;
    ASSERT_GE(labels.size(), 5u) << language;
    std::sort(labels.begin(), labels.end());
    for (std::size_t k = 1; k < labels.size(); ++k)
      EXPECT_GE(labels[k].first - labels[k - 1].second, 4) << language << " label " << k;
    EXPECT_EQ(one->barLabels().back(), "32");
  }
}

TEST_F(HistogramPages, ChoosingTheSecondQuantity) {
  one->CBJednHist()->setCurrentIndex(1);
  EXPECT_EQ(one->selectedHistogram(), 2);
  EXPECT_EQ(one->CBValInd()->itemText(1), "Value  Y  p");
  // Typed text selects nothing: the last valid selection stays.
  one->CBJednHist()->lineEdit()->setText("something typed");
  EXPECT_EQ(one->selectedHistogram(), 2);
  selectPage("TabSheet2");
  const QString path = dir.filePath("second.dis");
  window->saveHistogramFile(path);
  EXPECT_EQ(fileBytes(path), disFile1D(window->model(), 2));
}

// The window reads and saves decimal numbers alike whatever locale the
// application took from the environment (also run under LC_ALL=cs_CZ.UTF-8).
TEST_F(HistogramPages, DecimalNumbersAreReadAndSavedAlikeInEveryLocale) {
  window->openRawDataFile(
      writeRaw("Tlak Teplota\r\n-12.5 0\r\n-0.75 3\r\n-6 1\r\n-6.5 1,5\r\n-1 3\r\n"));
  window->VypocetClick();
  selectPage("TabSheet2");
  const QString path = dir.filePath("q1.dis");
  window->saveHistogramFile(path);
  EXPECT_EQ(fileBytes(path),
            "[Description]\r\nIdentification=  Tlak p\r\nType=Discrete\r\nForm=Frequency\r\n\r\n"
            "[Parameters]\r\nMin=-12.50000\r\nMax=-0.75000\r\nBins=4\r\nTotal=5\r\n\r\n"
            "[Bins]\r\n1\r\n0\r\n2\r\n2\r\n");
}

TEST_F(HistogramPages, DependentViewKeepsProbabilityGreaterThanZero) {
  EXPECT_EQ(window->model().NuKoIn[4][1], 3);
  two->CBNulPrv2()->setChecked(false);
  EXPECT_TRUE(two->CBNulPrv2()->isChecked());
  // The independent view lists every product cell when the box is unchecked.
  two->CBZavVel()->setChecked(false);
  EXPECT_EQ(window->model().NuKoIn[4][2], 6);
  two->CBNulPrv2()->setChecked(false);
  EXPECT_FALSE(two->CBNulPrv2()->isChecked());
  EXPECT_EQ(window->model().NuKoIn[4][2], 16);
  EXPECT_EQ(two->tableModel()->gridRowCount(), 16 + 2);
  two->CBZavVel()->setChecked(true);
  EXPECT_TRUE(two->CBNulPrv2()->isChecked());
  EXPECT_EQ(two->tableModel()->gridRowCount(), 3 + 2);
}

TEST_F(HistogramPages, SaveAndSpreadsheetFollowTheViewAndThePage) {
  auto* save = child<QAbstractButton>("SaveH");
  auto* sheet = child<QAction>("KontTisk1");
  EXPECT_TRUE(save->isEnabled());
  two->CBZavVel()->setChecked(false);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(sheet->isEnabled());
  two->CBZavVel()->setChecked(true);
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(sheet->isEnabled());
  // The page change enables them again without regard to the view...
  two->CBZavVel()->setChecked(false);
  selectPage("TabSheet2");
  EXPECT_TRUE(save->isEnabled());
  // ...and a 2-D file written then still holds the joint counts.
  selectPage("TabSheet3");
  const QString path = dir.filePath("joint.dis");
  window->saveHistogramFile(path);
  EXPECT_EQ(fileBytes(path), disFile2D(window->model()));
  EXPECT_EQ(window->FileName1, "joint.dis");
  EXPECT_EQ(window->HisPathName, QDir::toNativeSeparators(dir.path()));
  EXPECT_EQ(QDir::currentPath(), dir.path());
}

TEST_F(HistogramPages, OverwriteQuestionAnsweredNoChangesNothing) {
  selectPage("TabSheet2");
  const QString path = dir.filePath("old.dis");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  const QString before = window->HisPathName;
  SeenDialog seen;
  answer(seen, "&No");
  window->saveHistogramFile(path);
  EXPECT_EQ(seen.title, "C o n f i r m a t i o n");
  EXPECT_EQ(seen.text, "File \r\n\r\n\t" + path + "\r\n\r\n\t\t\t\t exists.  O v e r w r i t e ?");
  EXPECT_EQ(fileBytes(path), "old");
  EXPECT_EQ(window->HisPathName, before);
  EXPECT_EQ(window->FileName1, "");
  SeenDialog yes;
  answer(yes, "&Yes");
  window->saveHistogramFile(path);
  EXPECT_EQ(fileBytes(path), disFile1D(window->model(), 1));
}

TEST_F(HistogramPages, WriteErrorShowsMessage22AndLeavesNoFile) {
  selectPage("TabSheet3");
  const QString path = dir.filePath("missing/folder/H.dis");
  SeenDialog seen;
  answer(seen, "OK");
  window->saveHistogramFile(path);
  EXPECT_EQ(seen.title, "E r r o r");
  EXPECT_EQ(seen.text, "Write error ! File H.dis ( the folder " +
                           QDir::toNativeSeparators(dir.filePath("missing/folder")) +
                           " does not exist )");
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(window->FileName1, "H.dis");
}

TEST_F(HistogramPages, SaveDialogProposesTheFileOfThePage) {
  selectPage("TabSheet3");
  QString proposed, folder;
  testsupport::answerNextModal([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_TRUE(files);
    proposed = files->findChild<QLineEdit*>()->text();
    folder = QDir::toNativeSeparators(files->directory().absolutePath());
    files->reject();
  });
  window->SaveHClick();
  EXPECT_EQ(proposed, "Histogram2D");
}

TEST_F(HistogramPages, ChartToolbarSavesAndCopiesImages) {
  selectPage("TabSheet2");
  ChartToolbar* toolbar = one->toolbar();
  ASSERT_FALSE(toolbar->saveTo(dir.filePath("chart.png")));
  ASSERT_FALSE(toolbar->saveTo(dir.filePath("chart.svg")));
  EXPECT_FALSE(QImage(dir.filePath("chart.png")).isNull());
  EXPECT_TRUE(fileBytes(dir.filePath("chart.svg")).contains("<svg"));
  toolbar->copyToClipboard();
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

// A chart saved over an existing picture on a full disk: the picture keeps
// every byte, and the user is told which file, where and why.
TEST_F(HistogramPages, SavingAChartOnAFullDiskKeepsTheOldPictureAndSaysWhy) {
  selectPage("TabSheet2");
  ChartToolbar* toolbar = one->toolbar();
  const QString path = dir.filePath("chart.png");
  ASSERT_FALSE(toolbar->saveTo(path));
  const QByteArray before = fileBytes(path);
  const QString expected =
      "Write error ! File chart.png ( the file is larger than the system "
      "allows in the folder " +
      QDir::toNativeSeparators(dir.path()) + " )";
  QAction* save = nullptr;
  for (QAction* action : toolbar->actions())
    if (action->objectName() == "SaveChart") save = action;
  ASSERT_TRUE(save);
  SeenDialog overwrite, error;
  testsupport::answerNextModal([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_TRUE(files);
    files->selectFile(path);
    testsupport::answerNextModal([&](QWidget* question) {
      overwrite.seen = true;
      testsupport::press(question, "&Yes");
      answer(error, "OK");
    });
    QMetaObject::invokeMethod(files, "accept");
  });
  {
    testsupport::FullDisk full;
    save->trigger();
  }
  EXPECT_TRUE(overwrite.seen);
  EXPECT_EQ(error.text, expected);
  EXPECT_EQ(fileBytes(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList({"chart*"}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(HistogramPages, TowerChartTakesItsDataWhenShown) {
  // Recomputing while page 3 is hidden leaves the chart's data waiting.
  selectPage("TabSheet1");
  two->VykresH2D();
  EXPECT_TRUE(two->chart()->hasPendingData());
  EXPECT_EQ(two->chart()->titleLabel()->wholeText(),
            "Histogram :     X p - Y p      ( " +
                formatSettings().formatDate(QDate::currentDate()) + " , " +
                two->chart()->titleLabel()->wholeText().section(" , ", 1));
  window->resize(1000, 600);
  selectPage("TabSheet3");
  QApplication::processEvents();
  EXPECT_FALSE(two->chart()->hasPendingData());
  EXPECT_EQ(two->chart()->drawnRows(), 4);
}

TEST_F(HistogramPages, TowerChartPutsEachQuantityOnItsAxis) {
  // Cells (1, 1), (2, 4) and (4, 4): the first quantity's class is the column
  // along the bottom axis, the second quantity's the row along the depth axis.
  const TowerScene& scene = two->chart()->scene();
  ASSERT_EQ(scene.N, 4);
  EXPECT_EQ(scene.bottomAxisTitle, "X p - Statistically dependent random variable");
  EXPECT_EQ(scene.depthAxisTitle, "Y p - quantity");
  EXPECT_EQ(scene.valueAxisTitle, "Probability   pf (z)");
  EXPECT_FLOAT_EQ(scene.height(2, 4), 1.0f / 3);
  EXPECT_EQ(scene.height(4, 2), 0);
  EXPECT_EQ(scene.markOrder,
            (std::vector<std::pair<int, int>>{{1, 1}, {2, 4}, {4, 4}}));  // equal: cell order
  // The titles and the marks follow their check boxes.
  for (bool on : {true, false}) {
    two->CBAxis2D()->setChecked(on);
    two->CBMarks2D()->setChecked(!on);
    EXPECT_EQ(two->chart()->scene().axisTitles, on);
    EXPECT_EQ(two->chart()->scene().marks, !on);
  }
  // The independent view: every cell whose two classes hold pairs.
  two->CBZavVel()->setChecked(false);
  EXPECT_EQ(two->chart()->scene().markOrder.size(), 3u * 2u);
  EXPECT_FLOAT_EQ(two->chart()->scene().height(1, 4), 1.0f / 3 * 2.0f / 3);
}

TEST_F(HistogramPages, LanguageSwitchKeepsTheChosenQuantity) {
  one->CBJednHist()->setCurrentIndex(1);
  child<QAction>("Cestina")->trigger();
  EXPECT_EQ(one->selectedHistogram(), 2);
  EXPECT_EQ(pages()->currentWidget(), child<QWidget>("TabSheet3"));
  EXPECT_EQ(two->CBZavVel()->text(), QString::fromUtf16(u"Závislé"));
  EXPECT_EQ(one->tableModel(1)->cell(2, 0), QString::fromUtf16(u"   Četnost"));
  EXPECT_EQ(child<ShortLabel>("Label5")->wholeText(),
            QString::fromUtf16(u"Jednoduchý histogram : X p"));
}

// Every redraw of a chart and every sweep leaves no axis or series behind.
TEST_F(HistogramPages, RedrawsAndSweepsLeaveNoChartObjectsBehind) {
  auto chartObjects = [](QChart* chart) {
    QList<QPointer<QObject>> objects;
    for (QAbstractAxis* axis : chart->axes()) objects << axis;
    for (QAbstractSeries* series : chart->series()) objects << series;
    return objects;
  };
  QList<QPointer<QObject>> drawn;
  for (int i = 0; i < 4; ++i) {
    drawn += chartObjects(one->chart());
    one->VykresH1D(1 + i % 2);
  }
  window->GrafNumIndClick();  // redraws the 1-D chart at the end
  EXPECT_EQ(one->chart()->axes().size(), 2);
  EXPECT_EQ(one->chart()->series().size(), 1);
  for (const QPointer<QObject>& object : drawn) EXPECT_TRUE(object.isNull());

  SweepGraphPage* sweeps[] = {window->page4(), window->page5()};
  QList<int> before;
  for (SweepGraphPage* page : sweeps)
    before << page->chart()->axes().size() << page->chart()->series().size();
  window->GrafKorKoefClick();
  window->GrafNumIndClick();
  QList<int> after;
  for (SweepGraphPage* page : sweeps)
    after << page->chart()->axes().size() << page->chart()->series().size();
  EXPECT_EQ(after, before);
}

// The bottom right pixel of the first cell of a one-row table painted by
// `painter` in `state` (the selection colour is a blue of its own).
QColor paintedCorner(ColouredCellsDelegate& painter, QStyle::State state) {
  QStandardItemModel model(1, 2);
  model.setItem(0, 0, new QStandardItem("0.5"));
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 40, 20);
  option.state |= state;
  option.palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
  painter.paint(&p, option, model.index(0, 0));
  p.end();
  return QColor(image.pixel(39, 19));
}

TEST(CellPainter, FillsThePaintedColumns) {
  std::unique_ptr<ColouredCellsDelegate> painter(coefficientTablePainter(nullptr));
  ASSERT_TRUE(painter->colourOf(1));
  EXPECT_EQ(*painter->colourOf(1), QColor(221, 221, 255));
  EXPECT_EQ(*painter->colourOf(2), QColor(255, 217, 198));
  EXPECT_EQ(painter->colourOf(3), nullptr);
  EXPECT_EQ(paintedCorner(*painter, {}), QColor(221, 221, 255));
  std::unique_ptr<ColouredCellsDelegate> single(
      singleColourTablePainter(QColor(255, 217, 198), 3, nullptr));
  EXPECT_TRUE(single->colourOf(1) && single->colourOf(2));
  EXPECT_EQ(single->colourOf(0), nullptr);
}

// Cells chosen for copying show as chosen in a painted column too.
TEST(CellPainter, SelectedCellsShowTheSelection) {
  std::unique_ptr<ColouredCellsDelegate> painter(coefficientTablePainter(nullptr));
  EXPECT_EQ(paintedCorner(*painter, QStyle::State_Selected), QColor(48, 140, 198));
}

// The overwrite question that cannot be shown (Numerva's widgets module does
// not load) is no consent: the file stays. It runs in a fresh process, where
// the module is looked for in a folder without it before anything loads it.
class SaveWithoutDialogs : public apptest::WindowTest {
 protected:
  [[noreturn]] void saveOverAnExistingFile() {
    qputenv("NUMERVA_WIDGETS_FOLDER", "/nonexistent/numerva-widgets");
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=4\n");
    start();
    window->openRawDataFile(writeRaw("X Y\r\n0 0\r\n8 4\r\n2 3\r\n"));
    window->VypocetClick();
    window->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet2"));
    const QString path = writeRaw("old", "old.dis");
    window->saveHistogramFile(path);
    QFile file(path);
    const bool kept = file.open(QIODevice::ReadOnly) && file.readAll() == "old";
    window.reset();
    dir.remove();
    std::_Exit(kept ? 0 : 1);
  }
};

TEST_F(SaveWithoutDialogs, ExistingFileStaysWhenTheQuestionCannotBeShown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(saveOverAnExistingFile(), testing::ExitedWithCode(0),
              "message dialog \"C o n f i r m a t i o n\" \\(\"File .*old\\.dis.* exists\\.  "
              "O v e r w r i t e \\?\"\\) not shown, answered Cancel");
}

}  // namespace
