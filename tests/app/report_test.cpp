// The report of an analysis: its HTML and PDF forms hold the sections, the
// correlation table and page 6's numbers in the shapes the window shows them,
// in both languages; the PDF has A4 pages with their numbers; long tables are
// abridged with a note; a failed write leaves an existing report as it was.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

#include "correlation/correlation.h"
#include "data/raw_data_reader.h"
#include "data/table_models.h"
#include "session/session.h"
#include "support/full_disk.h"
#include "texts/message_catalogue.h"
#include "texts/report_texts.h"
#include "views/dependence_tables.h"
#include "views/report.h"
#include "views/report_document.h"

namespace {

using namespace varnix;

// Forty pairs with a clear, not perfect dependence, computed at N = 6.
RawData fortyPairs() {
  QByteArray text = "Load Deflection\n";
  for (int k = 0; k < 40; ++k) {
    const double x = 10 + (k * 37 % 29) * 0.7;
    text += QByteArray::number(x, 'f', 2) + ' ' +
            QByteArray::number(0.3 * x + (k * 11 % 7) * 0.4, 'f', 3) + '\n';
  }
  return *parseRawData(text).data;
}

QString commandOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

class ReportTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    czech = GetParam();
    NastavCestinu(czech);
    session.open(fortyPairs(), 6);
    session.compute();
    choices.czech = czech;
    choices.source = QStringLiteral("forty.txt");
  }
  void TearDown() override { NastavCestinu(false); }

  // The numbers and texts the window shows: the correlation table's
  // coefficients and indices and every cell of page 6's three tables.
  QStringList windowCells() {
    QStringList cells;
    const CorrelationTable table = session.correlationTable(true, true);
    for (int r = 1; r <= 3; ++r)
      cells << table.rows.row[r].pearsonText() << table.rows.row[r].spearmanText();
    cells << table.dependentIndexText << table.independentIndexText;
    const DataModel& model = session.model();
    TextGridModel raw(model, 5, 4), tests(model, 4, 10), bins(model, 5, 8);
    fillDependenceTables(raw, tests, bins, session.dependence(), session.binRules(),
                         model.Nadpis[1], model.Nadpis[2], czech);
    for (const TextGridModel* grid : {&raw, &tests, &bins})
      for (int r = 1; r < grid->gridRowCount(); ++r)
        for (int c = 1; c < grid->gridColumnCount(); ++c) cells << grid->cell(c, r);
    for (QString& cell : cells) cell = cell.trimmed();
    cells.removeAll(QString());
    return cells;
  }

  bool czech = false;
  Session session;
  ReportChoices choices;
};

TEST_P(ReportTest, HtmlHoldsTheSectionsAndTheWindowsNumbers) {
  const QString html = QString::fromUtf8(reportBytes(session, choices, true));
  const ReportTexts& texts = reportTexts(czech);
  for (const QString& heading : {texts.summary, texts.marginals, texts.joint, texts.correlation,
                                 texts.dependence, texts.choice, texts.methods})
    EXPECT_TRUE(html.contains(QStringLiteral(">") + heading.toHtmlEscaped() + u'<'))
        << heading.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("forty.txt")));
  // The correlation table's shape, e.g. 9.42279E-01.
  EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral(">-?\\d\\.\\d{5}E[-+]\\d\\d<"))));
  for (const QString& cell : windowCells())
    EXPECT_TRUE(html.contains(cell.toHtmlEscaped())) << cell.toStdString();
  // Self-contained: the bar charts, the map and page 7's two charts as
  // inline SVG with real text, nothing loaded from elsewhere.
  EXPECT_GE(html.count(QStringLiteral("<svg")), 5);
  EXPECT_TRUE(html.contains(QStringLiteral("<text")));
  EXPECT_FALSE(html.contains(QStringLiteral("src=\"http")));
  EXPECT_FALSE(html.contains(QStringLiteral("xlink:href=\"file")));
}

TEST_P(ReportTest, PdfHasNumberedA4PagesWithTheWindowsNumbers) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  choices.towers = true;
  ASSERT_FALSE(writeReport(session, choices, path));
  const QString info = commandOutput(QStringLiteral("pdfinfo"), {path});
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  ASSERT_TRUE(pages.hasMatch());
  const int count = pages.captured(1).toInt();
  EXPECT_GE(count, 3);
  const QString text = commandOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  const ReportTexts& texts = reportTexts(czech);
  for (int page : {1, count}) EXPECT_TRUE(text.contains(texts.page.arg(page).arg(count))) << page;
  EXPECT_TRUE(text.contains(texts.dependence));
  for (const QString& cell : windowCells()) EXPECT_TRUE(text.contains(cell)) << cell.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReportTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Czech" : "English"; });

TEST(Report, LongTableIsAbridgedToItsFirstRowsAndTotalsWithANote) {
  const auto model = std::make_unique<DataModel>();
  TextGridModel grid(*model, 2, 101);
  for (int r = 0; r <= 100; ++r) grid.setCell(1, r, QStringLiteral("cell%1x").arg(r));
  const ReportTexts& texts = reportTexts(false);
  const QString html = gridHtml(grid, texts);
  for (int r : {1, 39, 100}) EXPECT_TRUE(html.contains(QStringLiteral("cell%1x").arg(r))) << r;
  for (int r : {40, 41, 99}) EXPECT_FALSE(html.contains(QStringLiteral("cell%1x").arg(r))) << r;
  EXPECT_TRUE(html.contains(texts.abridged.arg(kReportTableRows).arg(100).toHtmlEscaped()));
  // A table that fits is printed whole, without the note.
  TextGridModel small(*model, 2, 41);
  EXPECT_FALSE(gridHtml(small, texts).contains(QStringLiteral("<i>")));
}

TEST(Report, FullDiskLeavesTheOldReportAndNamesTheFile) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("old report.html"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier report");
  }
  Session session;
  session.open(fortyPairs(), 6);
  session.compute();
  ReportChoices choices;
  choices.source = QStringLiteral("forty.txt");
  std::optional<CoreFailure> failure;
  {
    testsupport::FullDisk full;
    failure = writeReport(session, choices, path);
  }
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->text().contains(path) ||
              failure->text().contains(QStringLiteral("old report.html")))
      << failure->text().toStdString();
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("earlier report"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace

namespace {

// Set VARNIX_SCREENSHOT_DIR to look at the report: the PDF of the strongly
// dependent example at N = 150 with the towers, the residual map and both
// sweeps, in both languages (render its pages with pdftoppm), and the HTML.
TEST(Report, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  for (const bool czech : {false, true}) {
    NastavCestinu(czech);
    Session session;
    ASSERT_FALSE(
        session.open(QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt"), 150).failure);
    session.compute();
    ReportChoices choices;
    choices.czech = czech;
    choices.source = QStringLiteral("strongly_dependent.txt");
    choices.mapContent = MapContent::Dependence;
    choices.towers = true;
    choices.towerTurn = -50;
    choices.towerTilt = 35;
    choices.coefficientSweep = session.coefficientSweep();
    choices.indexSweep = session.indexSweep(true);
    const QString name =
        folder + (czech ? QStringLiteral("/report_cs") : QStringLiteral("/report_en"));
    EXPECT_FALSE(writeReport(session, choices, name + QStringLiteral(".pdf")));
    EXPECT_FALSE(writeReport(session, choices, name + QStringLiteral(".html")));
  }
  NastavCestinu(false);
}

}  // namespace
