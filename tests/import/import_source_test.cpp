// The recent files' entries of imports: every choice comes back as it was
// written, plain paths stay raw data files, and damaged entries are refused.
#include <gtest/gtest.h>

#include "import/import_source.h"

namespace {

using varnix::DecimalMark;
using varnix::Delimiter;
using varnix::ImportSource;
using varnix::RowLimit;

// The header is set both in the detected format and in the choices, so either place can carry it
// through the entry.
ImportSource textSource(const QString& path, Delimiter d, DecimalMark m, bool header) {
  ImportSource s;
  s.path = path;
  s.format = {d, m, header};
  s.choices.header = header;
  return s;
}

ImportSource workbookSource(const QString& path, int sheet, const QString& name) {
  ImportSource s;
  s.path = path;
  s.sheetIndex = sheet;
  s.sheetName = name;
  return s;
}

// Only the fields the entry is expected to carry are compared. The format is compared only for
// text sources, limitCount only when a limit is set, and the seed only for Sample, so other values
// of these fields need not survive.
void expectSame(const ImportSource& a, const ImportSource& b) {
  EXPECT_EQ(a.path, b.path);
  EXPECT_EQ(a.sheetIndex, b.sheetIndex);
  EXPECT_EQ(a.sheetName, b.sheetName);
  if (!a.isWorkbook()) {
    EXPECT_EQ(a.format.delimiter, b.format.delimiter);
    EXPECT_EQ(a.format.decimal, b.format.decimal);
  }
  EXPECT_EQ(a.choices.header, b.choices.header);
  EXPECT_EQ(a.choices.xColumn, b.choices.xColumn);
  EXPECT_EQ(a.choices.yColumn, b.choices.yColumn);
  EXPECT_EQ(a.choices.limit, b.choices.limit);
  if (a.choices.limit != RowLimit::None) {
    EXPECT_EQ(a.choices.limitCount, b.choices.limitCount);
  }
  if (a.choices.limit == RowLimit::Sample) {
    EXPECT_EQ(a.choices.seed, b.choices.seed);
  }
  EXPECT_EQ(a.choices.names[0], b.choices.names[0]);
  EXPECT_EQ(a.choices.names[1], b.choices.names[1]);
}

TEST(ImportSourceEntry, EveryChoiceSurvivesTheSettingsFile) {
  std::vector<ImportSource> cases = {
      textSource(QStringLiteral("/data/plain.csv"), Delimiter::Comma, DecimalMark::Point, true),
      textSource(QStringLiteral("/data/logger export.csv"), Delimiter::Semicolon,
                 DecimalMark::Comma, false),
      textSource(QStringLiteral("/d/a.tsv"), Delimiter::Tab, DecimalMark::Point, true),
      textSource(QStringLiteral("/d/blanks.txt"), Delimiter::Space, DecimalMark::Comma, true),
      workbookSource(QStringLiteral("/d/book.xlsx"), 0, QStringLiteral("Sheet1")),
      // Characters the entry itself uses, and ones no settings file line may hold.
      workbookSource(QStringLiteral("/d/a&b=c%d;e.ods"), 3,
                     QStringLiteral("Měření & zkoušky = 100 %")),
      workbookSource(QStringLiteral("C:\\Data\\kniha.xlsx"), 1,
                     QStringLiteral("line\nbreak\tand\rreturn")),
  };
  cases[1].choices.xColumn = 2;
  cases[1].choices.yColumn = 0;
  cases[2].choices.limit = RowLimit::Head;
  cases[2].choices.limitCount = 10000;
  cases[3].choices.limit = RowLimit::Sample;
  cases[3].choices.limitCount = 500;
  // The largest 64-bit seed checks that no bits are lost through the entry.
  cases[3].choices.seed = 18446744073709551615ull;
  cases[4].choices.names[0] = QStringLiteral("Load_kN");
  cases[5].choices.names[1] = QStringLiteral("Průhyb");
  cases[5].choices.xColumn = 700;
  for (const ImportSource& source : cases) {
    SCOPED_TRACE(source.path.toStdString());
    // Each entry must be recognised, must be one line with no tab (a settings file line), must
    // decode, and must encode again to the very same string.
    const QString entry = varnix::encodeImportSource(source);
    EXPECT_TRUE(varnix::isImportEntry(entry));
    EXPECT_FALSE(entry.contains(u'\n') || entry.contains(u'\r') || entry.contains(u'\t'));
    const auto back = varnix::decodeImportSource(entry);
    ASSERT_TRUE(back.has_value()) << entry.toStdString();
    expectSame(source, *back);
    EXPECT_EQ(varnix::encodeImportSource(*back), entry);
  }
}

TEST(ImportSourceEntry, PlainPathsAndDamagedEntriesAreNoImports) {
  // The refused entries: plain paths, a missing or empty path, no or an unknown delimiter, a
  // header other than 1/0, a negative or missing column, an unknown limit, a head count of 0 or
  // 10001, a sheet that is no number, and a part without "=".
  const char* const entries[] = {
      "/home/user/Raw data/Raw_Data.txt",
      "C:\\Probability\\Raw data\\a.txt",
      "import:",                                              // no path
      "import:path=",                                         // an empty path
      "import:path=%2Fa.csv&decimal=point&header=1&x=0&y=1",  // no delimiter
      "import:path=%2Fa.csv&delimiter=pipe&decimal=point&header=1&x=0&y=1",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=yes&x=0&y=1",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=1&x=-1&y=1",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=1&x=0",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=1&x=0&y=1&limit=all",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=1&x=0&y=1&limit=head&count=0",
      "import:path=%2Fa.csv&delimiter=comma&decimal=point&header=1&x=0&y=1&limit=head&count=10001",
      "import:path=%2Fa.xlsx&sheet=first&header=1&x=0&y=1",
      "import:path=%2Fa.csv&garbage&delimiter=comma",
  };
  for (const char* entry : entries) {
    SCOPED_TRACE(entry);
    EXPECT_FALSE(varnix::decodeImportSource(QString::fromUtf8(entry)).has_value());
  }
  // "import:" counts only at the start of an entry, not inside a path.
  EXPECT_FALSE(varnix::isImportEntry(QStringLiteral("/import:/a.txt")));
}

TEST(ImportSourceEntry, CaptionNamesFileSheetOrClipboard) {
  // A workbook caption is its file name with the sheet name in brackets, and a text source shows
  // its file name. A source with no path shows the fallback text passed in.
  EXPECT_EQ(varnix::importCaption(
                workbookSource(QStringLiteral("/d/book.xlsx"), 0, QStringLiteral("Sheet1")),
                QStringLiteral("clipboard")),
            QStringLiteral("book.xlsx [Sheet1]"));
  EXPECT_EQ(varnix::importCaption(
                textSource(QStringLiteral("/d/x.csv"), Delimiter::Comma, DecimalMark::Point, true),
                QStringLiteral("clipboard")),
            QStringLiteral("x.csv"));
  EXPECT_EQ(varnix::importCaption(ImportSource{}, QStringLiteral("schránka")),
            QStringLiteral("schránka"));
}

}  // namespace
