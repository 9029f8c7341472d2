// The window's sweep tables (pages 4 and 5) say at every N what
// `varnix-batch --sweep` writes for the same file.
#include <QtCore/QProcess>
#include <QtWidgets/QCheckBox>

#include "app/window_fixture.h"
#include "data/table_models.h"
#include "views/histogram1d_page.h"
#include "views/sweep_pages.h"

namespace {

using namespace varnix;

// The batch tool's sweep CSV, one row of fields per N from 4.
std::vector<QStringList> batchSweep(const QString& rawFile, bool allClasses) {
  // "-" asks for the sweep on standard output, which is read below.
  QStringList arguments{QStringLiteral("--sweep"), QStringLiteral("-"), rawFile};
  // The option goes in front of --sweep and its arguments.
  if (allClasses) arguments.prepend(QStringLiteral("--all-classes"));
  QProcess batch;
  batch.start(QStringLiteral(VARNIX_BATCH), arguments);
  // A timeout or a failing exit yields no rows, so the size assertion fails instead of comparing
  // nothing.
  if (!batch.waitForFinished(60000) || batch.exitCode() != 0) return {};
  std::vector<QStringList> rows;
  const QStringList lines = QString::fromUtf8(batch.readAllStandardOutput()).split(u'\n');
  // Starting at 1 skips the CSV's heading line; empty lines, such as the one after the final
  // newline, are dropped.
  for (qsizetype k = 1; k < lines.size(); ++k)
    if (!lines[k].isEmpty()) rows.push_back(lines[k].split(u','));
  return rows;
}

// A number of the CSV as the window's tables show it; empty where undefined.
QString shown(const QString& csvNumber) {
  // The batch tool writes nan where a value is undefined, and the window leaves such a cell empty.
  if (csvNumber == QLatin1String("nan")) return {};
  return numerva::StrNaCarku1(csvNumber.toDouble());
}

class SweepAgreement : public apptest::WindowTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(SweepAgreement, WindowTablesEqualTheBatchSweep) {
  const auto [example, allClasses] = GetParam();
  const QString file = QStringLiteral(VARNIX_EXAMPLES_DIR "/") + QLatin1String(example);
  const std::vector<QStringList> batch = batchSweep(file, allClasses);
  // 147 rows: one for each N from 4 to 150.
  ASSERT_EQ(batch.size(), 147u);

  // N = 20 is configured before start; the last check shows that filling the sweep tables leaves
  // TridaN at 20.
  writeConfig("[--  Component  --]\nRootModul*Form1.SpEdMinIntTestH=20\n");
  start();
  window->openRawDataFile(file);
  window->VypocetClick();
  if (allClasses) window->page1D()->CBNulPrv1()->click();
  window->GrafKorKoefClick();
  window->GrafNumIndClick();

  const TextGridModel* coefficients = window->page4()->graphTable();
  const TextGridModel* dependent = window->page5()->dependentTable();
  const TextGridModel* independent = window->page5()->independentTable();
  for (const QStringList& row : batch) {
    ASSERT_EQ(row.size(), 7);
    const int N = row[0].toInt();
    // Row 0 of each grid holds the headings, so N = 4 is row 1.
    const int r = N - 3;
    EXPECT_EQ(coefficients->cell(0, r).trimmed(), row[0]);
    EXPECT_EQ(coefficients->cell(1, r), shown(row[1])) << "Pearson, N = " << N;
    EXPECT_EQ(coefficients->cell(2, r), shown(row[2])) << "Spearman, N = " << N;
    EXPECT_EQ(dependent->cell(1, r).trimmed(), row[3]) << "occupied cells, N = " << N;
    EXPECT_EQ(dependent->cell(2, r), shown(row[4])) << "dependent index, N = " << N;
    EXPECT_EQ(independent->cell(1, r).trimmed(), row[5]) << "listed cells, N = " << N;
    EXPECT_EQ(independent->cell(2, r), shown(row[6])) << "independent index, N = " << N;
  }
  EXPECT_EQ(window->model().TridaN, 20);
}

INSTANTIATE_TEST_SUITE_P(Examples, SweepAgreement,
                         ::testing::Values(std::make_tuple("strongly_dependent.txt", false),
                                           std::make_tuple("independent.txt", true)));

}  // namespace
