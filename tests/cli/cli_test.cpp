// varnix-batch end to end: exit codes, messages, CSV and .dis output.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/batch_run.h"
#include "correlation/bin_rules.h"
#include "correlation/correlation.h"
#include "correlation/dependence.h"
#include "correlation/sweep.h"
#include "data/histogram.h"
#include "data/raw_data_reader.h"
#include "support/environment_locale.h"

namespace {

using namespace clitest;

// Five pairs with the quantities Tlak and Teplota, as the summary test shows.
const QString kSmall = QStringLiteral(VARNIX_GOLDEN_DIR "/small.txt");
const QString kExample = QStringLiteral(VARNIX_EXAMPLES_DIR "/weakly_dependent.txt");

// Builds the model with N intervals and runs the computation, giving reference values to compare
// with what the batch writes.
std::unique_ptr<varnix::DataModel> loaded(const QString& path, int N) {
  auto model = std::make_unique<varnix::DataModel>();
  varnix::commitRawData(*model, *varnix::readRawDataFile(path).data, N);
  varnix::RUN(*model);
  return model;
}

TEST(Batch, SummaryWithoutOutputOptions) {
  // With no output option only the summary is printed. The widths are the range over N: (-0.75 -
  // (-12.5)) / 4 = 2.9375 and (3 - 0) / 4 = 0.75.
  const BatchRun run = batch({kSmall, "-n", "4"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "quantity1: Tlak\nquantity2: Teplota\npairs: 5\nintervals: 4\n"
            "quantity1_min: -12.5\nquantity1_max: -0.75\nquantity1_width: 2.9375\n"
            "quantity2_min: 0\nquantity2_max: 3\nquantity2_width: 0.75\n");
  EXPECT_EQ(run.err, "");
}

TEST(Batch, IntervalCountFollowsTheWindowsRule) {
  // N is kept within 4 to 150 with 32 as the default. Text that is not a number gives 4, and 999
  // gives 150.
  EXPECT_TRUE(batch({kSmall, "-n", "abc"}).out.contains("intervals: 4\n"));
  EXPECT_TRUE(batch({kSmall, "--intervals", "999"}).out.contains("intervals: 150\n"));
  EXPECT_TRUE(batch({kSmall}).out.contains("intervals: 32\n"));
  // A number that fits no integer type is still clamped to the nearer end, not refused.
  EXPECT_TRUE(batch({kSmall, "-n", "99999999999999999999"}).out.contains("intervals: 150\n"));
  EXPECT_TRUE(batch({kSmall, "-n", "-99999999999999999999"}).out.contains("intervals: 4\n"));
}

TEST(Batch, DistributionFilesEqualTheGoldenFiles) {
  QTemporaryDir dir;
  // The three distribution files are written in one run.
  const BatchRun run = batch({kSmall, "-n", "4", "--dis1", dir.filePath("a.dis"), "--dis2",
                              dir.filePath("b.dis"), "--dis2d", dir.filePath("c.dis")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Compared as bytes, so line ends and number formatting must match the golden files exactly.
  EXPECT_EQ(fileBytes(dir.filePath("a.dis")), fileBytes(VARNIX_GOLDEN_DIR "/small_1d_q1.dis"));
  EXPECT_EQ(fileBytes(dir.filePath("b.dis")), fileBytes(VARNIX_GOLDEN_DIR "/small_1d_q2.dis"));
  EXPECT_EQ(fileBytes(dir.filePath("c.dis")), fileBytes(VARNIX_GOLDEN_DIR "/small_2d.dis"));
}

TEST(Batch, CorrelationTable) {
  // Four lines: the header, then the raw, dependent and independent samples.
  const BatchRun run = batch({kExample, "-n", "40", "--correlation"});
  ASSERT_EQ(run.exitCode, 0);
  const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "sample,pearson,spearman,index");
  auto model = loaded(kExample, 40);
  const varnix::CorrelationTable table = varnix::KoreKoef(*model, true, true);
  const QStringList raw = lines[1].split(',');
  ASSERT_EQ(raw.size(), 4);
  EXPECT_EQ(raw[0], "raw");
  // rows.row[1] of the core's table is the raw sample.
  EXPECT_EQ(raw[1].toDouble(), table.rows.row[1].pearson);  // full precision
  EXPECT_EQ(raw[2].toDouble(), table.rows.row[1].spearman);
  // The raw sample has no index, so its last field is empty.
  EXPECT_EQ(raw[3], "");
  const QStringList dependent = lines[2].split(',');
  EXPECT_EQ(dependent[0], "dependent");
  EXPECT_EQ(dependent[3].toDouble(), table.dependentIndex);
  EXPECT_TRUE(lines[3].startsWith("independent,"));
}

TEST(Batch, CorrelationOverflowAndDegenerateSamples) {
  // At N = 120 the independent sample's coefficients are printed as "overflow".
  const BatchRun overflow = batch({kExample, "-n", "120", "--correlation"});
  EXPECT_TRUE(overflow.out.contains("\nindependent,overflow,overflow,"))
      << overflow.out.toStdString();
  QTemporaryDir dir;
  // A constant second quantity leaves both raw coefficients undefined; they are written as "nan"
  // with the index field empty.
  const QString constant = put(dir, "constant.txt", "A B\n1 5\n2 5\n3 5\n");
  const BatchRun degenerate = batch({constant, "--correlation"});
  EXPECT_EQ(degenerate.exitCode, 0);
  EXPECT_TRUE(degenerate.out.contains("\nraw,nan,nan,\n")) << degenerate.out.toStdString();
}

TEST(Batch, SweepCsv) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sweep.csv");
  // The sweep CSV has a header and one row for each N from 4 to 150, which is 148 lines.
  const BatchRun run = batch({kExample, "--sweep", path, "--all-classes"});
  ASSERT_EQ(run.exitCode, 0);
  const QStringList lines = QString::fromUtf8(fileBytes(path)).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 148);
  EXPECT_EQ(lines[0],
            "N,pearson,spearman,occupied,index_dependent,listed_independent,index_independent");
  EXPECT_TRUE(lines[1].startsWith("4,"));
  EXPECT_TRUE(lines[147].startsWith("150,"));

  // Built at N = 32, while the sweep steps below compute their values at N = 37 themselves.
  auto model = loaded(kExample, 32);
  // N = 37 as the histograms of N = 37 give it.
  const auto coefficients = varnix::coefficientSweepStep(*model, 37);
  const auto indices = varnix::indexSweepStep(*model, 37, false);
  const QStringList row = lines[37 - 3].split(',');
  ASSERT_EQ(row.size(), 7);
  EXPECT_EQ(row[0], "37");
  EXPECT_EQ(row[1].toDouble(), coefficients.pearson);
  EXPECT_EQ(row[2].toDouble(), coefficients.spearman);
  EXPECT_EQ(row[3].toInt(), indices.K1);
  EXPECT_EQ(row[4].toDouble(), indices.dependentIndex);
  EXPECT_EQ(row[5].toInt(), indices.K2);
  EXPECT_EQ(row[6].toDouble(), indices.independentIndex);
  EXPECT_GT(row[6].toDouble(), 0);

  // With the sweep on standard output no summary is printed.
  const BatchRun toStdout = batch({kExample, "--sweep", "-"});
  EXPECT_TRUE(toStdout.out.startsWith("N,pearson,"));
  EXPECT_FALSE(toStdout.out.contains("quantity1:"));
  // The last row, N = 150, ends with an independent index of 0.
  EXPECT_TRUE(toStdout.out.contains("\n37,") && toStdout.out.endsWith(",0\n"));
}

// The rows of --dependence, in order, each value the core's at full precision.
TEST(Batch, DependenceCsv) {
  const QString strong = QStringLiteral(VARNIX_EXAMPLES_DIR "/strongly_dependent.txt");
  // With the dependence CSV on standard output, the summary is left out.
  const BatchRun run = batch({strong, "-n", "10", "--dependence", "-"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("quantity1:"));
  const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
  // The header and 28 measures.
  ASSERT_EQ(lines.size(), 29);
  EXPECT_EQ(lines[0], "measure,value");
  auto model = loaded(strong, 10);
  const varnix::Dependence d = varnix::dependenceOf(*model);
  // The Monte Carlo rows repeat: the batch draws with the fixed seed.
  const varnix::MonteCarloChi2 monteCarlo = varnix::chi2MonteCarloOf(*model);
  // The rows in the order the batch writes them. chi2_dof at N = 10 is (10 - 1) × (10 - 1) = 81.
  const std::pair<const char*, double> expected[] = {
      {"n", d.raw.n},
      {"pearson_r", d.raw.pearsonR},
      {"pearson_ci_low", d.raw.pearsonCiLow},
      {"pearson_ci_high", d.raw.pearsonCiHigh},
      {"pearson_p", d.raw.pearsonP},
      {"spearman_rho", d.raw.spearmanRho},
      {"spearman_p", d.raw.spearmanP},
      {"kendall_tau_b", d.raw.kendallTauB},
      {"kendall_p", d.raw.kendallP},
      {"N", 10},
      {"chi2", d.table.chi2},
      {"chi2_dof", 81},
      {"chi2_p", d.table.chi2P},
      {"g", d.table.g},
      {"g_p", d.table.gP},
      {"cramers_v", d.table.cramersV},
      {"mutual_information", d.table.mutualInformation},
      {"normalized_mutual_information", d.table.normalizedMutualInformation},
      {"low_expected_cells", d.table.lowExpectedCells},
      {"spearman_p_exact", d.raw.spearmanPDefault},
      {"kendall_p_exact", d.raw.kendallPDefault},
      {"spearman_ci_low", d.raw.spearmanCiLow},
      {"spearman_ci_high", d.raw.spearmanCiHigh},
      {"kendall_ci_low", d.raw.kendallCiLow},
      {"kendall_ci_high", d.raw.kendallCiHigh},
      {"chi2_mc_p", monteCarlo.p},
      {"chi2_mc_p_se", monteCarlo.standardError},
      {"cramers_v_corrected", d.table.cramersVCorrected},
  };
  for (size_t k = 0; k < std::size(expected); ++k) {
    const QStringList row = lines[static_cast<int>(k) + 1].split(',');
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0], expected[k].first);
    EXPECT_EQ(row[1].toDouble(), expected[k].second) << expected[k].first;
  }
  // The strongly dependent file has 3000 pairs.
  EXPECT_EQ(lines[1], "n,3000");
  // N is the tenth measure, after n and the eight raw-data rows.
  EXPECT_EQ(lines[10], "N,10");

