// The report as a module that varnix-batch loads only when asked for a report,
// so that its other options start without Qt's graphical libraries. The
// module has its own copy of the computing core: the batch hands it the pairs
// as raw data file bytes and plain values, never its own objects.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include "data/raw_data_reader.h"
#include "session/session.h"
#include "texts/message_catalogue.h"
#include "views/report.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The off-screen platform warns for every window the report lays out unseen
// that it has no size hints to pass on, and (run from a service or a job
// without a session) that there is no runtime folder, which it does without:
// nothing the user could act on.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && (message.contains(QLatin1String("propagateSizeHints")) ||
                               message.contains(QLatin1String("XDG_RUNTIME_DIR not set"))))
    return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

extern "C" {

// The application object of a run that writes a report: one with graphics,
// drawing off the screen. `argc` must outlive it.
Q_DECL_EXPORT QCoreApplication* varnixReportApplication(int* argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  previousHandler = qInstallMessageHandler(quietOffscreen);
  return new QApplication(*argc, argv);
}

// Writes the report of the pairs in `rawData` (a raw data file's bytes) at N
// intervals to `path`, with the sweeps over N; false and the failure's text
// when it could not be written.
Q_DECL_EXPORT bool varnixWriteReport(const QByteArray* rawData, int N, bool czech,
                                     const QString* source, const QString* path, QString* failure) {
  using namespace varnix;
  NastavCestinu(czech);
  const RawDataResult read = parseRawData(*rawData);
  if (!read.data) {
    *failure = read.failure ? read.failure->text() : QString();
    return false;
  }
  Session session;
  session.open(*read.data, N);
  session.compute();
  ReportChoices choices;
  choices.czech = czech;
  choices.source = *source;
  choices.coefficientSweep = session.coefficientSweep();
  choices.indexSweep = session.indexSweep(true);
  if (auto written = writeReport(session, choices, *path)) {
    *failure = written->text();
    return false;
  }
  return true;
}

}  // extern "C"
