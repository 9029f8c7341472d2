// Times the main window with 10000 pairs: the open and compute commands until
// the window has painted its tables; both sweeps, how often their graph
// repaints and how soon Break asks its question; page 3 in front (compute, the
// switch of views, turning the towers); pages 6 and 7 shown at N = 150; and
// the resident memory. Run under a display (Xvfb):
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bin/window_timing
#include <QtCharts/QChartView>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/spin_edit.h"
#include "bench_data.h"
#include "data/table_models.h"
#include "output/spreadsheet.h"
#include "views/dependence_page.h"
#include "views/histogram2d_page.h"
#include "views/joint_map.h"
#include "views/n_choice_page.h"
#include "views/tower_chart.h"

namespace {

QString writeRawFile(const QTemporaryDir& dir) {
  const QString path = dir.filePath("raw_10000.txt");
  varnixbench::writeRawFile(path);
  return path;
}

template <typename Action>
double bestMilliseconds(int runs, QWidget& window, Action action) {
  double best = 1e9;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    action();
    window.repaint();
    QApplication::processEvents();
    best = std::min(best, clock.nsecsElapsed() / 1e6);
  }
  return best;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Resident memory of this process in MB.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// CPU time of this process so far, in ms.
double cpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Processes events until `done` holds (at most a minute).
template <typename Done>
void waitUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Counts the paint events of one widget, the time from the restart to the
// first and the longest time between two after it.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  void restart() {
    count = 0;
    first = 0;
    longestGap = 0;
    clock.start();
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const qint64 since = clock.restart();
      if (count++ == 0) {
        first = since;
      } else {
        longestGap = std::max(longestGap, since);
      }
    }
    return false;
  }
  int count = 0;
  qint64 first = 0;
  qint64 longestGap = 0;
  QElapsedTimer clock;
};

}  // namespace

