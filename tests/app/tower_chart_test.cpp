// The tower chart of page 3 as a user reads it: the axis titles beside the
// class and value labels, never over them or over the towers, and the marks
// on the towers, at small and large N, in both languages and window sizes.
// With VARNIX_SCREENSHOT_DIR set, pictures of the towers land there.
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

#include "app/spin_edit.h"
#include "views/histogram2d_page.h"
#include "views/tower_chart.h"
#include "views/tower_layout.h"
#include "views/tower_scene.h"
#include "views/tower_view.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");

class TowerChartPage : public apptest::WindowTest {
 protected:
  void open(QSize windowSize) {
    start();
    window->resize(windowSize);
    window->openRawDataFile(kExample);
    two = window->page2D();
    two->showMap(false);
    two->CBAxis2D()->setChecked(true);
    window->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet3"));
  }
  void compute(int N) {
    child<SpinEdit>("SpEdMinIntTestH")->setText(QString::number(N));
    window->VypocetClick();
    QApplication::processEvents();
    view()->repaint();
  }
  TowerView* view() { return two->chart()->view(); }

  Histogram2DPage* two = nullptr;
};

// The three axis titles, at small and large N, in both languages and in the
// least window and larger ones: each has its place within the view and
// clear of every class and value label, of every tower and of the other
// titles.
TEST_F(TowerChartPage, TitlesStandBeyondTheLabelsAndClearOfTheTowers) {
  open(QSize(1000, 600));
  for (const char* language : {"Anglictina", "Cestina"}) {
    child<QAction>(language)->trigger();
    for (const QSize size : {QSize(1000, 600), QSize(1400, 900), QSize(1920, 1080)}) {
      window->resize(size);
      for (int N : {10, 32, 150}) {
        compute(N);
        const QString where = QStringLiteral("%1 %2x%3 N = %4")
                                  .arg(language)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(N);
        const TowerTexts& texts = view()->texts();
        const PlacedText* titles[] = {&texts.bottomTitle, &texts.depthTitle, &texts.valueTitle};
        const QString expected[] = {two->chart()->scene().bottomAxisTitle,
                                    two->chart()->scene().depthAxisTitle,
                                    two->chart()->scene().valueAxisTitle};
        std::vector<QRectF> labels;
        for (const auto* list : {&texts.classLabels, &texts.valueLabels})
          for (const PlacedText& label : *list) labels.push_back(label.rect);
        ASSERT_GT(labels.size(), 6u) << qPrintable(where);
        const std::vector<QRectF> towers = view()->towerBoxes();
        ASSERT_FALSE(towers.empty()) << qPrintable(where);
        for (int t = 0; t < 3; ++t) {
          const QRectF title = titles[t]->rect;
          EXPECT_EQ(titles[t]->text, expected[t]) << qPrintable(where);
          EXPECT_TRUE(QRectF(view()->rect()).contains(title)) << qPrintable(where) << t;
          for (const QRectF& label : labels)
            EXPECT_FALSE(title.intersects(label)) << qPrintable(where) << " title " << t;
          const auto tower = std::find_if(towers.begin(), towers.end(),
                                          [&](const QRectF& box) { return box.intersects(title); });
          EXPECT_EQ(tower, towers.end()) << qPrintable(where) << " title " << t;
          for (int u = 0; u < t; ++u)
            EXPECT_FALSE(title.intersects(titles[u]->rect)) << qPrintable(where);
        }
      }
    }
  }
}

// The share of the towers' region on the view (the union of their boxes)
// that the marks cover.
double coveredShare(const std::vector<QRectF>& towers, const std::vector<PlacedText>& marks,
                    QSize view) {
  QImage region(view, QImage::Format_Grayscale8);
  region.fill(0);
  QPainter painter(&region);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(100, 100, 100));
  for (const QRectF& box : towers) painter.drawRect(box);
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  for (const PlacedText& mark : marks) painter.fillRect(mark.rect, QColor(100, 100, 100));
  painter.end();
  qint64 towerPixels = 0, covered = 0;
  for (int y = 0; y < region.height(); ++y) {
    const uchar* line = region.constScanLine(y);
    for (int x = 0; x < region.width(); ++x) {
      towerPixels += line[x] == 100 || line[x] == 200;
      covered += line[x] == 200;
    }
  }
  return towerPixels ? static_cast<double>(covered) / towerPixels : 0;
}

// Marks at small and large N: never "0" on a tower that holds pairs, the
// highest tower always marked, and where the towers are narrower than the
// marks (N = 32 and above in the least window) so few marks that most of the
// towers stay in sight.
TEST_F(TowerChartPage, MarksShowTheirValueAndLeaveTheTowersInSight) {
  open(QSize(1000, 600));
  two->CBMarks2D()->setChecked(true);
  const std::pair<int, double> cases[] = {{10, 0.25}, {32, 0.2}, {150, 0.2}};
  for (const auto& [N, mostCovered] : cases) {
    compute(N);
    const TowerScene& scene = two->chart()->scene();
    const TowerTexts& texts = view()->texts();
    ASSERT_FALSE(texts.marks.empty()) << N;
    EXPECT_EQ(texts.markCells.front(), scene.markOrder.front()) << N;
    for (const PlacedText& mark : texts.marks) EXPECT_NE(mark.text, "0") << N;
    const double share = coveredShare(view()->towerBoxes(), texts.marks, view()->size());
    EXPECT_LT(share, mostCovered) << N;
  }
}

