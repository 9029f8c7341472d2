// Distribution files: exact bytes and safe writing.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include "core_fixture.h"
#include "output/dis_writer.h"
#include "output/spreadsheet.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

// A golden file that cannot be opened yields a placeholder text instead of empty bytes, so the
// comparison fails and shows the cause rather than matching an empty output.
QByteArray golden(const char* name) {
  QFile file(QStringLiteral(VARNIX_GOLDEN_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// Quantity 1 between -12.5 and -0.75, quantity 2 between 0 and 3; N = 4.
std::unique_ptr<DataModel> smallSet() {
  // The extremes come from different pairs (-12.5 and 0 from the first, -0.75 and 3 from the
  // second), so each bound of each quantity is set by a real point; the two names are passed as
  // one blank-separated text.
  return coretest::computed({{-12.5, 0}, {-0.75, 3}, {-6, 1}, {-6.5, 1.5}, {-1, 3}}, 4,
                            "Tlak Teplota");
}

// Whole files are compared byte for byte, so any change of heading, rounding, line end or count
// order shows here; each quantity has its own golden file.
TEST(DistributionFiles, OneDimensionalBytes) {
  auto model = smallSet();
  ASSERT_TRUE(model);
  EXPECT_EQ(disFile1D(*model, 1), golden("small_1d_q1.dis"));
  EXPECT_EQ(disFile1D(*model, 2), golden("small_1d_q2.dis"));
}

// One golden copy covers the two-dimensional file, with both quantities' headings and the whole
// grid of counts.
TEST(DistributionFiles, TwoDimensionalBytes) {
  auto model = smallSet();
  ASSERT_TRUE(model);
  EXPECT_EQ(disFile2D(*model), golden("small_2d.dis"));
}

TEST(DistributionFiles, CountsAddUpAndEveryCellIsWritten) {
  std::vector<std::pair<double, double>> pairs;
  // k % 37 spreads quantity 1 over 0..36 and (k * 7) % 101 spreads quantity 2 over 0..100; with
  // 150 classes per quantity the grid has 150 × 150 = 22500 cells, and each needs its own count
  // line.
  for (int k = 0; k < 500; ++k) pairs.emplace_back(k % 37, (k * 7) % 101);
  auto model = coretest::computed(pairs, 150);
  ASSERT_TRUE(model);
  // Splitting at '\n' leaves the '\r' of each CR LF on its line, which is why the heading lines
  // are expected with a trailing "\r" and counts are trimmed before parsing; the last CR LF leaves
  // one empty element, hence the + 1.
  const QList<QByteArray> lines = disFile2D(*model).split('\n');
  // 14 heading lines, 22500 counts, and nothing after the last CR LF.
  ASSERT_EQ(lines.size(), 14 + 22500 + 1);
  EXPECT_EQ(lines[10], "Bins=22500\r");
  EXPECT_EQ(lines[11], "Total=500\r");
  long long sum = 0;
  // The count lines must add up to the 500 pairs, so no pair is dropped or counted twice across
  // the cells.
  for (int i = 14; i < 14 + 22500; ++i) sum += lines[i].trimmed().toLongLong();
  EXPECT_EQ(sum, 500);
  EXPECT_TRUE(lines.back().isEmpty());
}

// A bound always shows a point and five decimals, rounded at the fifth (12.345678 gives 12.34568),
// and a negative one starts straight with its minus sign.
TEST(DistributionFiles, BoundsKeepAPointAndNoBlank) {
  EXPECT_EQ(disBound(0.5), "0.50000");
  EXPECT_EQ(disBound(-3.25), "-3.25000");
  EXPECT_EQ(disBound(12.345678), "12.34568");
  EXPECT_EQ(disBound(0), "0.00000");
}

// Five decimals wherever they keep a bound within a thousandth of a class;
// where they would not (tiny values, which they round to 0.00000), both
// bounds of that quantity in the general form, which reads back closely.
TEST(DistributionFiles, BoundsOfTinyValuesKeepTheirSupport) {
  // One quantity's range: its smallest and largest value, its number of classes, and the texts
  // expected for the two bounds.
  struct Case {
    const char* name;
    double min, max;
    int classes;
    const char *minText, *maxText;
  };
  // Traces: 0.123456 to 5.5 in 150 classes gives classes about 0.0358 wide, a thousandth of that
  // is about 3.6e-5, and rounding to 0.12346 moves the bound only 4e-6, so five decimals stay;
  // 0.000123456 to 0.000987654 gives classes about 5.8e-6 wide, a thousandth about 5.8e-9, while
  // 0.00012 would move the bound 3.5e-6, so both bounds take the general form. Equal values give
  // zero width, so only an exact text such as 0.50000 keeps five decimals.
  const Case cases[] = {
      {"ordinary", -12.5, 3.25, 10, "-12.50000", "3.25000"},
      {"rounded within a thousandth", 0.123456, 5.5, 150, "0.12346", "5.50000"},
      {"equal values", 0.5, 0.5, 4, "0.50000", "0.50000"},
      {"tiny", 3.6e-6, 9.1e-6, 10, "3.6E-6", "9.1E-6"},
      {"tiny and negative", -2.5e-7, 1e-7, 32, "-2.5E-7", "1E-7"},
      {"exact in five decimals", 0.00012, 0.00097, 150, "0.00012", "0.00097"},
      {"a ten-thousandth", 0.000123456, 0.000987654, 150, "0.000123456", "0.000987654"},
      {"equal tiny values", 4e-9, 4e-9, 4, "4E-9", "4E-9"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE tags every failure inside the loop with the case name.
    SCOPED_TRACE(c.name);
    const DisBounds bounds = disBounds(c.min, c.max, c.classes);
    EXPECT_EQ(bounds.min, c.minText);
    EXPECT_EQ(bounds.max, c.maxText);
  }
}

// A file of tiny values, as the window and varnix-batch write it.
TEST(DistributionFiles, TinyValuesWriteTheirBoundsWithAnExponent) {
  // Quantity 1 is tiny while quantity 2 runs from 1 to 3, so the file shows the form is chosen per
  // quantity.
  auto model = coretest::computed({{3.6e-6, 1}, {9.1e-6, 2}, {5e-6, 3}, {7e-6, 1.5}}, 4);
  ASSERT_TRUE(model);
  const QByteArray twoD = disFile2D(*model), oneD = disFile1D(*model, 1);
  // The four bounds must be consecutive CR LF lines; on failure the first 200 bytes of the file
  // are printed.
  EXPECT_TRUE(twoD.contains("Min1=3.6E-6\r\nMax1=9.1E-6\r\nMin2=1.00000\r\nMax2=3.00000\r\n"))
      << twoD.left(200).constData();
  EXPECT_TRUE(oneD.contains("Min=3.6E-6\r\nMax=9.1E-6\r\n")) << oneD.left(200).constData();
}

TEST(DistributionFiles, WriteReplacesOnlyWhenComplete) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Histogram1D.dis");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old contents");
  old.close();
  // writeDisFile returns an empty result on success, so EXPECT_FALSE asserts the write worked and
  // the old contents were fully replaced.
  EXPECT_FALSE(writeDisFile(path, "new contents\r\n"));
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "new contents\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}

TEST(DistributionFiles, WriteErrorNamesTheFile) {
  // NastavCestinu(false) selects the English texts that the expected strings are written in; with
  // true the same failures read in Czech, as further below.
  NastavCestinu(false);
  QTemporaryDir dir;
  const QString path = dir.filePath("no/such/folder/Histogram2D.dis");
  // None of the three folders exists; the message names the whole missing folder path in native
  // separators, not only its first missing part.
  const auto failure = writeDisFile(path, "x");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->text(), "Write error ! File Histogram2D.dis ( the folder " +
                                 QDir::toNativeSeparators(dir.filePath("no/such/folder")) +
                                 " does not exist )");
  // A failed write leaves nothing at the target path.
  EXPECT_FALSE(QFile::exists(path));
}

// An unreadable file gives a placeholder text, so a comparison fails visibly instead of matching
// empty bytes.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(DistributionFiles, WhatIsNotARegularFileIsNeverReplaced) {
  NastavCestinu(false);
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo.dis");
  // mkfifo makes a named pipe; with the directory below, both targets exist but are not regular
  // files.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath("folder.dis");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dis"));
  for (const QString& target : {fifo, folder}) {
    const auto failure = writeDisFile(target, "x\r\n");
    ASSERT_TRUE(failure) << target.toStdString();
    EXPECT_EQ(failure->text(), "Write error ! File " + QFileInfo(target).fileName() +
                                   " ( it is not a regular file )");
  }
  // The pipe and the directory survive as they were: neither was replaced by a regular file.
  EXPECT_FALSE(QFileInfo(fifo).isFile());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);  // no temporary file left
  NastavCestinu(true);
  EXPECT_TRUE(
      writeDisFile(fifo, "x")->text().endsWith(QString::fromUtf16(u"( není to obyčejný soubor )")));
  NastavCestinu(false);

  // A device node is refused by the same check, before anything is written
  // (asked only: writing would try to replace the system's /dev/null as root).
  EXPECT_FALSE(replaceableTarget("/dev/null"));
  const QString linkToDevice = dir.filePath("null.dis");
  // The link is followed, so a symbolic link to a device is refused like the device itself.
  ASSERT_TRUE(QFile::link("/dev/null", linkToDevice));
  EXPECT_FALSE(replaceableTarget(linkToDevice));
  // A path that does not exist yet is a valid target.
  EXPECT_TRUE(replaceableTarget(dir.filePath("new.dis")));

  // A link to a regular file is written through and stays a link.
  const QString real = dir.filePath("real.dis");
  const QString link = dir.filePath("link.dis");
  ASSERT_TRUE(QFile(real).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(real, link));
  EXPECT_TRUE(replaceableTarget(link));
  EXPECT_FALSE(writeDisFile(link, "through\r\n"));
  // The new bytes go into the file the link points to, and the link itself is not replaced by a
  // regular file.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(contents(real), "through\r\n");
}

