// The joint map on page 3: the switch between towers and map and its setting,
// the three contents, hovering and clicking a cell, the toolbar, and the
// colours of a rendered map.
#include <QtCore/QDir>
#include <QtGui/QClipboard>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>

#include "app/spin_edit.h"
#include "data/joint_map_data.h"
#include "data/table_models.h"
#include "settings/ini_file.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/histogram2d_page.h"
#include "views/joint_map.h"
#include "views/tower_chart.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

// Three pairs over [0, 8] x [0, 4] with N = 4: cells (1, 1), (2, 4), (4, 4).
class JointMapPage : public apptest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=4\n");
  }
  void startAndCompute() {
    start();
    window->openRawDataFile(writeRaw("X Y\r\n0 0\r\n8 4\r\n2 3\r\n"));
    window->VypocetClick();
    two = window->page2D();
  }
  QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  GridView* grid() { return child<GridView>("StringGrid6"); }
  // Page 3 in front with the map, at the default window size.
  JointMap* showMapPage() {
    two->showMap(true);
    window->resize(1000, 600);
    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet3"));
    QApplication::processEvents();
    return two->map();
  }

  Histogram2DPage* two = nullptr;
};

TEST_F(JointMapPage, SwitchIsKeptInTheSettingsFile) {
  startAndCompute();
  EXPECT_FALSE(two->mapShown());  // the towers are the default
  EXPECT_FALSE(two->residualsBox()->isVisibleTo(two));
  window->Ulozit();
  EXPECT_FALSE(configText().contains("Mapa2D"));  // untouched until the map is chosen
  two->mapButton()->click();
  EXPECT_TRUE(two->mapShown());
  EXPECT_TRUE(two->map()->isVisibleTo(two));
  EXPECT_FALSE(two->chart()->isVisibleTo(two));
  EXPECT_TRUE(two->residualsBox()->isVisibleTo(two));
  window->Ulozit();
  EXPECT_TRUE(IniFile(dir.filePath("Varnix.INI"))
                  .ReadBool("--  Setting  --", "RootModul*Form1.Mapa2D", false));
  window.reset();
  start();
  EXPECT_TRUE(window->page2D()->mapShown());
  // The default values bring the towers back.
  apptest::SeenDialog question;
  apptest::answer(question, "&Yes");
  window->BDefHodnClick();
  EXPECT_FALSE(window->page2D()->mapShown());
  window->page2D()->mapButton()->click();
  window->page2D()->towersButton()->click();
  window->Ulozit();
  EXPECT_TRUE(configText().contains("RootModul*Form1.Mapa2D=0\n"));
}

TEST_F(JointMapPage, ThreeContentsFollowTheViewAndTheDependenceBox) {
  startAndCompute();
  two->showMap(true);
  const JointMap* map = two->map();
  EXPECT_EQ(map->data().N, 4);
  EXPECT_EQ(map->data().content, MapContent::Dependent);
  EXPECT_TRUE(map->data().empty[map->data().cell(1, 2)]);
  two->CBZavVel()->setChecked(false);
  EXPECT_EQ(map->data().content, MapContent::Independent);
  EXPECT_DOUBLE_EQ(map->data().value[map->data().cell(4, 1)], 1.0 / 9);
  two->residualsBox()->setChecked(true);
  EXPECT_EQ(map->data().content, MapContent::Dependence);
  EXPECT_FALSE(two->logScaleBox()->isEnabled());  // residuals keep a linear scale
  two->CBZavVel()->setChecked(true);
  EXPECT_EQ(map->data().content, MapContent::Dependence);
  two->residualsBox()->setChecked(false);
  EXPECT_EQ(map->data().content, MapContent::Dependent);
  EXPECT_TRUE(two->logScaleBox()->isEnabled());
  two->logScaleBox()->setChecked(true);
  EXPECT_TRUE(map->logarithmic());
  // A new N after compute gives a new map.
  window->findChild<SpinEdit*>("SpEdMinIntTestH")->setText("7");
  window->VypocetClick();
  EXPECT_EQ(map->data().N, 7);
}