  // -n is obeyed as everywhere; a constant quantity leaves the measures "nan".
  EXPECT_TRUE(batch({strong, "-n", "999", "--dependence", "-"}).out.contains("\nN,150\n"));
  QTemporaryDir dir;
  // Four pairs with B constant, computed at N = 6.
  const QString constant = put(dir, "constant.txt", "A B\n1 5\n2 5\n3 5\n4 5\n");
  const BatchRun degenerate = batch({constant, "-n", "6", "--dependence", "-"});
  EXPECT_EQ(degenerate.exitCode, 0);
  // The pair count is still written while the coefficients become "nan".
  EXPECT_TRUE(degenerate.out.contains("\nn,4\npearson_r,nan\n")) << degenerate.out.toStdString();
  EXPECT_TRUE(degenerate.out.contains("\nN,6\nchi2,nan\n"));
  EXPECT_TRUE(
      degenerate.out.endsWith("\nlow_expected_cells,nan\nspearman_p_exact,nan\n"
                              "kendall_p_exact,nan\nspearman_ci_low,nan\n"
                              "spearman_ci_high,nan\nkendall_ci_low,nan\n"
                              "kendall_ci_high,nan\nchi2_mc_p,nan\nchi2_mc_p_se,nan\n"
                              "cramers_v_corrected,nan\n"))
      << degenerate.out.toStdString();
}

