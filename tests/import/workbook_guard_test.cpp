// Workbooks that must not be read: not a workbook, damaged, encrypted, a zip
// bomb, a sheet too large; each refused with its own message. And the
// progress callback that stops a sheet.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "import/workbook.h"
#include "import/zip_writer.h"

namespace {

using namespace varnix;
using testsupport::odsParts;
using testsupport::writeZip;
using testsupport::xlsxParts;
using testsupport::ZipEntry;

QString fixture(const char* name) {
  return QStringLiteral(VARNIX_IMPORT_FIXTURES "/") + QLatin1String(name);
}

QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// The failure of opening the file, or of reading its first sheet when it opens.
std::optional<CoreFailure> failureOf(const QString& path, const WorkbookLimits& limits = {}) {
  WorkbookResult opened = openWorkbook(path, limits);
  EXPECT_NE(opened.workbook == nullptr, !opened.failure.has_value());
  if (!opened.workbook) return opened.failure;
  Workbook::SheetResult sheet = opened.workbook->sheet(0);
  EXPECT_NE(sheet.table == nullptr, !sheet.failure.has_value());
  return sheet.failure;
}

void expectFailure(const std::optional<CoreFailure>& failure, int message, const QString& path,
                   const char* what) {
  ASSERT_TRUE(failure) << what;
  EXPECT_EQ(failure->message, message) << what << ": " << failure->text().toStdString();
  EXPECT_TRUE(failure->text().contains(path)) << what << ": " << failure->text().toStdString();
}

// A sheet of `rows` rows of three numbers.
QByteArray numberRows(int rows) {
  QByteArray xml;
  for (int r = 1; r <= rows; ++r)
    xml += "<row r=\"" + QByteArray::number(r) + "\"><c><v>" + QByteArray::number(r) +
           "</v></c><c><v>0.5</v></c>"
           "<c><v>-1</v></c></row>";
  return xml;
}

// Sets the unpacked size that the zip states for every entry (local headers
// and central directory) to `size`: a zip that lies about its parts.
QByteArray withStatedSize(QByteArray zip, quint32 size) {
  const auto put = [&](qsizetype at) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  };
  for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
    put(at + 22);
  for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
    put(at + 24);
  return zip;
}

// Text, empty and truncated files should all give the same damaged message. Only the compound file
// should get a message of its own.
TEST(WorkbookGuards, NotAWorkbookOrDamaged) {
  QTemporaryDir dir;
  // The fixture supplies a valid workbook. Its first half and its copy cut ten bytes short stand
  // for damaged files.
  const QByteArray good = contentOf(fixture("openpyxl.xlsx"));
  ASSERT_FALSE(good.isEmpty());
  struct Case {
    const char* name;
    QByteArray bytes;
    int message;
  };
  // Eight header bytes followed by 4096 zero bytes. The test expects this to be recognised as a
  // compound file rather than as a damaged zip.
  QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  compound += QByteArray(4096, '\0');
  QByteArray brokenXml = contentOf(fixture("openpyxl.xlsx"));
  const Case cases[] = {
      {"text.xlsx", "Load kN;Deflection\n1;2\n", msg::kWorkbookDamaged},
      {"empty.ods", "", msg::kWorkbookDamaged},
      {"truncated.xlsx", good.left(good.size() / 2), msg::kWorkbookDamaged},
      {"cut_end.xlsx", good.left(good.size() - 10), msg::kWorkbookDamaged},
      // An encrypted .xlsx is a compound file, as is an old .xls.
      {"encrypted.xlsx", compound, msg::kWorkbookEncryptedOrOld},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(c.name);
    writeFile(path, c.bytes);
    expectFailure(failureOf(path), c.message, path, c.name);
  }
  // Reads the file written in the loop a second time to check the wording, which tells the user
  // the file may be encrypted or not a workbook of either supported kind.
  const std::optional<CoreFailure> compoundFailure = failureOf(dir.filePath("encrypted.xlsx"));
  ASSERT_TRUE(compoundFailure);
  EXPECT_TRUE(compoundFailure->text().contains("encrypted or not an .xlsx/.ods workbook"));

  // Each of these is a readable zip that is not a usable workbook: it has no workbook parts, or
  // the mimetype of an ODF text document, or XML cut off inside a row or a table.
  const std::vector<std::pair<const char*, std::vector<ZipEntry>>> zips = {
      {"notes.xlsx", {{"notes.txt", "just text"}}},
      {"text.ods",
       {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}}},
      {"badxml.xlsx", xlsxParts("<row><c><v>1</v></c></row><row>")},
      {"badxml.ods", odsParts("<table:table table:name=\"A\"><table:table-row></table:table>")},
  };
  for (const auto& [name, entries] : zips) {
    const QString path = dir.filePath(name);
    ASSERT_TRUE(writeZip(path, entries));
    expectFailure(failureOf(path), msg::kWorkbookDamaged, path, name);
  }

  // An ODS whose content has no table has no sheet to read. That is reported as its own failure
  // rather than as damage.
  const QString noSheet = dir.filePath("nosheet.ods");
  ASSERT_TRUE(writeZip(noSheet, odsParts("")));
  expectFailure(failureOf(noSheet), msg::kWorkbookNoSheet, noSheet, "nosheet.ods");
  expectFailure(failureOf(dir.filePath("missing.xlsx")), msg::kFileMissing,
                dir.filePath("missing.xlsx"), "missing");
  // A directory exists but cannot be read as a file, so it is refused as unreadable, not as
  // missing.
  expectFailure(failureOf(dir.path()), msg::kWorkbookUnreadable, dir.path(), "folder");
}

