// The report's two forms: A4 pages of a PDF, laid out block by block with
// the page numbers at the foot, and one self-contained HTML file with the
// charts as inline SVG. Both draw the same blocks with the same painters.
#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtSvg/QSvgGenerator>

#include <algorithm>
#include <memory>

#include "texts/report_texts.h"
#include "views/interface_font.h"
#include "views/report_document.h"

namespace varnix {
namespace {

// Pixels of 1/96 inch: the charts' own unit, so that they and their fonts
// keep the sizes they have on the screen.
constexpr int kResolution = 96;
constexpr double kBlockGap = 10;
constexpr double kFooterHeight = 28;

QString styleSheet() {
  return QStringLiteral(
      "h1 { font-size: 16pt; font-weight: bold; color: #000080; } "
      "h2 { font-size: 13pt; font-weight: bold; color: #000080; } "
      "h3 { font-size: 11pt; font-weight: bold; } td { padding: 1px 4px; } p { margin-top: 4px; }");
}

QFont reportFont() {
  QFont font = interfaceFont();
  font.setPixelSize(12);
  return font;
}

struct PlacedBlock {
  const ReportBlock* block;
  std::unique_ptr<QTextDocument> text;  // null for a block of a chart alone
  int page = 0;
  double top = 0;
  double textHeight = 0;
  double chartScale = 1;
  int textPages = 1;  // pages a text taller than one page takes
};

std::unique_ptr<QTextDocument> textOf(const QString& html, double width) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(reportFont());
  document->setDefaultStyleSheet(styleSheet());
  document->setDocumentMargin(0);
  document->setTextWidth(width);
  document->setHtml(html);
  return document;
}

// Places the blocks on pages of `width` by `height`: a block goes on the
// next page when it does not fit the rest of this one; a text taller than a
// page is laid out in pages of its own (its lines are never cut).
std::vector<PlacedBlock> placeBlocks(const ReportDocument& report, double width, double height,
                                     int& pages) {
  std::vector<PlacedBlock> placed;
  int page = 0;
  double y = 0;
  for (const ReportBlock& block : report.blocks) {
    PlacedBlock p{&block, nullptr};
    if (!block.html.isEmpty()) {
      p.text = textOf(block.html, width);
      p.textHeight = p.text->documentLayout()->documentSize().height();
    }
    double chartHeight = 0;
    if (block.chart) {
      p.chartScale = std::min(1.0, width / block.chart->size.width());
      chartHeight = block.chart->size.height() * p.chartScale;
    }
    if (p.text && p.textHeight > height) {
      if (y > 0) ++page;
      p.text->setPageSize(QSizeF(width, height));
      p.textPages = p.text->pageCount();
      p.page = page;
      page += p.textPages;  // what follows starts on a page of its own
      if (block.chart) {
        y = chartHeight + kBlockGap;
      } else {
        --page;  // the text's last page, taken as full
        y = height;
      }
      placed.push_back(std::move(p));
      continue;
    }
    const double total = p.textHeight + chartHeight;
    if (total > height - y && y > 0) {
      ++page;
      y = 0;
    }
    p.page = page;
    p.top = y;
    y += total + kBlockGap;
    placed.push_back(std::move(p));
  }
  pages = page + 1;
  return placed;
}

void drawChart(QPainter& painter, const ReportChart& chart, QPointF at, double scale) {
  painter.save();
  painter.translate(at);
  painter.scale(scale, scale);
  painter.setClipRect(QRectF(QPointF(0, 0), chart.size));
  chart.paint(painter);
  painter.restore();
}

}  // namespace