// Where R's cor.test takes exact p-values the batch writes them, not the
// asymptotic ones: six pairs without ties (R: Spearman 0.10277777777777777,
// Kendall 0.13611111111111107).
TEST(Batch, DependenceCsvExactRankPValues) {
  QTemporaryDir dir;
  // Six pairs with no ties in either column, the case where exact rank p-values apply.
  const QString six = put(dir, "six.txt", "A B\n1 1\n2 3\n3 2\n4 5\n5 6\n6 4\n");
  const BatchRun run = batch({six, "-n", "4", "--dependence", "-"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(
      run.out.contains("\nspearman_p_exact,0.10277777777777777\n"
                       "kendall_p_exact,0.13611111111111107\n"))
      << run.out.toStdString();
  // The asymptotic spearman_p row must hold a different value from the exact one.
  EXPECT_FALSE(run.out.contains("\nspearman_p,0.10277777777777777\n"));
}

TEST(Batch, BinsCsvAndBothToFiles) {
  QTemporaryDir dir;
  const QString dependence = dir.filePath("dependence.csv"), bins = dir.filePath("bins.csv");
  // Both CSVs go to files, so the summary still reaches standard output.
  const BatchRun run = batch({kExample, "--dependence", dependence, "--bins", bins});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("quantity1: ")) << "the summary, as no CSV went to the output";
  // The weakly dependent file has 4000 pairs.
  EXPECT_TRUE(fileBytes(dependence).startsWith("measure,value\nn,4000\n"));
  // The bins CSV on standard output equals the file written above.
  EXPECT_EQ(batch({kExample, "--bins", "-"}).out, QString::fromUtf8(fileBytes(bins)));

  const QStringList lines = QString::fromUtf8(fileBytes(bins)).split('\n', Qt::SkipEmptyParts);
  // The header and seven rules.
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], "rule,quantity1,quantity2");
  auto model = loaded(kExample, 32);
  const auto rules = varnix::binRuleTable(*model);
  const char* names[] = {"sturges", "rice", "sqrt", "scott", "fd", "doane", "auto"};
  // count[1] and count[2] are the two quantities' bin counts; the rules come in the order of
  // names.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(
        lines[k + 1],
        QStringLiteral("%1,%2,%3").arg(names[k]).arg(rules[k].count[1]).arg(rules[k].count[2]));
  }
  // sqrt(4000) ≈ 63.25, written as 64 for both quantities.
  EXPECT_EQ(lines[3], "sqrt,64,64");

  // Counts are written before clamping to 4 .. 150: one far value makes the
  // Freedman-Diaconis rule ask for thousands of bins.
  QFile outlier(dir.filePath("outlier.txt"));
  ASSERT_TRUE(outlier.open(QIODevice::WriteOnly));
  outlier.write("A B\n");
  // 200 rows plus one far value. The interquartile range of A stays near 100, so the
  // Freedman-Diaconis width 2 × 100 / 201^(1/3) ≈ 34 spans a range near 100000 in about 2900 bins.
  for (int k = 1; k <= 200; ++k)
    outlier.write(QByteArray::number(k) + " " + QByteArray::number(k % 7) + "\n");
  outlier.write("100000 3\n");
  outlier.close();
  const QStringList wide = batch({outlier.fileName(), "--bins", "-"}).out.split('\n');
  ASSERT_GE(wide.size(), 6);
  EXPECT_TRUE(wide[5].startsWith("fd,")) << wide[5].toStdString();
  EXPECT_GT(wide[5].section(',', 1, 1).toDouble(), 150);
}

