// The joint map on page 3: the switch between towers and map and its setting,
// the three contents, hovering and clicking a cell, the table row of the
// marked cell, the toolbar, one plot area for every content, the notes of the
// residual map, and a rendered map: its colours, edge cells, marks of small
// cells, faded cells and shortened texts.
#include <QtCore/QDir>
#include <QtGui/QClipboard>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolTip>

#include <optional>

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
  // The example of 3000 strongly dependent pairs, computed with N classes.
  void openExample() {
    start();
    window->openRawDataFile(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"));
    two = window->page2D();
  }
  void computeWith(int N) {
    window->findChild<SpinEdit*>("SpEdMinIntTestH")->setText(QString::number(N));
    window->VypocetClick();
  }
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

// Another view rebuilds the table; the marked cell's row is selected again
// wherever the new table lists it.
TEST_F(JointMapPage, MarkedCellKeepsItsTableRowAcrossViews) {
  startAndCompute();
  JointMap* map = showMapPage();
  QTest::mouseClick(map, Qt::LeftButton, {}, map->cellCentre(2, 4));
  ASSERT_EQ(grid()->currentIndex().row(), 1);
  struct Step {
    const char* what;
    QCheckBox* box;
    bool checked;
    int row;  // of cell (2, 4)
  };
  const Step steps[] = {
      // Cells of the classes with pairs: (1, 1), (1, 4), (2, 1), (2, 4), ...
      {"independent view", two->CBZavVel(), false, 3},
      {"every cell listed", two->CBNulPrv2(), false, (2 - 1) * 4 + 4 - 1},
      {"residuals", two->residualsBox(), true, 7},
      {"dependent view again", two->CBZavVel(), true, 1},
  };
  for (const Step& step : steps) {
    step.box->setChecked(step.checked);
    EXPECT_EQ(map->markedCell(), std::make_pair(2, 4)) << step.what;
    EXPECT_EQ(grid()->currentIndex().row(), step.row) << step.what;
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(step.row, {})) << step.what;
  }
}

// The plot area depends on the window only: switching the content or the
// logarithmic scale does not move the cells.
TEST_F(JointMapPage, PlotAreaIsTheSameForEveryContent) {
  openExample();
  JointMap* map = showMapPage();
  struct View {
    const char* name;
    bool dependent, residuals, logarithmic;
  };
  const View views[] = {{"dependent", true, false, false},
                        {"independent", false, false, false},
                        {"residuals", true, true, false},
                        {"logarithmic", true, false, true}};
  for (int N : {10, 32, 150}) {
    computeWith(N);
    std::optional<QRectF> area;
    for (const View& view : views) {
      two->CBZavVel()->setChecked(view.dependent);
      two->residualsBox()->setChecked(view.residuals);
      two->logScaleBox()->setChecked(view.logarithmic);
      if (!area) area = map->plotArea();
      EXPECT_EQ(map->plotArea(), *area) << view.name << ", N = " << N;
    }
  }
}

// What the residual map draws, read from its SVG export: the colour bar's
// labelled end, the note on the cut scale and, at N = 150, the note that N is
// too large; the other contents say neither.
TEST_F(JointMapPage, ResidualMapSaysWhereItsScaleIsCutAndWhenNIsTooLarge) {
  openExample();
  showMapPage();
  two->residualsBox()->setChecked(true);
  struct Case {
    const char* language;
    int N;
    const char16_t* end;
    const char16_t* cutNote;
    bool tooFine;
  };
  const Case cases[] = {
      {"Anglictina", 10, u"≥ 24.1",
       u"Scale cut at ±24.1 (holds 98 % of cells); largest |residual| 31.3", false},
      {"Anglictina", 150, u"≥ 4.4",
       u"Scale cut at ±4.4 (holds 98 % of cells); largest |residual| 54.8", true},
      {"Cestina", 150, u"≥ 4.4",
       u"Stupnice oříznuta na ±4.4 (pokrývá 98 % buněk); největší |reziduum| 54.8", true},
  };
  const QString svgFile = dir.filePath("map.svg");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << ", N = " << c.N);
    child<QAction>(c.language)->trigger();
    computeWith(c.N);
    ASSERT_FALSE(two->mapToolbar()->saveTo(svgFile));
    const QString svg = QString::fromUtf8(fileBytes(svgFile));
    const bool czech = QByteArray(c.language) == "Cestina";
    EXPECT_TRUE(svg.contains(QString::fromUtf16(c.end)));
    EXPECT_TRUE(svg.contains(QString::fromUtf16(c.cutNote)));
    EXPECT_EQ(svg.contains(tooFineText(czech).toHtmlEscaped()), c.tooFine);
    EXPECT_TRUE(svg.contains(lowExpectationText(czech).toHtmlEscaped()));
  }
  two->residualsBox()->setChecked(false);
  ASSERT_FALSE(two->mapToolbar()->saveTo(svgFile));
  const QString svg = QString::fromUtf8(fileBytes(svgFile));
  EXPECT_FALSE(svg.contains(QString::fromUtf16(u"Stupnice oříznuta")));
  EXPECT_FALSE(svg.contains(tooFineText(true).toHtmlEscaped()));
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