// Set VARNIX_SCREENSHOT_DIR to look at the towers with their titles and
// marks at N = 10, 32 and 150 in both languages.
TEST_F(TowerChartPage, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  open(QSize(1000, 600));
  for (const char* language : {"en", "cs"}) {
    child<QAction>(QByteArray(language) == "cs" ? "Cestina" : "Anglictina")->trigger();
    for (const QSize size : {QSize(1000, 600), QSize(1400, 900)}) {
      window->resize(size);
      for (int N : {10, 32, 150}) {
        for (bool marks : {false, true}) {
          two->CBMarks2D()->setChecked(marks);
          compute(N);
          window->grab().save(QStringLiteral("%1/towers_%2_%3x%4_N%5%6.png")
                                  .arg(folder, language)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(N)
                                  .arg(marks ? "_marks" : ""));
        }
      }
    }
  }
}

TEST(TowerMarks, TextsInTheValueFormat) {
  const std::pair<double, const char*> cases[] = {{0.0123, "0.012"},
                                                  {0.5, "0.5"},
                                                  {1, "1"},
                                                  {0.25, "0.25"},
                                                  {0.0006, "0.001"},
                                                  {0, "0"},
                                                  // Below half a thousandth, where the value format
                                                  // shows 0: two significant digits.
                                                  {0.0004, "0.0004"},
                                                  {0.00025, "0.00025"},
                                                  {1.0 / 3000, "0.00033"},
                                                  {2.5e-7, "2.5E-07"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(markText(value), text) << value;
}

TEST(TowerMarks, EveryMarkThatFitsIsDrawnTheHighestFirst) {
  const QRectF area(0, 0, 1000, 800);
  // Far apart: all of them, also far beyond a few hundred.
  std::vector<MarkPlace> apart;
  for (int k = 0; k < 1000; ++k)
    apart.push_back({QRectF((k % 40) * 25, (k / 40) * 30, 20, 14), true});
  EXPECT_EQ(chooseMarks(apart, area).size(), 1000u);
  // Overlapping: the one given first (the higher tower) wins; a mark that
  // leaves the chart is not drawn.
  const std::vector<MarkPlace> crowded = {{QRectF(100, 100, 40, 14)},
                                          {QRectF(120, 105, 40, 14)},
                                          {QRectF(200, 100, 40, 14)},
                                          {QRectF(990, 10, 40, 14)}};
  EXPECT_EQ(chooseMarks(crowded, area), (std::vector<int>{0, 2}));
}

TEST(TowerMarks, MarksWiderThanTheirTowersStandApartByTheirSize) {
  const QRectF area(0, 0, 1000, 800);
  // 40 x 14 marks: the first, one 10 and one 100 pixels beside it, and one
  // 10 pixels below it.
  const QRectF places[] = {
      {100, 100, 40, 14}, {150, 100, 40, 14}, {240, 100, 40, 14}, {100, 124, 40, 14}};
  struct Case {
    const char* what;
    bool fits[4];
    std::vector<int> drawn;
  };
  const Case cases[] = {
      {"all fit their towers", {true, true, true, true}, {0, 1, 2, 3}},
      {"none fits", {false, false, false, false}, {0, 2}},
      // The first keeps only its own box; the one below it keeps half its
      // height free, which the 10 pixels leave.
      {"only the first fits", {true, false, false, false}, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<MarkPlace> marks;
    for (int m = 0; m < 4; ++m) marks.push_back({places[m], c.fits[m]});
    EXPECT_EQ(chooseMarks(marks, area), c.drawn) << c.what;
  }
}

TEST(TowerLabels, ClassLabelsStepSoThatTheyDoNotTouch) {
  struct Case {
    int N;
    double spacing, width;
    int step;
  };
  const Case cases[] = {{10, 30, 20, 1}, {150, 4, 20, 10}, {150, 2, 20, 20}, {4, 1, 100, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(classLabelStep(c.N, c.spacing, c.width), c.step) << c.N << " " << c.spacing;
}

TEST(TowerTitles, OverlapOfARectangleWithAConvexOutline) {
  const QPolygonF triangle({{0, 0}, {100, 0}, {0, 100}});
  const std::pair<QRectF, bool> cases[] = {
      {{10, 10, 10, 10}, true},    // inside
      {{60, 60, 30, 30}, false},   // within its bounds, beyond the slanted side
      {{40, 40, 30, 30}, true},    // across the slanted side
      {{100, 0, 10, 10}, false},   // at a corner
      {{-20, 20, 20, 10}, false},  // along a side
  };
  for (const auto& [rect, overlaps] : cases)
    EXPECT_EQ(overlapsConvex(triangle, rect), overlaps) << rect.x() << " " << rect.y();
}

TEST(TowerTitles, TitleGoesBeyondTheLabelsOrNowhere) {
  // A chart 100 pixels square with a label under its lower edge; the title
  // of that edge goes out under the label, as near to the edge as it can.
  const QPolygonF chart({{100, 100}, {200, 100}, {200, 200}, {100, 200}});
  const std::vector<QRectF> labels = {{120, 205, 60, 14}};
  const TitleSearch search{{150, 200}, {0, 1}, {1, 0}, 50};
  EXPECT_EQ(placeTitle({80, 14}, search, chart, labels, {0, 0, 400, 400}),
            QRectF(110, 221, 80, 14));
  // No room under the label: no place.
  EXPECT_EQ(placeTitle({80, 14}, search, chart, labels, {0, 0, 400, 230}), std::nullopt);
  // Wider than the view: no place.
  EXPECT_EQ(placeTitle({500, 14}, search, chart, labels, {0, 0, 400, 400}), std::nullopt);
}

}  // namespace