// A run expected to fail: its raw file, extra arguments, exit status and the start of its standard
// error.
struct FailureCase {
  const char* what;
  QByteArray content;  // written to the raw file; empty: the file does not exist
  QStringList extra;
  int exitCode;
  QString message;  // expected at the start of standard error
};

// Google Test prints a parameter with this, so a failing case shows its name instead of the
// struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.what;
}

class BatchFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BatchFailures, ExitStatusAndMessage) {
  const FailureCase& c = GetParam();
  QTemporaryDir dir;
  const QString raw = dir.filePath("raw.txt");
  // Empty content leaves the raw file absent, for the missing-file cases.
  if (!c.content.isEmpty()) {
    QFile file(raw);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
  }
  QStringList arguments{raw};
  // Each argument is copied so "@" can be replaced by the temporary folder's path.
  for (QString a : c.extra) arguments << a.replace("@", dir.path());
  const BatchRun run = batch(arguments);
  EXPECT_EQ(run.exitCode, c.exitCode);
  // "@" in the expected message is replaced in the same way, so messages may name real paths.
  EXPECT_TRUE(run.err.startsWith(QString(c.message).replace("@", dir.path())))
      << run.err.toStdString();
  // Messages end lines with "\n" only.
  EXPECT_FALSE(run.err.contains('\r'));
  // After a failure the folder holds only the raw file, or nothing when it was never written.
  // Outputs written before a later failure must be gone too.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
            c.content.isEmpty() ? 0 : 1)
      << "no output file is left behind";
}

