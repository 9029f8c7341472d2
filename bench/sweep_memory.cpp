// Resident memory of the window over repeated index sweeps with 10000 pairs:
// it must stay flat however often the user sweeps. Run under a display (Xvfb):
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bin/sweep_memory [sweeps]
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/main_window.h"
#include "bench_data.h"
#include "views/histogram2d_page.h"
#include "views/tower_chart.h"

namespace {

// VmRSS of this process in MB.
double residentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  const int sweeps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
  QTemporaryDir dir;
  const QString raw = dir.filePath("raw_10000.txt");
  varnixbench::writeRawFile(raw);

  varnix::WindowEnvironment env = varnix::WindowEnvironment::standard();
  env.configPath = dir.filePath("Varnix.INI");
  env.startFolder = dir.path();
  env.screenDpi = [] { return 96; };
  varnix::TForm1 window(env);
  window.createSecondaryWindows();
  window.show();
  QApplication::processEvents();
  window.openRawDataFile(raw);
  window.VypocetClick();
  window.page2D()->chart()->hide();  // software OpenGL: the 3-D chart is not measured
  QApplication::processEvents();

  double first = 0;
  for (int sweep = 1; sweep <= sweeps; ++sweep) {
    window.GrafNumIndClick();
    // What the command handed to deleteLater goes when it returns to the
    // event loop; here it is called directly, so do that part of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    malloc_trim(0);  // what is free goes back, what stays is in use
    const double rss = residentMegabytes();
    if (sweep == 1) first = rss;
    if (sweep == 1 || sweep % 5 == 0 || sweep == sweeps)
      std::printf("resident memory after %2d index sweeps (10000 pairs): %.1f MB\n", sweep, rss);
  }
  std::printf("growth from sweep 1 to sweep %d: %.1f MB\n", sweeps, residentMegabytes() - first);
  return 0;
}
