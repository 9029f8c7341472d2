// The report module (libvarnix_report), loaded only when a report is asked
// for: it brings Qt's graphical libraries, which the other options do without.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QCoreApplication;

namespace varnix {

struct ReportModule {
  // The application object of a run with a report (graphics off the screen).
  QCoreApplication* (*makeApplication)(int* argc, char** argv) = nullptr;
  // Writes the report of the pairs of a raw data file's bytes at N intervals;
  // false and the failure's text when it could not.
  bool (*writeReport)(const QByteArray* rawData, int N, bool czech, const QString* source,
                      const QString* path, QString* failure) = nullptr;
  // Why the module could not be loaded (writeReport is then null).
  QString failure;
};

// True when the arguments ask for a report (--report FILE or --report=FILE).
bool asksForReport(int argc, char** argv);

// Loads the module from the folder of the program's libraries (beside
// libnumerva: the build's bin/, an installation's lib/).
ReportModule loadReportModule();

}  // namespace varnix