// Status 1 is for unreadable data and write failures, and status 2 for command-line errors. The
// directory case checks only the start of its message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchFailures,
    ::testing::Values(
        FailureCase{"missing file", "", {}, 1, "File @/raw.txt does  n o t  e x i s t !\n"},
        FailureCase{"missing file in Czech",
                    "",
                    {"--lang", "cs"},
                    1,
                    QString::fromUtf16(u"Soubor @/raw.txt  n e e x i s t u j e  !\n")},
        FailureCase{"row error",
                    "A B\n1 2\n3\n",
                    {},
                    1,
                    "Invalid number of statistically dependent random variables\n    on 2.row "
                    "data file !\n\n\t( count < 2 )\n"},
        FailureCase{"write error",
                    "A B\n1 2\n3 4\n",
                    {"--dis2d", "@/no/such/x.dis"},
                    1,
                    "Write error ! File x.dis ( the folder @/no/such does not exist )\n"},
        FailureCase{"a later write error leaves no earlier file",
                    "A B\n1 2\n3 4\n",
                    {"--dis1", "@/a.dis", "--dis2", "@/b.dis", "--sweep", "@/no/such/s.csv"},
                    1,
                    "Write error ! File s.csv ( the folder @/no/such does not exist )\n"},
        FailureCase{"a directory as the target",
                    "A B\n1 2\n3 4\n",
                    {"--dis1", "@/a.dis", "--dis2d", "@"},
                    1,
                    "Write error ! File "},
        FailureCase{"sweep write error",
                    "A B\n1 2\n3 4\n",
                    {"--sweep", "@/no/such/s.csv"},
                    1,
                    "Write error ! File s.csv ( the folder @/no/such does not exist )\n"},
        FailureCase{"dependence write error",
                    "A B\n1 2\n3 4\n",
                    {"--dependence", "@/no/such/d.csv"},
                    1,
                    "Write error ! File d.csv ( the folder @/no/such does not exist )\n"},
        FailureCase{"bins write error",
                    "A B\n1 2\n3 4\n",
                    {"--bins", "@/no/such/b.csv"},
                    1,
                    "Write error ! File b.csv ( the folder @/no/such does not exist )\n"},
        FailureCase{"advice write error after the others",
                    "A B\n1 2\n3 4\n",
                    {"--bins", "@/b.csv", "--advice", "@/no/such/a.csv"},
                    1,
                    "Write error ! File a.csv ( the folder @/no/such does not exist )\n"},
        FailureCase{"unknown option", "A B\n1 2\n", {"--bogus"}, 2, "varnix-batch: "},
        FailureCase{"bad language", "A B\n1 2\n", {"--lang", "de"}, 2, "varnix-batch: "},
        FailureCase{"two files", "A B\n1 2\n", {"other.txt"}, 2, "varnix-batch: "}));

TEST(Batch, AFifoTargetIsRefusedAndStaysAFifo) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("target");
  // A FIFO readable and writable only by its owner.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const char* option : {"--dis1", "--dis2d", "--sweep"}) {
    // --dis2 comes before the FIFO option, so its file would already be written unless every
    // target is checked first.
    const BatchRun run = batch({kSmall, "-n", "4", "--dis2", dir.filePath("b.dis"), option, fifo});
    EXPECT_EQ(run.exitCode, 1) << option;
    // The file is named by its last path component.
    EXPECT_EQ(run.err, "Write error ! File target ( it is not a regular file )\n") << option;
    EXPECT_EQ(run.out, "") << option;
    struct stat status {};
    // The FIFO must still be there and not be replaced by a regular file.
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << option;
    EXPECT_FALSE(QFile::exists(dir.filePath("b.dis"))) << "nothing is written when one fails";
  }
}

