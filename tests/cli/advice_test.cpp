// varnix-batch --advice: the choice of N as CSV, the suggested N in the
// summary, and the row of an N as --dependence prints it at that N.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cmath>

#include "cli/batch_run.h"
#include "correlation/n_choice.h"
#include "data/raw_data_reader.h"

namespace {

using namespace clitest;

// The strongly dependent example file, read by each test here; its first quantity is named
// Load_kN, as the summary test expects.
const QString kStrong = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");
// Thirteen columns: N and the count of occupied cells, then eleven doubles. The first test reads
// those eleven at columns 2 to 12; the second reads chi2 to low_expected_cells at columns 4 to 12,
// past cv_risk and knuth_log_posterior.
const char kHeader[] =
    "N,occupied,cv_risk,knuth_log_posterior,chi2,chi2_dof,chi2_p,g,g_p,cramers_v,"
    "mutual_information,normalized_mutual_information,low_expected_cells";

// A value as written: the same double, or "nan" where the core has none.
void expectWritten(const QString& text, double value, const QString& where) {
  // NaN never equals itself, so comparing doubles would always fail here; the written text must be
  // exactly "nan".
  if (std::isnan(value)) {
    EXPECT_EQ(text, "nan") << where.toStdString();
    return;
  }
  bool ok = false;
  // Exact equality: the CSV must carry enough digits that reading the text back gives the very
  // same double.
  EXPECT_EQ(text.toDouble(&ok), value) << where.toStdString();
  EXPECT_TRUE(ok) << where.toStdString() << ": " << text.toStdString();
}

TEST(BatchAdvice, OneRowPerNWithTheCoresNumbers) {
  // "-" sends the CSV to standard output, and then no summary follows it.
  const BatchRun run = batch({"--advice", "-", kStrong});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
  // N runs from 4 to 150, which is 147 rows, plus the header.
  ASSERT_EQ(lines.size(), 148) << "the header and N = 4 .. 150, no summary";
  EXPECT_EQ(lines[0], kHeader);

  auto model = std::make_unique<varnix::DataModel>();
  // The model is built from the same file as the batch reads, so the core's numbers can be
  // compared with the CSV one by one.
  varnix::commitRawData(*model, *varnix::readRawDataFile(kStrong).data, 32);
  const varnix::NChoice choice = varnix::nChoice(*model);
  ASSERT_EQ(choice.rows.size(), 147u);
  for (int k = 0; k < 147; ++k) {
    const varnix::NChoiceRow& row = choice.rows[static_cast<size_t>(k)];
    const varnix::TableDependence& t = row.table;
    const QStringList cells = lines[k + 1].split(',');
    ASSERT_EQ(cells.size(), 13) << lines[k + 1].toStdString();
    EXPECT_EQ(cells[0], QString::number(k + 4));
    EXPECT_EQ(cells[1], QString::number(row.occupied));
    const double values[] = {row.cvRisk,
                             row.knuthLogPosterior,
                             t.chi2,
                             t.chi2Dof,
                             t.chi2P,
                             t.g,
                             t.gP,
                             t.cramersV,
                             t.mutualInformation,
                             t.normalizedMutualInformation,
                             t.lowExpectedCells};
    // Values 0 to 10 go to columns 2 to 12.
    for (int c = 0; c < 11; ++c)
      expectWritten(cells[c + 2], values[c],
                    QStringLiteral("N = %1, column %2").arg(k + 4).arg(c + 2));
  }
}

// The row of N is what --dependence prints when the histograms are computed at N.
TEST(BatchAdvice, TheRowOfAnNIsTheDependenceAtThatN) {
  const QStringList advice = batch({"--advice", "-", kStrong}).out.split('\n');
  const char* measures[] = {"chi2",
                            "chi2_dof",
                            "chi2_p",
                            "g",
                            "g_p",
                            "cramers_v",
                            "mutual_information",
                            "normalized_mutual_information",
                            "low_expected_cells"};
  // Both ends of the range, 4 and 150, and two values between them.
  for (int N : {4, 10, 33, 150}) {
    SCOPED_TRACE(N);
    const QString dependence = batch({"-n", QString::number(N), "--dependence", "-", kStrong}).out;
    const QStringList row = advice[N - 3].split(',');
    ASSERT_EQ(row.size(), 13);
    ASSERT_EQ(row[0], QString::number(N));
    for (int m = 0; m < 9; ++m) {
      // The newlines on both sides match the whole "measure,value" line. The advice CSV and the
      // --dependence CSV must therefore write each number as the same text.
      EXPECT_TRUE(
          dependence.contains(u'\n' + QLatin1String(measures[m]) + u',' + row[m + 4] + u'\n'))
          << measures[m] << " " << row[m + 4].toStdString();
    }
  }
}

// To a file: the same CSV, and the summary names the suggested N ("nan" when
// no N has the criterion, as for a constant quantity and the risk).
TEST(BatchAdvice, ToAFileTheSummaryNamesTheSuggestedN) {
  QTemporaryDir dir;
  const QString csv = dir.filePath("advice.csv");
  // With the CSV sent to a file, the summary is printed on standard output.
  const BatchRun run = batch({"--advice", csv, kStrong});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("quantity1: Load_kN\n"));
  // For this data the cross-validation risk suggests N = 29 and the Knuth posterior N = 17.
  EXPECT_TRUE(
      run.out.endsWith("quantity2_width: 0.21836875\n"
                       "suggested_N_cv: 29\nsuggested_N_knuth: 17\n"))
      << run.out.toStdString();
  // The file holds byte for byte what "-" prints.
  EXPECT_EQ(QString::fromUtf8(fileBytes(csv)), batch({"--advice", "-", kStrong}).out);
  EXPECT_FALSE(batch({kStrong}).out.contains("suggested_N")) << "only with --advice";

  // B is 5 in each of four rows, a quantity with no spread.
  const QString constant = put(dir, "constant.txt", "A B\n1 5\n2 5\n3 5\n4 5\n");
  const BatchRun degenerate = batch({"--advice", dir.filePath("c.csv"), constant});
  EXPECT_EQ(degenerate.exitCode, 0);
  // Only the cross-validation suggestion is checked for "nan"; the Knuth value is not.
  EXPECT_TRUE(degenerate.out.contains("\nsuggested_N_cv: nan\nsuggested_N_knuth: "))
      << degenerate.out.toStdString();
  const QStringList rows = QString::fromUtf8(fileBytes(dir.filePath("c.csv"))).split('\n');
  ASSERT_GT(rows.size(), 2);
  // N = 4 with 4 occupied cells and no cv_risk; the endsWith check covers the nine measures from
  // chi2 onward. The knuth_log_posterior column lies between them and is not checked.
  EXPECT_TRUE(rows[1].startsWith("4,4,nan,")) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].endsWith(",nan,nan,nan,nan,nan,nan,nan,nan,nan")) << rows[1].toStdString();
}

}  // namespace
