// The report as a list of blocks that the PDF and the HTML writer lay out the
// same way: each block is a piece of HTML (headings, paragraphs, tables) and
// an optional chart below it, kept together on one page.
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace varnix {

class GridModel;
class Session;
struct ReportChoices;
struct ReportTexts;

// A chart drawn by the code that draws it in the window: `paint` draws it
// over (0, 0) .. `size`, in pixels of 1/96 inch; the writers scale it to the
// width of the page. `owner` keeps the widgets that paint it alive.
struct ReportChart {
  QSizeF size;
  std::function<void(QPainter&)> paint;
  std::shared_ptr<void> owner;
};

struct ReportBlock {
  QString html;
  std::optional<ReportChart> chart;
};

struct ReportDocument {
  QString title;
  bool czech = false;
  std::vector<ReportBlock> blocks;
};

// The rows of a table the report prints at most; a longer one is abridged
// to its first rows and its last (the totals), with a note.
inline constexpr int kReportTableRows = 40;

// A grid as an HTML table: row 0 the headings, column 0 the row labels, each
// cell as the window shows it without its padding blanks.
QString gridHtml(const GridModel& grid, const ReportTexts& texts, int maxRows = kReportTableRows);

// Everything the report holds, in order; the charts are drawn from the
// session's data set at its computed N.
ReportDocument reportDocument(Session& session, const ReportChoices& choices,
                              const QDateTime& when = QDateTime::currentDateTime());

// The chart blocks (report_charts.cpp), each with its heading.
ReportChart barChart(Session& session, int quantity, const QString& date, const QString& time);
ReportChart jointMapChart(Session& session, const ReportChoices& choices, const QString& title);
ReportChart towerChart(Session& session, const ReportChoices& choices, const QString& date,
                       const QString& time);
struct NChoice;
ReportChart criteriaChart(const NChoice& choice, int N, bool czech);
ReportChart dependenceOverNChart(const NChoice& choice, int N, bool czech);
ReportChart coefficientSweepChart(Session& session, const ReportChoices& choices,
                                  const QStringList& titleLines);
ReportChart indexSweepChart(Session& session, const ReportChoices& choices,
                            const QStringList& titleLines);

// The writers (report_writers.cpp).
QByteArray reportPdf(const ReportDocument& document);
QByteArray reportHtml(const ReportDocument& document);

}  // namespace varnix