// 4 x 4 counts: every count differs, cell (3, 2) is empty.
const std::vector<double> kFourByFour = {1,  2,  3,  4,   //
                                         5,  6,  7,  8,   //
                                         9,  0,  11, 12,  //
                                         13, 14, 15, 40};

// A rendered map of a small table: the colours follow the values.
TEST(JointMapDrawing, CellColoursFollowTheValues) {
  const std::vector<double>& counts = kFourByFour;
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

// The frame lies outside the plot area: the cells at its edges keep their
// colour up to the last pixel.
TEST(JointMapDrawing, EdgeCellsAreNotHiddenByTheFrame) {
  const std::vector<double>& counts = kFourByFour;
  JointMap map;
  map.resize(480, 400);
  map.setData(jointMapFromCounts(counts, 4, MapContent::Dependent), QStringLiteral("test"));
  const QImage image = map.toImage();
  const QRect area = map.plotArea().toRect();
  const QColor lowest = image.pixelColor(map.cellCentre(1, 1));
  const QColor highest = image.pixelColor(map.cellCentre(4, 4));
  struct Edge {
    const char* name;
    QPoint inside, outside;
    QColor colour;
  };
  const int x1 = map.cellCentre(1, 1).x(), y1 = map.cellCentre(1, 1).y();
  const int x4 = map.cellCentre(4, 4).x(), y4 = map.cellCentre(4, 4).y();
  const Edge edges[] = {
      {"left", {area.left(), y1}, {area.left() - 1, y1}, lowest},
      {"bottom", {x1, area.bottom()}, {x1, area.bottom() + 1}, lowest},
      {"right", {area.right(), y4}, {area.right() + 1, y4}, highest},
      {"top", {x4, area.top()}, {x4, area.top() - 1}, highest},
  };
  for (const Edge& e : edges) {
    EXPECT_EQ(image.pixelColor(e.inside), e.colour) << e.name;
    EXPECT_NE(image.pixelColor(e.outside), e.colour) << e.name;
  }
}

// At N = 150 a cell is two or three pixels wide: occupied cells are drawn as
// marks of at least four by four pixels, inside the frame also at the corners.
TEST(JointMapDrawing, SmallOccupiedCellsAreDrawnAsMarks) {
  const int N = 150;
  std::vector<double> counts(N * N, 0);
  const std::pair<int, int> occupied[] = {{1, 1}, {75, 75}, {150, 150}};
  for (auto [i, j] : occupied) counts[(i - 1) * N + (j - 1)] = 1;
  JointMap map;
  map.resize(480, 400);
  map.setData(jointMapFromCounts(counts, N, MapContent::Dependent), QStringLiteral("test"));
  ASSERT_LT(map.plotArea().width() / N, 4);
  const QImage image = map.toImage();
  const QRect area = map.plotArea().toRect();
  const QColor mark(viridis(1).r, viridis(1).g, viridis(1).b);
  for (auto [i, j] : occupied) {
    const QRect around = QRect(map.cellCentre(i, j) - QPoint(6, 6), QSize(13, 13));
    int pixels = 0, outside = 0;
    for (int x = around.left(); x <= around.right(); ++x)
      for (int y = around.top(); y <= around.bottom(); ++y)
        if (image.pixelColor(x, y) == mark) (area.contains(x, y) ? pixels : outside)++;
    EXPECT_GE(pixels, 16) << i << "," << j;
    EXPECT_EQ(outside, 0) << i << "," << j;
  }
}

// On the residual map the cells whose expected count is below 1 are faded;
// the others keep the colour of their residual.
TEST(JointMapDrawing, CellsExpectingFewerThanOnePairAreFaded) {
  // Marginals (4, 1, 1) / 6: only cell (1, 1) expects more than one pair.
  const std::vector<double> counts = {4, 0, 0, 0, 1, 0, 0, 0, 1};
  JointMap map;
  map.resize(480, 400);
  map.setData(jointMapFromCounts(counts, 3, MapContent::Dependence), QStringLiteral("test"));
  const QImage image = map.toImage();
  const ColourScale scale = map.scale();
  // The colour most pixels of a cell have (hatching and partings aside).
  auto mostPixels = [&](int i, int j, Rgb colour) {
    const QRect cell = QRect(map.cellCentre(i, j) - QPoint(15, 15), QSize(31, 31));
    int same = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        same += image.pixelColor(x, y) == QColor(colour.r, colour.g, colour.b);
    return same > cell.width() * cell.height() / 2;
  };
  const JointMapData& d = map.data();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const Rgb colour = scale.colour(d.value[d.cell(i, j)]);
      EXPECT_TRUE(mostPixels(i, j, i == 1 && j == 1 ? colour : faded(colour))) << i << "," << j;
    }
  EXPECT_GT(luminance(faded(redBlue(1))), 2 * luminance(redBlue(1)));
}