TEST(DistributionFiles, SeveralFilesAreReplacedOnlyWhenAllCanBeWritten) {
  NastavCestinu(false);
  QTemporaryDir dir;
  // Both good targets start with "old"; in each case the failing target comes last, after them.
  const QString first = dir.filePath("first.dis");
  const QString second = dir.filePath("second.dis");
  for (const QString& path : {first, second}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  const QString fifo = dir.filePath("fifo.csv");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    const char* why;
    QString failing;
    QString message;
  } cases[] = {
      {"a folder that does not exist", dir.filePath("no/such/last.dis"),
       "Write error ! File last.dis ( the folder " +
           QDir::toNativeSeparators(dir.filePath("no/such")) + " does not exist )"},
      {"a FIFO", fifo, "Write error ! File fifo.csv ( it is not a regular file )"},
  };
  for (const auto& c : cases) {
    // Although the first two targets could be written, neither changes when the third fails, and
    // the message names the third file.
    const auto failure = writeFiles({{first, "new 1"}, {second, "new 2"}, {c.failing, "new 3"}});
    ASSERT_TRUE(failure) << c.why;
    EXPECT_EQ(failure->text(), c.message) << c.why;
    EXPECT_EQ(contents(first), "old") << c.why;
    EXPECT_EQ(contents(second), "old") << c.why;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << c.why;  // no temporary file
  }
  // With only the two good targets the whole set succeeds and both files change.
  EXPECT_FALSE(writeFiles({{first, "new 1"}, {second, "new 2"}}));
  EXPECT_EQ(contents(first), "new 1");
  EXPECT_EQ(contents(second), "new 2");
}