TEST_F(JointMapPage, HoverTextAndClickSelectTheTableRow) {
  startAndCompute();
  JointMap* map = showMapPage();
  const QPoint cell24 = map->cellCentre(2, 4);
  EXPECT_EQ(map->cellAt(cell24), std::make_pair(2, 4));
  EXPECT_TRUE(map->hoverText(cell24).startsWith("Class (i, j): (2, 4)\nX: 2 .. 4\nY: 3 .. 4\n"));
  EXPECT_EQ(map->hoverText(QPoint(1, 1)), "");
  // Dependent view: rows (1, 1), (2, 4), (4, 4).
  QTest::mouseClick(map, Qt::LeftButton, {}, cell24);
  EXPECT_EQ(grid()->currentIndex().row(), 1);
  EXPECT_TRUE(grid()->selectionModel()->isRowSelected(1, {}));
  // An empty cell has no row in the dependent table.
  QTest::mouseClick(map, Qt::LeftButton, {}, map->cellCentre(1, 2));
  EXPECT_FALSE(grid()->selectionModel()->hasSelection());
  // The independent table lists every cell when "Probability>0" is unchecked:
  // (4, 1) is row (4 - 1) * 4 + 1 - 1.
  two->CBZavVel()->setChecked(false);
  two->CBNulPrv2()->setChecked(false);
  QTest::mouseClick(map, Qt::LeftButton, {}, map->cellCentre(4, 1));
  EXPECT_EQ(grid()->currentIndex().row(), 12);
  // Czech hover texts after a language switch.
  child<QAction>("Cestina")->trigger();
  EXPECT_EQ(two->mapButton()->text(), "Mapa");
  EXPECT_EQ(two->residualsBox()->text(), QString::fromUtf16(u"Rezidua"));
  EXPECT_TRUE(map->hoverText(map->cellCentre(2, 4))
                  .startsWith(QString::fromUtf16(u"Třída (i, j): (2, 4)")));
}

TEST_F(JointMapPage, ToolbarResetsZoomCopiesAndSaves) {
  startAndCompute();
  JointMap* map = showMapPage();
  ChartToolbar* toolbar = two->mapToolbar();
  window->findChild<SpinEdit*>("SpEdMinIntTestH")->setText("20");
  window->VypocetClick();
  toolbar->findChild<QAction*>("ZoomIn")->trigger();
  EXPECT_LT(map->shownTo1() - map->shownFrom1() + 1, 20);
  toolbar->findChild<QAction*>("ResetView")->trigger();
  EXPECT_EQ(map->shownFrom1(), 1);
  EXPECT_EQ(map->shownTo1(), 20);
  ASSERT_FALSE(toolbar->saveTo(dir.filePath("map.png")));
  ASSERT_FALSE(toolbar->saveTo(dir.filePath("map.svg")));
  EXPECT_EQ(QImage(dir.filePath("map.png")).size(), map->size());
  const QByteArray svg = fileBytes(dir.filePath("map.svg"));
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("Probability"));
  toolbar->copyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), map->size());
}