// A title or an axis name too long for its place is shortened with "…", and
// the pointer over it shows the whole text; short ones stay as they are.
TEST(JointMapDrawing, LongTitleAndNamesAreShortenedWithTheWholeTextOnHover) {
  // Names of 60 characters, the longest a name may be.
  const QString longName1 =
      QStringLiteral("Load_applied_at_the_middle_of_the_beam_by_the_press_in_kN___");
  const QString longName2 =
      QStringLiteral("Deflection_measured_at_the_middle_of_the_beam_in_millimetres");
  ASSERT_EQ(longName1.size(), 60);
  ASSERT_EQ(longName2.size(), 60);
  struct Case {
    const char* name;
    QString name1, name2;
    bool shortened;
  };
  const Case cases[] = {{"short names", "Load_kN", "Deflection_mm", false},
                        {"names of 60 characters", longName1, longName2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JointMapData data = jointMapFromCounts({1, 2, 3, 4}, 2, MapContent::Dependent);
    data.name1 = c.name1;
    data.name2 = c.name2;
    const QString title = QStringLiteral("Histogram :     ") + c.name1 + QStringLiteral("p - ") +
                          c.name2 + QStringLiteral("p      ( 13.12.2026 , 11:04:24 )");
    JointMap map;
    map.resize(480, 400);
    map.setData(data, title);
    EXPECT_EQ(map.shownTitle().contains(u'…'), c.shortened);
    EXPECT_TRUE(map.shownTitle().endsWith(QStringLiteral("11:04:24 )")));
    EXPECT_EQ(map.hoverText(QPoint(map.width() / 2, 8)), c.shortened ? title : QString());
    // The names: below the plot area and, read upwards, left of it.
    const QRectF area = map.plotArea();
    QStringList hovered;
    for (int y = static_cast<int>(area.bottom()) + 1; y < map.height(); ++y)
      hovered << map.hoverText(QPoint(static_cast<int>(area.center().x()), y));
    for (int x = 0; x < static_cast<int>(area.left()); ++x)
      hovered << map.hoverText(QPoint(x, static_cast<int>(area.center().y())));
    EXPECT_EQ(hovered.contains(c.name1), c.shortened);
    EXPECT_EQ(hovered.contains(c.name2), c.shortened);
  }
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
  // Names of 60 characters: the title and the names shortened.
  window->openRawDataFile(
      writeRaw("Load_applied_at_the_middle_of_the_beam_by_the_press_in_kN___ "
               "Deflection_measured_at_the_middle_of_the_beam_in_millimetres\r\n"
               "0 0\r\n8 4\r\n2 3\r\n5 1\r\n"));
  computeWith(4);
  two->residualsBox()->setChecked(false);
  QApplication::processEvents();
  window->grab().save(folder + QStringLiteral("/map_cs_long_names.png"));
}

}  // namespace
