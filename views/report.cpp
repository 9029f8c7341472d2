/*
 * Picks HTML or PDF by the path's extension, builds the report document once from the session,
 * serialises it to bytes and hands them to writeFiles.
 */
#include "views/report.h"

#include "output/dis_writer.h"
#include "views/report_document.h"

namespace varnix {

bool reportIsHtml(const QString& path) {
  // ".html" does not end with ".htm", so both are checked; "Report.HTM" gives HTML, and
  // "report.pdf" gives PDF.
  return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

QByteArray reportBytes(Session& session, const ReportChoices& choices, bool html) {
  const ReportDocument document = reportDocument(session, choices);
  return html ? reportHtml(document) : reportPdf(document);
}

std::optional<CoreFailure> writeReport(Session& session, const ReportChoices& choices,
                                       const QString& path) {
  return writeFiles({{path, reportBytes(session, choices, reportIsHtml(path))}});
}

}  // namespace varnix