// A rendered map of a small table: the colours follow the values.
TEST(JointMapDrawing, CellColoursFollowTheValues) {
  // 4 x 4 counts: every count differs, cell (3, 2) is empty.
  const std::vector<double> counts = {1,  2,  3,  4,   //
                                      5,  6,  7,  8,   //
                                      9,  0,  11, 12,  //
                                      13, 14, 15, 40};
  JointMap map;
  map.resize(480, 400);
  map.setData(jointMapFromCounts(counts, 4, MapContent::Dependent), QStringLiteral("test"));
  const QImage image = map.toImage();
  auto brightness = [&](int i, int j) {
    const QColor c = image.pixelColor(map.cellCentre(i, j) + QPoint(3, 3));
    return luminance(Rgb{c.red(), c.green(), c.blue()});
  };
  // The highest cell is the brightest, the lowest the darkest, and brightness
  // grows with the count.
  EXPECT_EQ(image.pixelColor(map.cellCentre(4, 4) + QPoint(3, 3)), QColor(0xFD, 0xE7, 0x25));
  double previous = -1;
  for (int c = 0; c < 16; ++c) {
    if (c == 9) continue;
    const int i = c / 4 + 1, j = c % 4 + 1;
    const double b = brightness(i, j);
    EXPECT_GT(b, previous) << i << "," << j;
    previous = b;
  }
  EXPECT_EQ(image.pixelColor(map.cellCentre(3, 2) + QPoint(3, 3)),
            QColor(kEmptyCellColour.r, kEmptyCellColour.g, kEmptyCellColour.b));
  // Second quantity upwards: class j = 4 lies above j = 1.
  EXPECT_LT(map.cellCentre(1, 4).y(), map.cellCentre(1, 1).y());
  EXPECT_LT(map.cellCentre(1, 1).x(), map.cellCentre(4, 1).x());

  // Residuals: above the expectation red, below blue, on a scale around zero.
  map.setData(jointMapFromCounts(counts, 4, MapContent::Dependence), QStringLiteral("test"));
  const QImage residuals = map.toImage();
  const QColor high = residuals.pixelColor(map.cellCentre(4, 4) + QPoint(3, 3));
  const QColor low = residuals.pixelColor(map.cellCentre(4, 1) + QPoint(3, 3));
  EXPECT_GT(high.red(), high.blue());
  EXPECT_GT(low.blue(), low.red());
}

// Set VARNIX_SCREENSHOT_DIR to look at the map: three contents, both
// languages, N = 10 and N = 150, at the default window size.
TEST_F(JointMapPage, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  start();
  window->resize(1000, 600);
  window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
  two = window->page2D();
  two->showMap(true);
  for (const char* language : {"en", "cs"}) {
    child<QAction>(QByteArray(language) == "cs" ? "Cestina" : "Anglictina")->trigger();
    for (int N : {10, 150}) {
      window->findChild<SpinEdit*>("SpEdMinIntTestH")->setText(QString::number(N));
      window->VypocetClick();
      const char* names[] = {"dependent", "independent", "dependence"};
      for (int content = 0; content < 3; ++content) {
        two->CBZavVel()->setChecked(content != 1);
        two->residualsBox()->setChecked(content == 2);
        QApplication::processEvents();
        const QString name =
            QStringLiteral("%1/map_%2_N%3_%4").arg(folder, language).arg(N).arg(names[content]);
        window->grab().save(name + ".png");
        // What the toolbar's save command writes.
        two->mapToolbar()->saveTo(name + "_export.svg");
      }
      // The dependent view on the logarithmic scale.
      two->residualsBox()->setChecked(false);
      two->logScaleBox()->setChecked(true);
      QApplication::processEvents();
      window->grab().save(
          QStringLiteral("%1/map_%2_N%3_dependent_log.png").arg(folder, language).arg(N));
      two->logScaleBox()->setChecked(false);
      two->residualsBox()->setChecked(true);
      // The dependence view with the hover text of its busiest cell.
      JointMap* map = two->map();
      int bi = 1, bj = 1;
      for (int i = 1; i <= N; ++i)
        for (int j = 1; j <= N; ++j)
          if (map->data().observed[map->data().cell(i, j)] >
              map->data().observed[map->data().cell(bi, bj)])
            bi = i, bj = j;
      const QPoint at = map->cellCentre(bi, bj);
      QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
      QApplication::sendEvent(map, &help);
      (void)QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000);
      QApplication::processEvents();
      QGuiApplication::primaryScreen()
          ->grabWindow(0, 0, 0, 1000, 620)
          .save(QStringLiteral("%1/map_%2_N%3_hover.png").arg(folder, language).arg(N));
      QToolTip::hideText();
      two->CBZavVel()->setChecked(true);
    }
  }
}

}  // namespace
