// varnix-batch reading tables: --columns and the options around it give the
// same outputs as the equivalent raw data file.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "cli/batch_run.h"

namespace {

using namespace clitest;

// A logger's export: semicolons, decimal commas, a header with units, a
// further column, a gap, a text and a date.
const QByteArray kLoggerCsv =
    "Load kN;Deflection;Note\r\n"
    "1,5;0,25;a\r\n"
    "2,25;0,5;\r\n"
    ";0,75;gap\r\n"
    "3,5;n/a;text\r\n"
    "4;2024-03-05;date\r\n"
    "5,125;1,5;b\r\n";
// These are the three rows of kLoggerCsv whose two chosen cells are both numbers, written with
// decimal points and separated by spaces. The space in "Load kN" becomes an underscore, as the
// expected "quantity1: Load_kN" shows.
const QByteArray kEquivalentRaw = "Load_kN Deflection\r\n1.5 0.25\r\n2.25 0.5\r\n5.125 1.5\r\n";

TEST(BatchTables, AnImportGivesWhatTheEquivalentRawDataFileGives) {
  QTemporaryDir dir;
  // The returned path of the written file is what batch() receives.
  const QString csv = put(dir, "logger.csv", kLoggerCsv);
  const QString raw = put(dir, "same.txt", kEquivalentRaw);
  // The import run also writes the pairs it kept to saved.txt, which is read back further down.
  const BatchRun imported =
      batch({"--columns", "Load kN,Deflection", csv, "-n", "4", "--dis2d", dir.filePath("a.dis"),
             "--dis1", dir.filePath("a1.dis"), "--save-raw", dir.filePath("saved.txt")});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  const BatchRun direct =
      batch({raw, "-n", "4", "--dis2d", dir.filePath("b.dis"), "--dis1", dir.filePath("b1.dis")});
  ASSERT_EQ(direct.exitCode, 0);
  // Both runs use -n 4, so the .dis files must match byte for byte. Any difference in the parsed
  // values or in their order shows up here.
  EXPECT_EQ(fileBytes(dir.filePath("a.dis")), fileBytes(dir.filePath("b.dis")));
  EXPECT_EQ(fileBytes(dir.filePath("a1.dis")), fileBytes(dir.filePath("b1.dis")));
  // There are six source rows, the data lines after the header. Three are kept and three are
  // skipped.
  EXPECT_TRUE(
      imported.out.startsWith("quantity1: Load_kN\nquantity2: Deflection\npairs: 3\n"
                              "source_rows: 6\nskipped_rows: 3\n"))
      << imported.out.toStdString();
  // Row numbers count the header as row 1. Row 4 is ";0,75;gap" with an empty Load cell, row 5 has
  // "n/a", and row 6 has "2024-03-05" in the Deflection column.
  EXPECT_EQ(imported.err,
            "skipped_rows: 3\nrow 4: empty cell\nrow 5: not a number\nrow 6: a date or time\n");
  // The saved raw data file reads back to the same pairs; columns by number too.
  const BatchRun saved =
      batch({dir.filePath("saved.txt"), "-n", "4", "--dis2d", dir.filePath("c.dis")});
  ASSERT_EQ(saved.exitCode, 0);
  EXPECT_EQ(fileBytes(dir.filePath("c.dis")), fileBytes(dir.filePath("b.dis")));
  // Columns are numbered from 1; 0 is a usage error in the next test. Here the delimiter, decimal
  // mark and header are given explicitly instead of being detected.
  const BatchRun byNumber =
      batch({"--columns", "1,2", "--delimiter", "semicolon", "--decimal", "comma", "--header",
             "yes", csv, "-n", "4", "--dis2d", dir.filePath("d.dis")});
  ASSERT_EQ(byNumber.exitCode, 0) << byNumber.err.toStdString();
  EXPECT_EQ(fileBytes(dir.filePath("d.dis")), fileBytes(dir.filePath("b.dis")));
}

// Files written by real programs: the same ".dis" bytes as the equivalent raw
// data file, for every kind of table the tool reads.
TEST(BatchTables, FilesOfRealProgramsGiveTheBytesOfTheirRawDataFiles) {
  const QString fixtures = QStringLiteral(VARNIX_IMPORT_FIXTURES);
  // columns is a QString so that the header names with Czech letters can come from a UTF-16
  // literal. The other two fields are plain file names under the fixtures folder.
  const struct {
    const char* file;
    QString columns;
    const char* raw;
  } cases[] = {
      {"openpyxl.xlsx", "Load kN,Deflection", "workbook_openpyxl_raw.txt"},
      {"libreoffice.xlsx", "Load kN,Deflection", "workbook_libreoffice_raw.txt"},
      {"libreoffice.ods", "Load kN,Deflection", "workbook_libreoffice_raw.txt"},
      {"table_libreoffice.tsv", "Load kN,Deflection", "workbook_libreoffice_raw.txt"},
      {"semicolon_decimal_comma.csv", QString::fromUtf16(u"Zatížení (kN),Průhyb (mm)"),
       "semicolon_decimal_comma_raw.txt"},
      {"quoted_units.csv", "1,2", "quoted_units_raw.txt"},
      {"clipboard_libreoffice.txt", "1,2", "clipboard_libreoffice_raw.txt"},
  };
  QTemporaryDir dir;
  // Each file is checked at N = 4 and at N = 10. The same output names are overwritten on every
  // pass, so each comparison sees only that pass's files.
  for (const auto& c : cases) {
    for (const char* N : {"4", "10"}) {
      const BatchRun imported =
          batch({"--columns", c.columns, fixtures + "/" + c.file, "-n", N, "--dis2d",
                 dir.filePath("table.dis"), "--dis1", dir.filePath("table1.dis")});
      // ASSERT ends the whole test at the first file that fails to import, naming that file.
      ASSERT_EQ(imported.exitCode, 0) << c.file << ": " << imported.err.toStdString();
      const BatchRun raw = batch({fixtures + "/" + c.raw, "-n", N, "--dis2d",
                                  dir.filePath("raw.dis"), "--dis1", dir.filePath("raw1.dis")});
      ASSERT_EQ(raw.exitCode, 0) << c.raw;
      EXPECT_EQ(fileBytes(dir.filePath("table.dis")), fileBytes(dir.filePath("raw.dis")))
          << c.file << " N = " << N;
      EXPECT_EQ(fileBytes(dir.filePath("table1.dis")), fileBytes(dir.filePath("raw1.dis")))
          << c.file << " N = " << N;
    }
  }
}

TEST(BatchTables, WrongTableOptionsAreUsageErrorsAndTouchNothing) {
  QTemporaryDir dir;
  // This is the only file in dir. Each case below must leave it alone and create nothing beside
  // it.
  const QString csv = put(dir, "t.csv", "x,y\n1,2\n3,4\n");
  const struct {
    const char* why;
    QStringList arguments;
  } cases[] = {
      {"a table option without --columns", {"--head", "5", csv}},
      {"one column", {"--columns", "x", csv}},
      {"three columns", {"--columns", "x,y,z", csv}},
      {"no such column", {"--columns", "x,q", csv}},
      {"column number 0", {"--columns", "0,1", csv}},
      {"head and sample", {"--columns", "x,y", "--head", "5", "--sample", "5", csv}},
      {"head of 0", {"--columns", "x,y", "--head", "0", csv}},
      {"sample over the limit", {"--columns", "x,y", "--sample", "10001", csv}},
      {"seed without sample", {"--columns", "x,y", "--seed", "3", csv}},
      {"unknown delimiter", {"--columns", "x,y", "--delimiter", "pipe", csv}},
      {"unknown decimal", {"--columns", "x,y", "--decimal", "dot", csv}},
      {"the raw file is the input", {"--columns", "x,y", "--save-raw", csv, csv}},
  };
  // Every case must end with exit code 2 and a message prefixed with the program name, before any
  // file is written.
  for (const auto& c : cases) {
    const BatchRun run = batch(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.why << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("varnix-batch: ")) << c.why;
    // One entry means no output file was created, not even the --save-raw target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << c.why;
    EXPECT_EQ(fileBytes(csv), "x,y\n1,2\n3,4\n") << c.why;
  }
}

// More usable rows than the program holds: an error unless the first rows or a
// random sample are asked for; the sample is the same for the same seed.
TEST(BatchTables, MoreThanTenThousandRowsNeedAChoice) {
  QTemporaryDir dir;
  QByteArray text = "a,b\n";
  // (i * 7919) % 1000 spreads the second column over 0 to 999 without sorting it. The first column
  // counts from 0 to 12344.
  for (int i = 0; i < 12345; ++i)
    text += QByteArray::number(i) + ',' + QByteArray::number((i * 7919) % 1000) + '\n';
  const QString csv = put(dir, "big.csv", text);
  // Too many rows is exit code 1, not the usage error 2, and the message names the row count.
  const BatchRun refused = batch({"--columns", "a,b", csv});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains("12345")) << refused.err.toStdString();
  const BatchRun head = batch({"--columns", "a,b", "--head", "10000", csv});
  ASSERT_EQ(head.exitCode, 0) << head.err.toStdString();
  EXPECT_TRUE(head.out.contains("pairs: 10000\nsource_rows: 12345\n")) << head.out.toStdString();
  // --head keeps the first 10000 rows, so the first column's largest value is 9999.
  EXPECT_TRUE(head.out.contains("quantity1_max: 9999\n"));
  // Each call saves the sampled pairs with --save-raw and returns the saved file's bytes for
  // comparison.
  auto sample = [&](const char* seed, const char* name) {
    const BatchRun run = batch({"--columns", "a,b", "--sample", "10000", "--seed", seed, csv,
                                "--save-raw", dir.filePath(name)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return fileBytes(dir.filePath(name));
  };
  const QByteArray seven = sample("7", "s7.txt"), again = sample("7", "s7b.txt");
  const QByteArray eight = sample("8", "s8.txt");
  EXPECT_EQ(seven, again);
  EXPECT_NE(seven, eight);
  // 10001 lines is one more than the 10000 pairs, which fits one header line as in kEquivalentRaw.
  EXPECT_EQ(seven.count('\n'), 10001);
}

}  // namespace
