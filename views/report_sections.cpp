// The report's sections: its title, the tables of pages 1, 2 and 6, the
// correlation table, the charts of pages 2, 3 and 7 and of the sweeps, and
// the footnote of methods, in the texts and number shapes of the window.
#include <QtCore/QTime>

#include <cmath>

#include "correlation/correlation.h"
#include "correlation/n_choice.h"
#include "data/table_models.h"
#include "session/session.h"
#include "texts/added_texts.h"
#include "texts/choice_texts.h"
#include "texts/dependence_texts.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "texts/report_texts.h"
#include "views/dependence_tables.h"
#include "views/report.h"
#include "views/report_document.h"

namespace varnix {
namespace {

// Background of every heading cell that rowHtml writes, that is each cell of row 0 and of column
// 0.
const QString kHeadingColour = QStringLiteral("#fefcbc");
const QString kWarningColour = QStringLiteral("#c00000");

// Each text put into the report's HTML passes through here, so a name holding <, > or & shows as
// written rather than as markup.
QString escaped(const QString& text) {
  return text.toHtmlEscaped();
}

QString heading(int level, const QString& text) {
  return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(escaped(text));
}

QString paragraph(const QString& text) {
  return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>");
}

QString warningParagraph(const QString& text) {
  return QStringLiteral("<p style=\"color:%1\">").arg(kWarningColour) + escaped(text) +
         QStringLiteral("</p>");
}

// Cells of the first row or the first column are heading cells on the heading colour; the others
// are right-aligned values. A cell that is empty after trimming gets a non-breaking space, so the
// cell is never left empty.
QString rowHtml(const GridModel& grid, int row) {
  QString html = QStringLiteral("<tr>");
  for (int c = 0; c < grid.gridColumnCount(); ++c) {
    const bool isHeading = row == 0 || c == 0;
    const QString text = escaped(grid.cell(c, row).trimmed());
    html += isHeading ? QStringLiteral("<td bgcolor=\"%1\">").arg(kHeadingColour)
                      : QStringLiteral("<td align=\"right\">");
    html += (text.isEmpty() ? QStringLiteral("&nbsp;") : text) + QStringLiteral("</td>");
  }
  return html + QStringLiteral("</tr>");
}

// The correlation table as its window shows it.
QString correlationHtml(Session& session, const ReportChoices& choices, const ReportTexts& texts) {
  const CorrelationTable table =
      session.correlationTable(choices.onlyNonZero1D, choices.onlyNonZero2D);
  // A 4 by 4 grid. The fixed cell texts of form 5 are laid in first, and the heading row and the
  // values below then overwrite their cells.
  TextGridModel grid(session.model(), 4, 4);
  for (const InterfaceText& t : interfaceTexts())
    if (t.form == 5 && t.kind == TextKind::Cell)
      grid.setCell(t.column, t.row, t.text(choices.czech));
  grid.setCell(0, 0, correlationTableN(session.computedN(), choices.czech));
  grid.setCell(1, 0, QStringLiteral("Pearson"));
  grid.setCell(2, 0, QStringLiteral("Spearman"));
  // Grid rows 1 to 3 take table rows 1 to 3, with Pearson in column 1 and Spearman in column 2.
  for (int r = 1; r <= 3; ++r) {
    grid.setCell(1, r, table.rows.row[r].pearsonText());
    grid.setCell(2, r, table.rows.row[r].spearmanText());
  }
  // Column 3 gets only two values: the dependent index in row 2 and the independent index in row
  // 3.
  grid.setCell(3, 2, table.dependentIndexText);
  grid.setCell(3, 3, table.independentIndexText);
  return heading(2, texts.correlation) + gridHtml(grid, texts);
}

// Page 6's tables with its captions, the Monte Carlo p where the page
// computes it by itself; and the methods its p-values were found by.
struct DependenceSection {
  // Heading, the three captions with their tables, and the warning when the captions mark it as
  // shown.
  QString html;
  // Each p-value's row name and method as "name – method", joined with "; ", for the footnote.
  QString methods;
  bool monteCarlo = false;
};

// Fills three grids (5 by 4 raw data, 4 by 10 table, 5 by 8 bins) and their captions from the
// session's dependence results and bin rules, then turns them into HTML.
DependenceSection dependenceSection(Session& session, const ReportChoices& choices,
                                    const ReportTexts& texts) {
  const DataModel& model = session.model();
  TextGridModel raw(model, 5, 4), table(model, 4, 10), bins(model, 5, 8);
  const DependenceCaptions captions =
      fillDependenceTables(raw, table, bins, session.dependence(), session.binRules(),
                           model.Nadpis[1], model.Nadpis[2], choices.czech);
  DependenceSection section;
  // The Monte Carlo row is filled only when the captions call for it. Its value comes from the
  // report's choices when they hold one, else from the session.
  if (monteCarloDueFor(captions)) {
    fillMonteCarloRow(table, choices.monteCarlo ? *choices.monteCarlo : session.chi2MonteCarlo(),
                      choices.czech);
    section.monteCarlo = true;
  }
  section.html = heading(2, texts.dependence) + paragraph(captions.raw) + gridHtml(raw, texts) +
                 paragraph(captions.table) + gridHtml(table, texts);
  if (captions.warningShown) section.html += warningParagraph(captions.warning);
  section.html += paragraph(captions.bins) + gridHtml(bins, texts);
  // Each p-value of the page with the method it was found by.
  QStringList methods;
  // Column 3 of a row holds its method and column 0 its name; a row whose method is empty after
  // trimming adds nothing.
  auto add = [&](const TextGridModel& grid, int row) {
    const QString method = grid.cell(3, row).trimmed();
    if (!method.isEmpty()) methods << grid.cell(0, row).trimmed() + QStringLiteral(" – ") + method;
  };
  for (int row = 1; row <= 3; ++row) add(raw, row);
  for (int row : {1, 2, 4}) add(table, row);
  section.methods = methods.join(QStringLiteral("; "));
  return section;
}

QString titleHtml(const DataModel& model, const ReportChoices& choices, const ReportTexts& texts,
                  int N, const QString& date) {
  return heading(1, texts.documentTitle) + paragraph(texts.source.arg(choices.source)) +
         paragraph(texts.created.arg(date)) + paragraph(texts.pairs.arg(model.PocetPrvku).arg(N)) +
         paragraph(texts.quantities.arg(model.Nadpis[1].trimmed(), model.Nadpis[2].trimmed()));
}

// Two blocks per quantity, k = 1 and then 2: a heading with its bar chart, then a text-only block
// with the histogram table.
void addMarginals(ReportDocument& document, Session& session, const ReportTexts& texts,
                  const QString& date, const QString& time) {
  const DataModel& model = session.model();
  document.blocks.push_back({heading(2, texts.marginals), std::nullopt});
  for (int k = 1; k <= 2; ++k) {
    document.blocks.push_back({heading(3, texts.marginalChart.arg(model.Nadpis[k].trimmed())),
                               barChart(session, k, date, time)});
    OneDTableModel grid(model, k);
    // refresh comes after the setting, so gridHtml reads rows rebuilt with it.
    grid.setOnlyNonZero(true);
    grid.refresh();
    document.blocks.push_back(
        {paragraph(TextCis(msg::kSimpleHistogramPrefix) + model.Nadpis[k] + u'p') +
             gridHtml(grid, texts),
         std::nullopt});
  }
}

// Two blocks: the texts of the suggested and entered N with the criteria chart, then a block with
// empty HTML that holds only the chart of dependence over N.
void addChoice(ReportDocument& document, Session& session, bool czech, const ReportTexts& texts) {
  const NChoice choice = session.nChoice();
  const ChoiceTexts& choiceWords = choiceTexts(czech);
  // Zero or less means no suggestion, which is shown as its text rather than as a number.
  auto suggested = [&](int N) { return N > 0 ? QString::number(N) : choiceWords.noSuggestion; };
  QString html = heading(2, texts.choice) +
                 paragraph(choiceWords.caption.arg(session.model().PocetPrvku)) +
                 paragraph(texts.suggestedN.arg(suggested(choice.suggestedByCv),
                                                suggested(choice.suggestedByKnuth))) +
                 paragraph(texts.enteredN.arg(session.computedN()));
  // The warning appears only when a positive N is known from which the approximation is poor.
  if (choice.poorApproximationFrom > 0)
    html += warningParagraph(choiceWords.poorFrom.arg(choice.poorApproximationFrom));
  document.blocks.push_back({html, criteriaChart(choice, session.computedN(), czech)});
  document.blocks.push_back({QString(), dependenceOverNChart(choice, session.computedN(), czech)});
}

QStringList sweepTitle(int firstMessage, const ReportChoices& choices, const QString& date,
                       const QString& time) {
  return {TextCis(firstMessage),
          TextCis(msg::kRawDataTitlePrefix) + choices.source + QStringLiteral(" )"),
          QStringLiteral(" ( ") + date + QStringLiteral(" , ") + time + QStringLiteral(" )")};
}

}  // namespace

// Rows are counted below the heading row. Past maxRows, the first maxRows − 1 rows are shown, then
// a "…" row across all columns, then the last row, followed by an italic note with maxRows and the
// full count. With maxRows 20 and 147 rows, rows 1–19 and row 147 appear.
QString gridHtml(const GridModel& grid, const ReportTexts& texts, int maxRows) {
  const int rows = grid.gridRowCount() - 1;  // below the heading row
  const bool abridged = rows > maxRows;
  QString html = QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
      "style=\"border-collapse:collapse\">");
  html += rowHtml(grid, 0);
  // One less than maxRows so that, with the last row added after the "…" row, exactly maxRows data
  // rows show.
  const int shown = abridged ? maxRows - 1 : rows;
  for (int row = 1; row <= shown; ++row) html += rowHtml(grid, row);
  if (abridged) {
    html += QStringLiteral("<tr><td colspan=\"%1\" align=\"center\">…</td></tr>")
                .arg(grid.gridColumnCount());
    html += rowHtml(grid, rows);
  }
  html += QStringLiteral("</table>");
  if (abridged)
    html += QStringLiteral("<p><i>") + escaped(texts.abridged.arg(maxRows).arg(rows)) +
            QStringLiteral("</i></p>");
  return html;
}