TEST(WorkbookGuards, EncryptedWorkbooks) {
  QTemporaryDir dir;
  const QString ods = dir.filePath("encrypted.ods");
  // The table in the content is plain. Only the encryption-data element in the manifest marks this
  // file as encrypted.
  ASSERT_TRUE(
      writeZip(ods, odsParts("<table:table table:name=\"A\"/>",
                             "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\">"
                             "<manifest:algorithm manifest:algorithm-name=\"Blowfish CFB\"/>"
                             "</manifest:encryption-data>")));
  expectFailure(failureOf(ods), msg::kWorkbookEncrypted, ods, "encrypted.ods");

  auto parts = xlsxParts("<row><c><v>1</v></c></row>");
  // Asks the zip writer to encrypt the last of the xlsx parts.
  parts.back().encrypted = true;
  const QString xlsx = dir.filePath("aes.xlsx");
  // When the zip library cannot write encrypted entries, the rest of the test is skipped rather
  // than failed.
  if (!writeZip(xlsx, parts)) GTEST_SKIP() << "libzip cannot write encrypted entries here";
  expectFailure(failureOf(xlsx), msg::kWorkbookEncrypted, xlsx, "aes.xlsx");
}

// A part of 600 MB of zeros packed into a small zip: refused by the size the
// zip states, and by counting when the zip understates it.
TEST(WorkbookGuards, ZipBombs) {
  // A part of 600 MB of zeros must be refused whether the zip states its size truthfully or
  // understates it.
  QTemporaryDir dir;
  const QString zeros = dir.filePath("zeros");
  {
    QFile f(zeros);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(600) << 20));  // sparse: no disk space taken
  }
  auto parts = xlsxParts("");
  // Replaces the sheet part with an entry whose bytes come from the sparse file: 600 << 20 bytes,
  // all zeros.
  parts[4] = {"xl/worksheets/sheet1.xml", {}, zeros};
  const QString bomb = dir.filePath("bomb.xlsx");
  ASSERT_TRUE(writeZip(bomb, parts));
  // Zeros pack so tightly that the zip stays under 2 MiB while holding a 600 MiB part.
  EXPECT_LT(QFileInfo(bomb).size(), qint64(2) << 20);
  expectFailure(failureOf(bomb), msg::kWorkbookPartTooLarge, bomb, "bomb.xlsx");
  // The message is expected to quote 512, a figure below the part's 600.
  EXPECT_TRUE(failureOf(bomb)->text().contains("512"));

  // The same guard on a part read at opening, and on one that states a small size.
  WorkbookLimits limits;
  // A 100,000-byte limit is below the 200,000-character shared string. That string is read when
  // the workbook opens, not when the sheet is read.
  limits.maxUnpackedBytes = 100'000;
  const QString shared = dir.filePath("shared.xlsx");
  ASSERT_TRUE(writeZip(shared, xlsxParts("<row><c t=\"s\"><v>0</v></c></row>",
                                         "<si><t>" + QByteArray(200'000, 'x') + "</t></si>")));
  expectFailure(failureOf(shared, limits), msg::kWorkbookPartTooLarge, shared, "shared strings");
  // With the default limits the same file opens and its sheet reads, so the refusal above comes
  // from the lowered limit alone.
  EXPECT_FALSE(failureOf(shared)) << "within the usual limit";

  const QString honest = dir.filePath("honest.xlsx");
  // 5000 rows of about 71 bytes each give a sheet part of some 350 kB, well above the 100,000-byte
  // limit.
  ASSERT_TRUE(writeZip(honest, xlsxParts(numberRows(5000))));
  const QString lying = dir.filePath("lying.xlsx");
  // The copy states 1000 bytes for every part. Only counting the bytes actually unpacked can catch
  // its sheet.
  writeFile(lying, withStatedSize(contentOf(honest), 1000));
  const std::optional<CoreFailure> failure = failureOf(lying, limits);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, msg::kWorkbookPartTooLarge) << failure->text().toStdString();
}

TEST(WorkbookGuards, SheetsTooLarge) {
  QTemporaryDir dir;
  WorkbookLimits limits;
  // 400 rows of three numbers make 1200 cells. That is refused at a limit of 1000 and accepted at
  // 1200, so a sheet of exactly the limit passes.
  limits.maxSheetCells = 1000;
  const QString xlsx = dir.filePath("many.xlsx");
  ASSERT_TRUE(writeZip(xlsx, xlsxParts(numberRows(400))));
  expectFailure(failureOf(xlsx, limits), msg::kWorkbookSheetTooLarge, xlsx, "many.xlsx");
  EXPECT_TRUE(failureOf(xlsx, limits)->text().contains("Data"));
  limits.maxSheetCells = 1200;
  EXPECT_FALSE(failureOf(xlsx, limits));

  // A row repeated a billion times is refused before it is expanded; empty
  // repeated rows and cells cost nothing, wherever they are.
  const QString ods = dir.filePath("repeated.ods");
  // A billion rows with one value each make a billion cells, above the default cell limit. The
  // test expects the refusal to come before the rows are expanded.
  ASSERT_TRUE(
      writeZip(ods, odsParts("<table:table table:name=\"Huge\"><table:table-row "
                             "table:number-rows-repeated=\"1000000000\"><table:table-cell "
                             "office:value-type=\"float\" office:value=\"1\"/></table:table-row>"
                             "</table:table>")));
  expectFailure(failureOf(ods), msg::kWorkbookSheetTooLarge, ods, "repeated.ods");
  const QString sparse = dir.filePath("sparse.ods");
  // Layout: 1,000,000 empty rows, then one row of 16,000 empty cells and the number 2, then
  // 1,048,576 more empty rows. Only the middle row adds content, so the table is 1,000,001 rows by
  // 16,001 columns, with the value at zero-based row 1,000,000, column 16,000.
  ASSERT_TRUE(writeZip(
      sparse,
      odsParts("<table:table table:name=\"Sparse\"><table:table-row "
               "table:number-rows-repeated=\"1000000\"><table:table-cell "
               "table:number-columns-repeated=\"16384\"/></table:table-row>"
               "<table:table-row><table:table-cell table:number-columns-repeated=\"16000\"/>"
               "<table:table-cell office:value-type=\"float\" office:value=\"2\"/>"
               "</table:table-row><table:table-row table:number-rows-repeated="
               "\"1048576\"><table:table-cell table:number-columns-repeated=\"16384\"/>"
               "</table:table-row></table:table>")));
  WorkbookResult opened = openWorkbook(sparse);
  ASSERT_TRUE(opened.workbook);
  const Workbook::SheetResult sheet = opened.workbook->sheet(0);
  ASSERT_TRUE(sheet.table);
  EXPECT_EQ(sheet.table->rowCount(), 1'000'001);
  EXPECT_EQ(sheet.table->columnCount(), 16'001);
  double number = 0;
  EXPECT_EQ(sheet.table->kindOf(1'000'000, 16'000, number), CellKind::Number);
  EXPECT_EQ(number, 2);
  // The row above the value holds only empty repeated cells, so reading it must give Empty.
  EXPECT_EQ(sheet.table->kindOf(999'999, 16'000, number), CellKind::Empty);
}

TEST(WorkbookGuards, ProgressAndCancelAndSheetNumbers) {
  QTemporaryDir dir;
  const QString path = dir.filePath("long.xlsx");
  // 20000 rows give the reader enough work to report progress at least five times.
  ASSERT_TRUE(writeZip(path, xlsxParts(numberRows(20000))));
  WorkbookResult opened = openWorkbook(path);
  ASSERT_TRUE(opened.workbook);
  std::vector<std::pair<qint64, qint64>> calls;
  // The callback receives done and total and returns true to let the read go on.
  Workbook::SheetResult sheet = opened.workbook->sheet(0, [&](qint64 done, qint64 total) {
    calls.emplace_back(done, total);
    return true;
  });
  ASSERT_TRUE(sheet.table);
  EXPECT_EQ(sheet.table->rowCount(), 20000);
  ASSERT_GE(calls.size(), 5u);
  // In every report done must not exceed total, and done must rise strictly from one report to the
  // next.
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_LE(calls[i].first, calls[i].second);
    if (i > 0) {
      EXPECT_GT(calls[i].first, calls[i - 1].first);
    }
  }

  int asked = 0;
  // The callback agrees once and refuses on its second call. The read must then stop with no table
  // and a failure whose message is 0, and the callback must not be asked a third time.
  sheet = opened.workbook->sheet(0, [&](qint64, qint64) { return ++asked < 2; });
  EXPECT_FALSE(sheet.table);
  ASSERT_TRUE(sheet.failure);
  EXPECT_EQ(sheet.failure->message, 0);
  EXPECT_EQ(asked, 2);

  // The workbook has one sheet, so index -1 and index 1 are both reported as missing.
  for (int index : {-1, 1}) {
    sheet = opened.workbook->sheet(index);
    ASSERT_TRUE(sheet.failure);
    EXPECT_EQ(sheet.failure->message, msg::kWorkbookSheetMissing);
  }
}

TEST(WorkbookNames, ByEnding) {
  // The ending is matched without regard to case and wherever the file lies. The .xls and .csv
  // endings are not accepted.
  EXPECT_TRUE(isWorkbookName("a/b.XLSX"));
  EXPECT_TRUE(isWorkbookName("c.ods"));
  EXPECT_FALSE(isWorkbookName("c.xls"));
  EXPECT_FALSE(isWorkbookName("c.csv"));
}

}  // namespace
