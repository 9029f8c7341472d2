// varnix-batch --report: the PDF's text holds the correlation table's and
// page 6's numbers equal to what --correlation and --dependence print,
// rounded to the digits the window shows; a name ending in .html gives HTML.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <map>

#include "cli/batch_run.h"

namespace {

using namespace clitest;

// Both tests run on this example file; its path is the build-time examples directory joined to the
// file name at compile time.
const QString kStrong = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");

// The window's shape of a coefficient or p-value: six digits with an
// exponent, 9.42279E-01.
QString shown(double value) {
  // "%.5E" gives one digit before the point and five after, an uppercase E and a signed exponent
  // of at least two digits, so 0.942279 becomes "9.42279E-01". The PDF must round the same way,
  // because the numbers are matched as text.
  return QString::asprintf("%.5E", value);
}

// The CSV lines "name,value" after the header, as a map.
std::map<QString, double> csvValues(const QString& csv, int nameColumn, int valueColumn) {
  std::map<QString, double> values;
  const QStringList lines = csv.split('\n', Qt::SkipEmptyParts);
  for (qsizetype k = 1; k < lines.size(); ++k) {
    const QStringList fields = lines[k].split(',');
    // Lines with too few fields are ignored. If a name appears twice, its last value wins.
    if (fields.size() > std::max(nameColumn, valueColumn))
      values[fields[nameColumn]] = fields[valueColumn].toDouble();
  }
  return values;
}

TEST(BatchReport, PdfTextHoldsTheCorrelationAndDependenceNumbersAsPrinted) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("r.pdf"));
  const BatchRun report = batch({"-n", "10", "--report", pdf, kStrong});
  ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
  QProcess text;
  // With "-" as the output, pdftotext writes the extracted text to standard output. The test
  // therefore needs that tool on the PATH, and it allows the tool 60 seconds.
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString pdfText = QString::fromUtf8(text.readAllStandardOutput());
  ASSERT_FALSE(pdfText.isEmpty());

  const BatchRun correlation = batch({"-n", "10", "--correlation", kStrong});
  ASSERT_EQ(correlation.exitCode, 0);
  QStringList expected;
  const QStringList lines = correlation.out.split('\n', Qt::SkipEmptyParts);
  // Field 0 of each row is its name. Only non-empty cells count as numbers, and 8 of them are
  // expected from this file.
  for (qsizetype k = 1; k < lines.size(); ++k) {
    const QStringList fields = lines[k].split(',');
    for (qsizetype c = 1; c < fields.size(); ++c)
      if (!fields[c].isEmpty()) expected << shown(fields[c].toDouble());
  }
  EXPECT_EQ(expected.size(), 8) << correlation.out.toStdString();

  // With "-" given to --dependence, the CSV is read from the run's standard output: the measure
  // name is in column 0 and its value is in column 1.
  const BatchRun dependence = batch({"-n", "10", "--dependence", "-", kStrong});
  ASSERT_EQ(dependence.exitCode, 0);
  const std::map<QString, double> measures = csvValues(dependence.out, 0, 1);
  for (const char* name :
       {"pearson_r", "spearman_rho", "kendall_tau_b", "chi2", "g", "cramers_v",
        "cramers_v_corrected", "mutual_information", "normalized_mutual_information", "pearson_p",
        "spearman_p_exact", "kendall_p_exact", "chi2_p", "g_p"}) {
    // at() throws if a measure is missing from the CSV, and that fails the test.
    const double value = measures.at(QString::fromLatin1(name));
    // Values that are non-finite or exactly zero are not searched for in the PDF.
    if (std::isfinite(value) && value != 0) expected << shown(value);
  }
  // contains() is a substring search, so each number only has to appear somewhere in the extracted
  // text, in any order.
  for (const QString& number : expected)
    EXPECT_TRUE(pdfText.contains(number)) << number.toStdString();
}

TEST(BatchReport, HtmlNameGivesAnHtmlReport) {
  QTemporaryDir folder;
  const QString html = folder.filePath(QStringLiteral("r.html"));
  const BatchRun run = batch({"-n", "10", "--lang", "cs", "--report", html, kStrong});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString page = QString::fromUtf8(fileBytes(html));
  EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
  // --lang cs must reach the page's lang attribute.
  EXPECT_TRUE(page.contains(QStringLiteral("lang=\"cs\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("strongly_dependent.txt")));
  // The page must hold at least five inline SVG elements.
  EXPECT_GE(page.count(QStringLiteral("<svg")), 5);
}

}  // namespace