// Outputs that would replace the input or one another are refused before
// anything is read or written, whatever way the same file is named.
TEST(Batch, AnOutputThatIsTheInputOrNamedTwiceIsRefused) {
  QTemporaryDir dir;
  // raw.txt is a copy of the small golden file, so it is valid input; old.dis is an existing
  // output holding "old".
  const QByteArray raw = fileBytes(kSmall);
  for (const char* name : {"raw.txt", "old.dis"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name == QByteArray("raw.txt") ? raw : QByteArray("old"));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  // A symbolic link to the input, one to old.dis, and a hard link to the input, which shares its
  // inode under another name.
  ASSERT_TRUE(QFile::link(dir.filePath("raw.txt"), dir.filePath("link.txt")));
  ASSERT_TRUE(QFile::link(dir.filePath("old.dis"), dir.filePath("old_link.dis")));
  ASSERT_EQ(::link(QFile::encodeName(dir.filePath("raw.txt")).constData(),
                   QFile::encodeName(dir.filePath("hard.txt")).constData()),
            0);
  // The folder's entries before any run, to show each refused run creates nothing.
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const struct {
    const char* what;
    QStringList arguments;  // "@": the folder
    QString message;        // after "varnix-batch: "
  } cases[] = {
      {"the input itself",
       {"@/raw.txt", "--dis1", "@/raw.txt"},
       "Option --dis1 would overwrite the input file @/raw.txt"},
      {"another spelling",
       {"@/raw.txt", "-n", "4", "--dis2", "@/sub/../raw.txt"},
       "Option --dis2 would overwrite the input file @/sub/../raw.txt"},
      {"a symbolic link to the input",
       {"@/raw.txt", "--dis2d", "@/link.txt"},
       "Option --dis2d would overwrite the input file @/link.txt"},
      {"the input through a symbolic link",
       {"@/link.txt", "--sweep", "@/raw.txt"},
       "Option --sweep would overwrite the input file @/raw.txt"},
      {"a hard link to the input",
       {"@/raw.txt", "--bins", "@/hard.txt"},
       "Option --bins would overwrite the input file @/hard.txt"},
      {"the choice of N over the input",
       {"@/raw.txt", "--advice", "@/raw.txt"},
       "Option --advice would overwrite the input file @/raw.txt"},
      {"the choice of N and another output",
       {"@/raw.txt", "--dependence", "@/a.csv", "--advice", "@/./a.csv"},
       "Options --dependence and --advice name the same output file @/./a.csv"},
      {"in Czech",
       {"@/raw.txt", "--lang", "cs", "--dependence", "@/raw.txt"},
       QString::fromUtf16(u"Volba --dependence by přepsala vstupní soubor @/raw.txt")},
      {"a new file twice",
       {"@/raw.txt", "--dis1", "@/a.dis", "--dis2", "@/a.dis"},
       "Options --dis1 and --dis2 name the same output file @/a.dis"},
      {"a new file twice, spelt differently",
       {"@/raw.txt", "--dis1", "@/sub/../a.dis", "--bins", "@/./a.dis"},
       "Options --dis1 and --bins name the same output file @/./a.dis"},
      {"a file and a link to it",
       {"@/raw.txt", "--dis2", "@/old.dis", "--sweep", "@/old_link.dis"},
       "Options --dis2 and --sweep name the same output file @/old_link.dis"},
      {"twice in Czech",
       {"@/raw.txt", "--lang", "cs", "--dis2d", "@/a.dis", "--dependence", "@/a.dis"},
       QString::fromUtf16(u"Volby --dis2d a --dependence zadávají tentýž výstupní soubor @/a.dis")},
  };
  for (const auto& c : cases) {
    QStringList arguments;
    for (QString a : c.arguments) arguments << a.replace("@", dir.path());
    const BatchRun run = batch(arguments);
    EXPECT_EQ(run.exitCode, 2) << c.what;
    // Each message is followed by the usage text.
    EXPECT_TRUE(run.err.startsWith("varnix-batch: " + QString(c.message).replace("@", dir.path()) +
                                   "\nusage: varnix-batch"))
        << c.what << ": " << run.err.toStdString();
    EXPECT_EQ(run.out, "") << c.what;
    // Neither the input nor the existing output is touched.
    EXPECT_EQ(fileBytes(dir.filePath("raw.txt")), raw) << c.what;
    EXPECT_EQ(fileBytes(dir.filePath("old.dis")), "old") << c.what;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before)
        << c.what << ": nothing is written";
  }
  // Standard output may take several tables, as before.
  const BatchRun both = batch({dir.filePath("raw.txt"), "-n", "4", "--bins", "-", "--sweep", "-"});
  EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
  EXPECT_TRUE(both.out.startsWith("N,pearson,") && both.out.contains("\nrule,"));
}

