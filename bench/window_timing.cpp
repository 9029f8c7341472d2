// Times the main window's open and compute commands with 10000 pairs, from the
// command until the window has painted its tables. Run under a display (Xvfb):
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bin/window_timing
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <random>

#include <QtWidgets/QCheckBox>
#include "app/main_window.h"
#include "app/spin_edit.h"
#include "bench_data.h"
#include "data/table_models.h"
#include "output/spreadsheet.h"
#include "views/histogram2d_page.h"
#include "views/joint_map.h"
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

  const double open = bestMilliseconds(5, window, [&] { window.nactiPrvotniData(raw); });
  window.findChild<varnix::SpinEdit*>(QStringLiteral("SpEdMinIntTestH"))->setText("150");
  // The 3-D chart renders in software here; time the rest without it.
  varnix::TowerChart* towers = window.page2D()->chart();
  towers->hide();
  const double compute = bestMilliseconds(5, window, [&] { window.VypocetClick(); });
  towers->show();
  QElapsedTimer clock;
  clock.start();
  QApplication::processEvents();
  const double firstTowers = clock.nsecsElapsed() / 1e6;
  // The sweeps, from the click until the window is idle again, 3-D chart hidden.
  window.findChild<varnix::SpinEdit*>(QStringLiteral("SpEdMinIntTestH"))->setText("32");
  window.VypocetClick();
  towers->hide();
  const double coefficientSweep = bestMilliseconds(1, window, [&] { window.GrafKorKoefClick(); });
  const double indexSweep = bestMilliseconds(1, window, [&] { window.GrafNumIndClick(); });
  // The largest printout: independent view, N = 150, every cell listed.
  window.findChild<varnix::SpinEdit*>(QStringLiteral("SpEdMinIntTestH"))->setText("150");
  window.VypocetClick();
  towers->hide();
  window.page2D()->CBZavVel()->setChecked(false);
  window.page2D()->CBNulPrv2()->setChecked(false);
  const double printout = bestMilliseconds(1, window, [&] { window.KontTiskClick(); });
  const int printoutRows = window.page2D()->tableModel()->gridRowCount();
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
  std::printf("coefficient sweep N = 4..150, 10000 pairs: %.0f ms\n", coefficientSweep);
  std::printf("index sweep N = 4..150, 10000 pairs: %.0f ms\n", indexSweep);
  std::printf("printout of %d rows x 5 columns until the workbook is handed on: %.0f ms (%s)\n",
              printoutRows, printout, workbook.isEmpty() ? "not written" : "written");
  std::printf("compute at N = 150 with both pages' tables and the 1-D chart: %.1f ms (best of 5)\n",
              compute);
  std::printf("then the 3-D chart's data and first frame at N = 150 (software OpenGL): %.1f ms\n",
              firstTowers);
  std::printf(
      "2-D map at N = 150 (%dx%d px, software): data + drawing, best of 5: "
      "dependent %.1f + %.1f ms, independent %.1f + %.1f ms, dependence %.1f + %.1f ms\n",
      map->width(), map->height(), mapData[0], mapPaint[0], mapData[1], mapPaint[1], mapData[2],
      mapPaint[2]);
  return 0;
}
