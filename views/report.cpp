#include "views/report.h"

#include <QtCore/QBuffer>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>

#include "output/dis_writer.h"
#include "session/session.h"

namespace varnix {

bool reportIsHtml(const QString& path) {
  return path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// A first form: the title only (the sections follow).
QByteArray reportBytes(Session& session, const ReportChoices& choices, bool html) {
  const QString title = QStringLiteral("<h1>%1</h1><p>n = %2, N = %3</p>")
                            .arg(choices.source.toHtmlEscaped())
                            .arg(session.model().PocetPrvku)
                            .arg(session.computedN());
  const QString page =
      QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>") + title +
      QStringLiteral("</body></html>");
  if (html) return page.toUtf8();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument document;
    document.setHtml(page);
    document.print(&pdf);
  }
  return bytes;
}

std::optional<CoreFailure> writeReport(Session& session, const ReportChoices& choices,
                                       const QString& path) {
  return writeFiles({{path, reportBytes(session, choices, reportIsHtml(path))}});
}

}  // namespace varnix