// A table cell goes into the workbook as a number only in the tables' own
// shapes (digits on both sides of a point, ASCII digits) and only when a double
// holds it; its format shows the same digits.
TEST(WorkbookCells, NumbersAndTheirFormats) {
  struct Case {
    const char* text;
    bool isNumber;
    double number;
    const char* format;
  };
  // The format copies the digits: "-2.50" keeps two decimals as "0.00", "+12" gives "0", "1.5e-3"
  // gives "0.0E+00". "0e999999" is taken as 0 because a zero mantissa stays zero whatever the
  // exponent, whereas "1e-400" and "1e400" are refused as they fall outside a double; the
  // subnormal "1e-310" is kept. Blanks around a number are allowed, not between its parts.
  const Case cases[] = {
      {" -2.50 ", true, -2.5, "0.00"},
      {"+12", true, 12, "0"},
      {"1.5e-3", true, 0.0015, "0.0E+00"},
      {"0e999999", true, 0, "0E+00"},
      {"1e-310", true, 1e-310, "0E+00"},
      {"0.000", true, 0, "0.000"},
      {".5", false, 0, ""},
      {"5.", false, 0, ""},
      {"-.5", false, 0, ""},
      {"1e", false, 0, ""},
      {"1e+", false, 0, ""},
      {"e5", false, 0, ""},
      {"1.2.3", false, 0, ""},
      {"1 2", false, 0, ""},
      {"1e400", false, 0, ""},
      {"-1e400", false, 0, ""},
      {"1e-400", false, 0, ""},
      {"\xd9\xa3", false, 0, ""},  // Arabic-Indic 3
      {"", false, 0, ""},
      {"INF", false, 0, ""},
  };
  for (const Case& c : cases) {
    const CellValue value = cellValueOf(QString::fromUtf8(c.text));
    EXPECT_EQ(value.isNumber, c.isNumber) << c.text;
    // The original text, surrounding blanks included, is kept whether or not the cell became a
    // number.
    EXPECT_EQ(value.text, QString::fromUtf8(c.text)) << c.text;
    if (!c.isNumber) continue;
    EXPECT_DOUBLE_EQ(value.number, c.number) << c.text;
    EXPECT_EQ(value.format, c.format) << c.text;
  }
}

}  // namespace
