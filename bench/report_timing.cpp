// Times the report of 10000 pairs at N = 150, as PDF and as HTML, with the
// towers and both sweeps (the sweeps themselves are not timed: the report
// only draws their rows), and with page 6's Monte Carlo p as the window has
// it (computing it is timed on its own). Goal: under 1 s each. Run under a display (Xvfb):
//   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bin/report_timing
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>

#include "bench_data.h"
#include "session/session.h"
#include "views/report.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  using namespace varnix;
  QTemporaryDir folder;
  const QString raw = folder.filePath(QStringLiteral("raw_10000.txt"));
  varnixbench::writeRawFile(raw);
  Session session;
  session.open(raw, 150);
  session.compute();
  ReportChoices choices;
  choices.source = QStringLiteral("raw_10000.txt");
  choices.towers = true;
  choices.coefficientSweep = session.coefficientSweep();
  choices.indexSweep = session.indexSweep(true);
  // What the report computes besides drawing: page 6's Monte Carlo p and
  // page 7's table over N.
  auto timed = [](const char* what, auto action) {
    QElapsedTimer clock;
    clock.start();
    action();
    std::printf("%-40s %7.1f ms\n", what, clock.nsecsElapsed() / 1e6);
  };
  timed("Monte Carlo chi-squared, N = 150", [&] { choices.monteCarlo = session.chi2MonteCarlo(); });
  timed("choice of N, N = 4 .. 150", [&] { session.nChoice(); });
  timed("dependence", [&] { session.dependence(); });
  for (const bool html : {false, true}) {
    double best = 1e9;
    qsizetype size = 0;
    for (int run = 0; run < 3; ++run) {
      QElapsedTimer clock;
      clock.start();
      size = reportBytes(session, choices, html).size();
      best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    std::printf("report %-4s 10000 pairs, N = 150: %7.1f ms (best of 3), %lld bytes\n",
                html ? "HTML" : "PDF", best, static_cast<long long>(size));
  }
  return 0;
}