int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  QTemporaryDir dir;
  const QString raw = writeRawFile(dir);

  varnix::WindowEnvironment env = varnix::WindowEnvironment::standard();
  env.configPath = dir.filePath("Varnix.INI");
  env.startFolder = dir.path();
  env.screenDpi = [] { return 96; };
  QString workbook;
  env.spreadsheet = [&]() -> std::unique_ptr<varnix::SpreadsheetApplication> {
    return std::make_unique<varnix::XlsxSpreadsheet>(dir.filePath("Workbooks"),
                                                     [&](const QString& path) {
                                                       workbook = path;
                                                       return true;
                                                     });
  };
  varnix::TForm1 window(env);
  window.createSecondaryWindows();
  window.show();
  QApplication::processEvents();
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* intervals = window.findChild<varnix::SpinEdit*>(QStringLiteral("SpEdMinIntTestH"));

  const double rssAtStart = residentMegabytes();
  const double open = bestMilliseconds(5, window, [&] { window.openRawDataFile(raw); });

  // Page 3 in front: compute at N = 150 until the towers are drawn.
  varnix::TowerChart* towers = window.page2D()->chart();
  auto untilDrawn = [&](auto action) {
    QElapsedTimer clock;
    clock.start();
    const int before = towers->framesDrawn();
    action();
    waitUntil([&] { return towers->framesDrawn() > before && !towers->hasPendingData(); });
    return clock.nsecsElapsed() / 1e6;
  };
  auto showPage3 = [&] {
    tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("TabSheet3")));
    QApplication::processEvents();
  };
  intervals->setText("150");
  showPage3();
  const double firstTowers = untilDrawn([&] { window.VypocetClick(); });
  const double rssAt150 = residentMegabytes();

  // The rest of the compute command, 3-D chart hidden.
  towers->hide();
  const double compute = bestMilliseconds(5, window, [&] { window.VypocetClick(); });
  towers->show();

  // The sweeps, from the click until the window is idle again.
  intervals->setText("32");
  window.VypocetClick();
  PaintCounter coefficientPaints(
      window.findChild<QChartView*>(QStringLiteral("Chart3"))->viewport());
  PaintCounter indexPaints(window.findChild<QChartView*>(QStringLiteral("Chart4"))->viewport());
  std::vector<double> coefficientRuns, indexRuns, coefficientCpu, indexCpu;
  int coefficientRepaints = 0, indexRepaints = 0;
  qint64 coefficientGap = 0, indexGap = 0, coefficientFirst = 0, indexFirst = 0;
  for (int run = 0; run < 3; ++run) {
    coefficientPaints.restart();
    double cpu = cpuMilliseconds();
    coefficientRuns.push_back(bestMilliseconds(1, window, [&] { window.GrafKorKoefClick(); }));
    coefficientCpu.push_back(cpuMilliseconds() - cpu);
    coefficientRepaints = coefficientPaints.count;
    coefficientGap = std::max(coefficientGap, coefficientPaints.longestGap);
    coefficientFirst = std::max(coefficientFirst, coefficientPaints.first);
    indexPaints.restart();
    cpu = cpuMilliseconds();
    indexRuns.push_back(bestMilliseconds(1, window, [&] { window.GrafNumIndClick(); }));
    indexCpu.push_back(cpuMilliseconds() - cpu);
    indexRepaints = indexPaints.count;
    indexGap = std::max(indexGap, indexPaints.longestGap);
    indexFirst = std::max(indexFirst, indexPaints.first);
  }
  // Break: from the click on the button until the question shows (answered Yes).
  std::vector<double> breakAnswers;
  for (int run = 0; run < 3; ++run) {
    QElapsedTimer clicked;
    QTimer::singleShot(60, &window, [&] {
      clicked.start();
      window.findChild<QPushButton*>(QStringLiteral("Prerus1"))->click();
    });
    bool asked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (asked || !clicked.isValid()) return;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked = true;
        breakAnswers.push_back(clicked.nsecsElapsed() / 1e6);
        box->buttons().front()->click();
      }
    });
    poll.start(1);
    window.GrafNumIndClick();
    poll.stop();
  }

  // Page 3 in front at N = 150: compute with and without marks, the switch
  // between the views, turning the towers.
  intervals->setText("150");
  window.page2D()->CBZavVel()->setChecked(true);
  showPage3();
  std::vector<double> computeOff, computeOn, switchOff, switchOn;
  for (bool marks : {false, true}) {
    window.page2D()->CBMarks2D()->setChecked(marks);
    for (int run = 0; run < 3; ++run) {
      (marks ? computeOn : computeOff).push_back(untilDrawn([&] { window.VypocetClick(); }));
      for (bool dependent : {false, true})
        (marks ? switchOn : switchOff).push_back(untilDrawn([&] {
          window.page2D()->CBZavVel()->setChecked(dependent);
        }));
    }
  }
  // VARNIX_TIMING_SHOTS: a folder for screenshots of page 3 with marks and
  // axis titles, at the window's size and enlarged.
  if (const QString shots = qEnvironmentVariable("VARNIX_TIMING_SHOTS"); !shots.isEmpty()) {
    window.page2D()->CBAxis2D()->setChecked(true);
    untilDrawn([] {});
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/page3_150_marks.png");
    const QSize size = window.size();
    window.resize(1270, 990);
    untilDrawn([] {});
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/page3_150_enlarged.png");
    window.resize(size);
    untilDrawn([] {});
  }
  window.page2D()->CBMarks2D()->setChecked(false);
  untilDrawn([] {});
  QElapsedTimer turning;
  turning.start();
  int turns = 0;
  while (turning.elapsed() < 3000) {
    untilDrawn([&] { towers->turn(5); });
    ++turns;
  }
  const double framesPerSecond = turns / (turning.nsecsElapsed() / 1e9);
  // Memory after all of that, and after the same once more.
  const double rssRepeated = residentMegabytes();
  for (int run = 0; run < 3; ++run) untilDrawn([&] { window.VypocetClick(); });
  window.GrafKorKoefClick();
  window.GrafNumIndClick();
  showPage3();
  for (int run = 0; run < 3; ++run) untilDrawn([&] { window.VypocetClick(); });
  const double rssRepeatedTwice = residentMegabytes();

  // Page 7 with 10000 pairs: from the click on its tab until its table and
  // both charts are filled and painted.
  double choicePage = 1e9;
  for (int run = 0; run < 5; ++run) {
    showPage3();
    window.page7()->clear();
    QElapsedTimer timer;
    timer.start();
    tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("choiceSheet")));
    QApplication::processEvents();
    window.page7()->repaint();
    choicePage = std::min(choicePage, timer.nsecsElapsed() / 1e6);
  }

  // Page 6 at N = 150, where most cells expect fewer than 5 pairs: from the
  // click on its tab until the Monte Carlo p-value (10000 tables) is shown.
  double dependencePage = 1e9;
  bool monteCarloShown = true;
  for (int run = 0; run < 3; ++run) {
    showPage3();
    untilDrawn([&] { window.VypocetClick(); });
    QElapsedTimer timer;
    timer.start();
    tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("dependenceSheet")));
    QApplication::processEvents();
    window.page6()->repaint();
    dependencePage = std::min(dependencePage, timer.nsecsElapsed() / 1e6);
    monteCarloShown = monteCarloShown && window.page6()->monteCarloShown();
  }

  // The largest printout: independent view, N = 150, every cell listed.
  window.page2D()->CBZavVel()->setChecked(false);
  window.page2D()->CBNulPrv2()->setChecked(false);
  const double printout = bestMilliseconds(1, window, [&] { window.KontTiskClick(); });
  const int printoutRows = window.page2D()->tableModel()->gridRowCount();
  const double rssAfterPrintout = residentMegabytes();
  // The joint map at N = 150 (software painting, no OpenGL), in each content:
  // its data from the histograms, and one paint of the whole chart.
  window.page2D()->CBZavVel()->setChecked(true);
  window.page2D()->CBNulPrv2()->setChecked(true);
  window.page2D()->showMap(true);
  varnix::JointMap* map = window.page2D()->map();
  QApplication::processEvents();
  double mapData[3], mapPaint[3];
  const varnix::MapContent contents[] = {varnix::MapContent::Dependent,
                                         varnix::MapContent::Independent,
                                         varnix::MapContent::Dependence};
  for (int c = 0; c < 3; ++c) {
    mapData[c] = 1e9;
    mapPaint[c] = 1e9;
    for (int run = 0; run < 5; ++run) {
      QElapsedTimer timer;
      timer.start();
      map->setData(varnix::jointMapData(window.model(), contents[c]), QStringLiteral("timing"));
      mapData[c] = std::min(mapData[c], timer.nsecsElapsed() / 1e6);
      timer.restart();
      map->repaint();
      mapPaint[c] = std::min(mapPaint[c], timer.nsecsElapsed() / 1e6);
    }
  }

  std::printf("open 10000 pairs and show page 1: %.1f ms (best of 5)\n", open);
  std::printf("compute at N = 150 with both pages' tables and the 1-D chart: %.1f ms (best of 5)\n",
              compute);
  std::printf("coefficient sweep N = 4..150, 10000 pairs: %.0f ms, CPU %.0f ms (medians of 3)\n",
              median(coefficientRuns), median(coefficientCpu));
  std::printf(
      "coefficient sweep graph repaints: %d, the first %lld ms after the click, then at most "
      "%lld ms apart\n",
      coefficientRepaints, static_cast<long long>(coefficientFirst),
      static_cast<long long>(coefficientGap));
  std::printf("index sweep N = 4..150, 10000 pairs: %.0f ms, CPU %.0f ms (medians of 3)\n",
              median(indexRuns), median(indexCpu));
  std::printf(
      "index sweep graph repaints: %d, the first %lld ms after the click, then at most %lld ms "
      "apart\n",
      indexRepaints, static_cast<long long>(indexFirst), static_cast<long long>(indexGap));
  std::printf("Break during a sweep until the question shows: %.0f ms (median of 3)\n",
              median(breakAnswers));
  std::printf("page 3 in front, first compute at N = 150 until drawn: %.0f ms\n", firstTowers);
  std::printf("page 3 in front, compute at N = 150 until drawn, marks off: %.0f ms (median of 3)\n",
              median(computeOff));
  std::printf("page 3 in front, compute at N = 150 until drawn, marks on: %.0f ms (median of 3)\n",
              median(computeOn));
  std::printf("page 3, switch of view at N = 150, marks off: %.0f ms (median of 6)\n",
              median(switchOff));
  std::printf("page 3, switch of view at N = 150, marks on: %.0f ms (median of 6)\n",
              median(switchOn));
  std::printf("page 3, turning the towers at N = 150: %.1f frames per second\n", framesPerSecond);
  std::printf("page 7 shown with 10000 pairs, filled and painted: %.0f ms (best of 5)\n",
              choicePage);
  std::printf("page 6 shown at N = 150 with the Monte Carlo p-value: %.0f ms (best of 3)%s\n",
              dependencePage, monteCarloShown ? "" : ", but the p-value was not shown");
  std::printf("resident memory at start: %.0f MB\n", rssAtStart);
  std::printf("resident memory after computing N = 150 on page 3: %.0f MB\n", rssAt150);
  std::printf("resident memory after 13 computes, 7 sweeps and turning: %.0f MB\n", rssRepeated);
  std::printf("resident memory after 6 more computes and 2 more sweeps: %.0f MB\n",
              rssRepeatedTwice);
  std::printf("printout of %d rows x 5 columns until the workbook is handed on: %.0f ms (%s)\n",
              printoutRows, printout, workbook.isEmpty() ? "not written" : "written");
  std::printf("resident memory after the printout: %.0f MB\n", rssAfterPrintout);
  std::printf(
      "2-D map at N = 150 (%dx%d px, software): data + drawing, best of 5: "
      "dependent %.1f + %.1f ms, independent %.1f + %.1f ms, dependence %.1f + %.1f ms\n",
      map->width(), map->height(), mapData[0], mapPaint[0], mapData[1], mapPaint[1], mapData[2],
      mapPaint[2]);
  return 0;
}