QByteArray reportPdf(const ReportDocument& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setResolution(kResolution);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
  pdf.setTitle(report.title);
  pdf.setCreator(QStringLiteral("Varnix"));
  const QRectF area(QPointF(0, 0), pdf.pageLayout().paintRectPixels(kResolution).size());
  const double bodyHeight = area.height() - kFooterHeight;
  int pages = 1;
  std::vector<PlacedBlock> placed = placeBlocks(report, area.width(), bodyHeight, pages);
  const ReportTexts& texts = reportTexts(report.czech);

  QPainter painter(&pdf);
  int page = 0;
  auto footer = [&] {
    painter.save();
    painter.setFont(reportFont());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, area.height() - kFooterHeight + 8, area.width(), kFooterHeight - 8),
                     Qt::AlignHCenter | Qt::AlignBottom, texts.page.arg(page + 1).arg(pages));
    painter.restore();
  };
  auto goTo = [&](int target) {
    while (page < target) {
      footer();
      pdf.newPage();
      ++page;
    }
  };
  for (PlacedBlock& p : placed) {
    goTo(p.page);
    double y = p.top;
    for (int k = 0; p.text && k < p.textPages; ++k) {
      goTo(p.page + k);
      const double pageTop = k * bodyHeight;
      const double shown = p.textPages > 1 ? bodyHeight : p.textHeight + 1;
      painter.save();
      painter.translate(0, y - pageTop);
      p.text->drawContents(&painter, QRectF(0, pageTop, area.width(), shown));
      painter.restore();
    }
    if (p.textPages > 1) {
      if (p.block->chart) goTo(p.page + p.textPages);
      y = 0;
    } else {
      y += p.textHeight;
    }
    if (p.block->chart) drawChart(painter, *p.block->chart, QPointF(0, y), p.chartScale);
  }
  footer();
  painter.end();
  return bytes;
}

namespace {

// A chart as an SVG element; its ids made its own, as several charts share
// the page.
QString svgOf(const ReportChart& chart, int number) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kResolution);
  svg.setSize(chart.size.toSize());
  svg.setViewBox(QRectF(QPointF(0, 0), chart.size));
  {
    QPainter painter(&svg);
    chart.paint(painter);
  }
  QString text = QString::fromUtf8(bytes);
  text.remove(0, std::max<qsizetype>(0, text.indexOf(QLatin1String("<svg"))));
  const QString prefix = QStringLiteral("chart%1_").arg(number);
  text.replace(QLatin1String("id=\""), QLatin1String("id=\"") + prefix);
  text.replace(QLatin1String("url(#"), QLatin1String("url(#") + prefix);
  text.replace(QLatin1String("href=\"#"), QLatin1String("href=\"#") + prefix);
  // As wide as the page allows, never wider than drawn.
  text.replace(QRegularExpression(QStringLiteral("<svg([^>]*) width=\"[^\"]*\" height=\"[^\"]*\"")),
               QStringLiteral("<svg\\1 style=\"max-width:%1px;width:100%;height:auto\"")
                   .arg(qRound(chart.size.width())));
  return QStringLiteral("<div class=\"chart\">") + text + QStringLiteral("</div>");
}

}  // namespace

QByteArray reportHtml(const ReportDocument& report) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<title>%2</title>\n<style>\n")
                     .arg(report.czech ? QStringLiteral("cs") : QStringLiteral("en"),
                          report.title.toHtmlEscaped());
  html += QStringLiteral(
              "body { font-family: '%1', sans-serif; font-size: 10pt; max-width: 760px; "
              "margin: 1em auto; }\n"
              "table { border-collapse: collapse; margin: 4px 0; }\n"
              "td { border: 1px solid #999; }\n.chart { margin: 8px 0 16px; }\n")
              .arg(interfaceFont().family()) +
          styleSheet() + QStringLiteral("\n</style>\n</head>\n<body>\n");
  int charts = 0;
  for (const ReportBlock& block : report.blocks) {
    html += block.html + u'\n';
    if (block.chart) html += svgOf(*block.chart, ++charts) + u'\n';
  }
  html += QStringLiteral("</body>\n</html>\n");
  return html.toUtf8();
}

}  // namespace varnix