// Blocks in page order: title with summary, marginals, joint map, towers if chosen, correlation,
// dependence, choice of N, the sweeps if chosen, and the methods footnote.
ReportDocument reportDocument(Session& session, const ReportChoices& choices,
                              const QDateTime& when) {
  const ReportTexts& texts = reportTexts(choices.czech);
  DataModel& model = session.model();
  const int N = session.computedN();
  const QString date = when.date().toString(texts.dateFormat);
  const QString time = when.time().toString(QStringLiteral("HH:mm"));
  ReportDocument document;
  document.czech = choices.czech;
  document.title = texts.documentTitle + QStringLiteral(" – ") + choices.source;

  MinMaxTableModel summary(model);
  summary.setShown(true);
  summary.refresh();
  document.blocks.push_back({titleHtml(model, choices, texts, N, date) + heading(2, texts.summary) +
                                 gridHtml(summary, texts),
                             std::nullopt});
  addMarginals(document, session, texts, date, time);

  const TowerChartTitles titles = towerChartTitles(model, date, time);
  document.blocks.push_back({heading(2, texts.joint) + heading(3, texts.jointMap),
                             jointMapChart(session, choices, titles.title)});
  if (choices.towers)
    document.blocks.push_back({heading(3, texts.towers) +
                                   QStringLiteral("<p align=\"center\" style=\"color:#000080\">") +
                                   escaped(titles.title) + QStringLiteral("</p>"),
                               towerChart(session, choices, date, time)});

  document.blocks.push_back({correlationHtml(session, choices, texts), std::nullopt});
  // Kept past its block, because the footnote needs its methods and its monteCarlo flag.
  const DependenceSection dependence = dependenceSection(session, choices, texts);
  document.blocks.push_back({dependence.html, std::nullopt});
  addChoice(document, session, choices.czech, texts);

  if (choices.coefficientSweep)
    document.blocks.push_back(
        {heading(2, texts.coefficientSweep),
         coefficientSweepChart(session, choices,
                               sweepTitle(msg::kCoefficientChartTitle, choices, date, time))});
  if (choices.indexSweep)
    document.blocks.push_back(
        {heading(2, texts.indexSweep),
         indexSweepChart(session, choices,
                         sweepTitle(msg::kIndexChartTitle, choices, date, time))});

  // Class rule with N, the tests note, and the exactness note listing each p-value's method; the
  // Monte Carlo note is added only when page 6 computed it.
  QString methods = heading(2, texts.methods) + paragraph(texts.classRule.arg(N)) +
                    paragraph(texts.testsNote) + paragraph(texts.exactness.arg(dependence.methods));
  if (dependence.monteCarlo) methods += paragraph(texts.monteCarloNote);
  document.blocks.push_back({methods, std::nullopt});
  return document;
}

}  // namespace varnix