// varnix-batch reads what the window refuses: process substitution, a FIFO
// and a device (which then fails as soon as its first line is too long).
TEST(Batch, ReadsPipesAndDevices) {
  QTemporaryDir dir;
  // The output of reading the file directly, which the pipe and FIFO cases must repeat.
  const QString direct = batch({kSmall, "-n", "4"}).out;
  ASSERT_FALSE(direct.isEmpty());
  const struct {
    const char* what;
    const char* script;  // $1: varnix-batch, $2: the raw file, $3: a folder
    int exitCode;
    QString out, err;
  } cases[] = {
      {"process substitution", "\"$1\" <(cat \"$2\") -n 4", 0, direct, ""},
      {"a FIFO", "mkfifo \"$3/f\" && { cat \"$2\" > \"$3/f\" & } && \"$1\" \"$3/f\" -n 4", 0,
       direct, ""},
      {"an endless device", "\"$1\" /dev/zero", 1, "",
       "Line too long (at most 4096 characters)\n    on 1.row data file !\n\n\t(" +
           QString("<U+0000>").repeated(40) + QString::fromUtf16(u"…)\n")},
  };
  for (const auto& c : cases) {
    QProcess process;
    // With bash -c, "bash" becomes $0, so the batch, the raw file and the folder are $1, $2 and
    // $3.
    process.start("bash", {"-c", c.script, "bash", VARNIX_BATCH, kSmall, dir.path()});
    ASSERT_TRUE(process.waitForFinished(120000)) << c.what;
    EXPECT_EQ(process.exitCode(), c.exitCode) << c.what;
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), c.out) << c.what;
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), c.err) << c.what;
  }
}

// Writes to /dev/full fail as if the device were full; a closed standard output fails at its first
// write.
TEST(Batch, AFailedStandardOutputIsAFailure) {
  const struct {
    const char* what;
    QStringList arguments;
    StandardOutput output;
  } cases[] = {
      {"correlation to a full device", {kSmall, "--correlation"}, {"/dev/full", false}},
      {"summary to a full device", {kSmall}, {"/dev/full", false}},
      {"sweep to a closed output", {kSmall, "--sweep", "-"}, {"", true}},
      {"summary to a closed output", {kSmall}, {"", true}},
      {"help to a full device", {"--help"}, {"/dev/full", false}},
  };
  for (const auto& c : cases) {
    const BatchRun run = batch(c.arguments, c.output);
    EXPECT_EQ(run.exitCode, 1) << c.what;
    // Standard output is named "-" in the write error.
    EXPECT_EQ(run.err, "Write error ! File - ( standard output )\n") << c.what;
  }
  // A closed standard output is never taken by a file the run writes.
  QTemporaryDir dir;
  // With standard output closed, the batch must not open a.dis on that descriptor. a.dis is then
  // exactly the golden file, while the summary has nowhere to go and the run fails.
  const BatchRun run = batch({kSmall, "-n", "4", "--dis1", dir.filePath("a.dis")}, {"", true});
  EXPECT_EQ(run.exitCode, 1);
  QFile written(dir.filePath("a.dis"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), fileBytes(VARNIX_GOLDEN_DIR "/small_1d_q1.dis"));
}

TEST(Batch, NoFileAtAllIsAUsageError) {
  // No arguments at all.
  const BatchRun run = batch({});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("usage: varnix-batch"));
}

TEST(Batch, HelpAndVersion) {
  const BatchRun help = batch({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("usage: varnix-batch"));
  const BatchRun version = batch({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The version text is the one the build passes as VARNIX_TEST_VERSION.
  EXPECT_EQ(version.out, QStringLiteral("varnix-batch " VARNIX_TEST_VERSION "\n"));
}

}  // namespace

int main(int argc, char* argv[]) {
  // The locale is taken from the environment before Qt starts; if that fails, no test runs and the
  // program exits with status 1.
  if (!testsupport::takeEnvironmentLocale()) return 1;
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
