// Pairs from two columns of a table: fixtures written by real programs against
// their equivalent raw data files, skipped rows, the limit of 10000 pairs,
// names, and the raw data file written from the pairs.
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "data/histogram.h"
#include "import/delimited_text.h"
#include "import/pair_import.h"
#include "output/dis_writer.h"
#include "output/raw_data_file.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

QByteArray fixture(const char* name) {
  // VARNIX_IMPORT_FIXTURES gives the fixture folder. A file that cannot be opened records a
  // failure and yields empty bytes.
  QFile file(QStringLiteral(VARNIX_IMPORT_FIXTURES "/") + QString::fromLatin1(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The doubles are compared as bits, so -0 and 0 differ, and a NaN equals a NaN with the same bit
// pattern.
bool sameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Equal names, and pairs, minima and maxima equal to the bit.
void expectSameData(const RawData& actual, const RawData& expected, const char* what) {
  // Only names 1 and 2 are compared; name 0 is not.
  EXPECT_EQ(actual.Nadpis[1], expected.Nadpis[1]) << what;
  EXPECT_EQ(actual.Nadpis[2], expected.Nadpis[2]) << what;
  ASSERT_EQ(actual.pairs.size(), expected.pairs.size()) << what;
  for (std::size_t k = 0; k < actual.pairs.size(); ++k)
    for (int c = 0; c < 2; ++c)
      EXPECT_TRUE(sameDouble(actual.pairs[k][c], expected.pairs[k][c]))
          << what << " pair " << k << ": " << actual.pairs[k][c] << " " << expected.pairs[k][c];
  for (int c = 0; c < 2; ++c) {
    EXPECT_TRUE(sameDouble(actual.min[c], expected.min[c])) << what;
    EXPECT_TRUE(sameDouble(actual.max[c], expected.max[c])) << what;
  }
}

// The data go into a fresh model, which is run, and its 2D output bytes are returned, so both
// sources must also give the same computed results.
QByteArray dis2D(const RawData& data) {
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, data, 4);
  RUN(*model);
  return disFile2D(*model);
}

std::unique_ptr<CellTable> tableOf(const QByteArray& bytes, const DelimitedFormat& format) {
  DelimitedResult read = readDelimitedText(bytes, format);
  EXPECT_FALSE(read.failure);
  return std::move(read.table);
}

// Only the detected header flag goes into the choices; the columns, limit and names stay as
// passed.
ImportResult importText(const QByteArray& bytes, ImportChoices choices = {}) {
  const DelimitedFormat format = detectFormat(bytes);
  choices.header = format.header;
  return importPairs(*tableOf(bytes, format), choices);
}

struct FixtureCase {
  const char* file;
  const char* rawFile;
  DelimitedFormat format;  // as detected
  // Skipped rows are numbered as lines of the file, counting from 1 with the header as row 1.
  std::vector<SkippedRow> skipped;
};

TEST(PairImport, FixturesGiveTheirRawDataFiles) {
  const FixtureCase cases[] = {
      {"semicolon_decimal_comma.csv", "semicolon_decimal_comma_raw.txt",
       {Delimiter::Semicolon, DecimalMark::Comma, true}, {{5, SkipReason::EmptyCell}}},
      {"quoted_units.csv", "quoted_units_raw.txt", {Delimiter::Comma, DecimalMark::Point, true},
       {{3, SkipReason::NotANumber}, {5, SkipReason::DateOrTime}}},
      {"clipboard_libreoffice.txt", "clipboard_libreoffice_raw.txt",
       {Delimiter::Tab, DecimalMark::Comma, true},
       {{4, SkipReason::EmptyCell}, {6, SkipReason::DateOrTime}}},
  };
  for (const FixtureCase& c : cases) {
    const QByteArray bytes = fixture(c.file);
    const DelimitedFormat format = detectFormat(bytes);
    EXPECT_EQ(format.delimiter, c.format.delimiter) << c.file;
    EXPECT_EQ(format.decimal, c.format.decimal) << c.file;
    EXPECT_EQ(format.header, c.format.header) << c.file;
    const auto table = tableOf(bytes, format);
    ImportChoices choices;
    choices.header = format.header;
    // Every fixture has its data in the first two columns, so the columns offered are 0 and 1.
    const auto [x, y] = proposedColumns(*table, format.header);
    EXPECT_EQ(x, 0) << c.file;
    EXPECT_EQ(y, 1) << c.file;
    const ImportResult imported = importPairs(*table, choices);
    ASSERT_TRUE(imported.data) << c.file << " " << imported.failure->text().toStdString();
    const RawDataResult raw = parseRawData(fixture(c.rawFile));
    ASSERT_TRUE(raw.data) << c.rawFile << " " << raw.failure->text().toStdString();
    expectSameData(*imported.data, *raw.data, c.file);
    EXPECT_EQ(dis2D(*imported.data), dis2D(*raw.data)) << c.file;

    const ImportCount& count = imported.count;
    EXPECT_EQ(count.usableRows, qsizetype(raw.data->pairs.size())) << c.file;
    // The header row is not a source row, so the count is the table's rows minus one.
    EXPECT_EQ(count.sourceRows, table->rowCount() - 1) << c.file;
    EXPECT_EQ(count.usableRows + count.skippedRows, count.sourceRows) << c.file;
    ASSERT_EQ(count.firstSkipped.size(), c.skipped.size()) << c.file;
    for (std::size_t i = 0; i < c.skipped.size(); ++i) {
      EXPECT_EQ(count.firstSkipped[i].row, c.skipped[i].row) << c.file;
      EXPECT_EQ(count.firstSkipped[i].reason, c.skipped[i].reason) << c.file;
    }
    // Round trip: the raw data file written from the import reads back the same.
    const RawDataResult again = parseRawData(rawDataFileBytes(*imported.data));
    ASSERT_TRUE(again.data) << c.file;
    expectSameData(*again.data, *imported.data, c.file);
  }
}

TEST(PairImport, SkipReasonsXFirstAndCounted) {
  const QByteArray text =
      "x;y\n"
      "1;2\n"
      ";abc\n"         // row 3: x empty before y text
      "abc;\n"         // row 4: x text
      "12:30;1\n"      // row 5: x time
      "1;5.3.2024\n"   // row 6: y date
      "2;\n"           // row 7: y empty
      "3;4\n"
      "\n";            // row 9: a blank line
  const ImportResult r = importText(text);
  ASSERT_TRUE(r.data);
  EXPECT_EQ(r.count.sourceRows, 8);
  EXPECT_EQ(r.count.usableRows, 2);
  EXPECT_EQ(r.count.skippedRows, 6);
  // By reason: EmptyCell 3 (rows 3, 7 and 9), NotANumber 1 (row 4), DateOrTime 2 (rows 5 and 6),
  // and 0 for the fourth reason.
  const std::array<qsizetype, kSkipReasonCount> by{3, 1, 2, 0};
  EXPECT_EQ(r.count.skippedBy, by);
  const std::vector<std::pair<qsizetype, SkipReason>> expected = {
      {3, SkipReason::EmptyCell},  {4, SkipReason::NotANumber}, {5, SkipReason::DateOrTime},
      {6, SkipReason::DateOrTime}, {7, SkipReason::EmptyCell},  {9, SkipReason::EmptyCell}};
  ASSERT_EQ(r.count.firstSkipped.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.count.firstSkipped[i].row, expected[i].first);
    EXPECT_EQ(r.count.firstSkipped[i].reason, expected[i].second);
  }
  // countRows counts the same without the pairs.
  const ImportCount counted =
      countRows(*tableOf(text, detectFormat(text)), ImportChoices{});
  EXPECT_EQ(counted.skippedBy, by);
  EXPECT_EQ(counted.usableRows, 2);
}

TEST(PairImport, OnlyTheFirstSkipsAreListed) {
  QByteArray text = "x,y\n";
  for (int i = 0; i < 30; ++i) text += "a,1\n1,2\n";
  const ImportResult r = importText(text);
  EXPECT_EQ(r.count.skippedRows, 30);
  ASSERT_EQ(r.count.firstSkipped.size(), std::size_t(kListedSkips));
  EXPECT_EQ(r.count.firstSkipped.back().row, 2 + 2 * (kListedSkips - 1));
}

struct BadCase {
  const char* name;
  QByteArray text;
  int message;
};

TEST(PairImport, BadInputsFailWithTheirMessage) {
  // Text, dates, empty cells and a single column each leave no usable row. The last case spans x
  // from -1e308 to 1e308, a width of 2e308, which is beyond the largest finite double.
  const BadCase cases[] = {
      {"no rows", "", msg::kNoUsableRows},
      {"header only", "x,y\n", msg::kNoUsableRows},
      {"text", "x,y\na,b\nc,d\n", msg::kNoUsableRows},
      {"dates", "x;y\n2024-03-05;12:30\n5.3.2024;1\n", msg::kNoUsableRows},
      {"empty cells", "x,y\n,1\n2,\n", msg::kNoUsableRows},
      {"one column", "x\n1\n2\n", msg::kNoUsableRows},
      {"range too wide", "x,y\n-1e308,1\n1e308,2\n", msg::kRangeTooLarge},
  };
  for (const BadCase& c : cases) {
    const ImportResult r = importText(c.text);
    EXPECT_FALSE(r.data) << c.name;
    ASSERT_TRUE(r.failure) << c.name;
    EXPECT_EQ(r.failure->message, c.message) << c.name;
    EXPECT_FALSE(r.failure->text().isEmpty()) << c.name;
  }
  const ImportResult wide = importText("x,Wide\n1,-1e308\n2,1e308\n");
  ASSERT_TRUE(wide.failure);
  // The failure names the column through its header text.
  EXPECT_EQ(wide.failure->args, QStringList{"Wide"});
}

// Rows "i,f(i)" for i = 1 .. n with every fourth row unusable.
QByteArray manyRows(int n) {
  QByteArray text = "i,value\n";
  for (int i = 1; i <= n; ++i)
    text += QByteArray::number(i) + ',' + (i % 4 == 0 ? QByteArray("-") : QByteArray::number(i * 0.5)) + '\n';
  return text;
}

std::vector<double> xs(const RawData& data) {
  std::vector<double> values;
  for (const auto& pair : data.pairs) values.push_back(pair[0]);
  return values;
}

TEST(PairImport, MoreUsableRowsThanTheProgramHolds) {
  const QByteArray text = manyRows(14000);  // 10500 usable rows
  const auto table = tableOf(text, detectFormat(text));
  ImportChoices choices;

  // With no limit, 10500 usable rows are refused. The refusal names the limit in args and the
  // usable count in reasonArgs, and the count is still filled in.
  const ImportResult refused = importPairs(*table, choices);
  EXPECT_FALSE(refused.data);
  ASSERT_TRUE(refused.failure);
  EXPECT_EQ(refused.failure->message, msg::kTooManyPairs);
  EXPECT_EQ(refused.failure->kind, CoreFailure::Kind::Suffixed);
  EXPECT_EQ(refused.failure->args, QStringList{"10000"});
  EXPECT_EQ(refused.failure->reasonArgs, QStringList{"10500"});
  EXPECT_EQ(refused.count.usableRows, 10500);

  // Head keeps the first 10000 usable rows. Three rows in four are usable, so i = 1 to 13332 gives
  // 9999, and the 10000th is i = 13333.
  choices.limit = RowLimit::Head;
  const ImportResult head = importPairs(*table, choices);
  ASSERT_TRUE(head.data);
  ASSERT_EQ(head.data->pairs.size(), std::size_t(kMaxPrvku));
  EXPECT_EQ(head.data->pairs.front()[0], 1);
  EXPECT_EQ(head.data->pairs.back()[0], 13333);  // the 10000th usable row
  EXPECT_EQ(head.data->max[0], 13333);

  // Sample keeps distinct usable rows in file order, each with y = x * 0.5. The same seed picks
  // the same rows and seed 8 picks other ones.
  choices.limit = RowLimit::Sample;
  choices.seed = 7;
  const ImportResult sample = importPairs(*table, choices);
  ASSERT_TRUE(sample.data);
  const std::vector<double> sampled = xs(*sample.data);
  ASSERT_EQ(sampled.size(), std::size_t(kMaxPrvku));
  EXPECT_TRUE(std::is_sorted(sampled.begin(), sampled.end()));  // file order
  EXPECT_EQ(std::set<double>(sampled.begin(), sampled.end()).size(), sampled.size());
  for (double x : sampled) EXPECT_NE(int(x) % 4, 0);
  for (const auto& pair : sample.data->pairs) EXPECT_EQ(pair[1], pair[0] * 0.5);
  EXPECT_EQ(xs(*importPairs(*table, choices).data), sampled);  // the same seed: the same rows
  choices.seed = 8;
  EXPECT_NE(xs(*importPairs(*table, choices).data), sampled);
  EXPECT_EQ(sample.data->min[0], *std::min_element(sampled.begin(), sampled.end()));

  // A smaller count, and a limit that is not needed.
  choices.limitCount = 100;
  EXPECT_EQ(importPairs(*table, choices).data->pairs.size(), 100u);
  choices.limit = RowLimit::Head;
  const QByteArray few = manyRows(20);
  EXPECT_EQ(importPairs(*tableOf(few, detectFormat(few)), choices).data->pairs.size(), 15u);
}

TEST(PairImport, SampleIsTheSameOnEveryMachine) {
  // Pins the generator's mapping: a change would give other rows to the same
  // seed than before.
  const QByteArray text = manyRows(40);
  // Of 40 rows, 30 are usable. Seed 1 must pick exactly these five, in file order.
  ImportChoices choices;
  choices.limit = RowLimit::Sample;
  choices.limitCount = 5;
  choices.seed = 1;
  const auto table = tableOf(text, detectFormat(text));
  const std::vector<double> rows = xs(*importPairs(*table, choices).data);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows, (std::vector<double>{1, 2, 5, 10, 34}));
}

struct NameCase {
  const char* header;
  int column;
  const char16_t* name;
};

TEST(PairImport, NamesByTheTitleLineRules) {
  // Names are trimmed. Each tab, line break, no-break space or zero-width space inside becomes one
  // underscore, so "\r\n" gives two. An empty, blank or number-like header becomes the column's
  // letter, counted from 0 (25 gives Z, 26 gives AA).
  const NameCase cases[] = {
      {"Load", 0, u"Load"},
      {"Load (kN)", 0, u"Load_(kN)"},
      {"  Load  ", 1, u"Load"},
      {"a\tb", 0, u"a_b"},
      {"two\r\nlines", 0, u"two__lines"},
      {"non\xC2\xA0" "breaking", 0, u"non_breaking"},
      {"zero\xE2\x80\x8Bwidth", 0, u"zero_width"},
      {"Síla", 0, u"Síla"},
      {"", 2, u"C"},
      {"   ", 25, u"Z"},
      {"12", 26, u"AA"},
      {"-3 mm", 27, u"AB"},
      {".5", 0, u"A"},
      {"0", 0, u"0"},  // a name that reads as zero is no number to the name test
      {"x1", 1, u"x1"},
      {"1x", 1, u"B"},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(quantityName(QString::fromUtf8(c.header), c.column), QString::fromUtf16(c.name))
        << c.header;
  // Letters count like spreadsheet columns: 26 one-letter and 676 two-letter names fill indices 0
  // to 701, so 701 is ZZ and 702 is the first three-letter one.
  EXPECT_EQ(columnLetter(0), "A");
  EXPECT_EQ(columnLetter(701), "ZZ");
  EXPECT_EQ(columnLetter(702), "AAA");
}

TEST(PairImport, NamesFromHeaderLettersOrTheUser) {
  const QByteArray text = "Load (kN),,Other\n1,2,3\n";
  ImportChoices choices;
  choices.xColumn = 0;
  choices.yColumn = 1;
  ImportResult r = importText(text, choices);
  ASSERT_TRUE(r.data);
  // Stored names end in one space. The empty header of column 1 becomes "B".
  EXPECT_EQ(r.data->Nadpis[1], "Load_(kN) ");
  EXPECT_EQ(r.data->Nadpis[2], "B ");
  // A user name replaces the header name, with blanks made underscores. The number-like "42" gives
  // way to the letter, as a header would.
  choices.names[0] = "my name";
  choices.names[1] = "42";
  r = importText(text, choices);
  EXPECT_EQ(r.data->Nadpis[1], "my_name ");
  EXPECT_EQ(r.data->Nadpis[2], "B ");
  // Without a header: the letters.
  r = importText("1,2\n3,4\n");
  EXPECT_EQ(r.data->Nadpis[1], "A ");
  EXPECT_EQ(r.data->Nadpis[2], "B ");
  // Names too long for the title line.
  choices.names[0] = QString(3000, u'a');
  choices.names[1] = QString(1096, u'b');
  r = importText(text, choices);
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->message, msg::kNamesTooLong);
  choices.names[1] = QString(1095, u'b');
  EXPECT_TRUE(importText(text, choices).data);
}

TEST(PairImport, ColumnsByHeaderOrNumber) {
  // The header "3" is in column 3, while the number 3 would mean column 2.
  const QByteArray text = "Time,Load , Deflection,3\n12:00,1,2,x\n12:01,3,4,y\n";
  const auto table = tableOf(text, detectFormat(text));
  // Names are matched after trimming and are case-sensitive. Otherwise a number picks a column
  // counted from 1, so "1" is column 0. "0", "+2" and "5" (with four columns) match nothing, and
  // with no header a name finds nothing.
  EXPECT_EQ(findColumn(*table, true, "Load"), 1);
  EXPECT_EQ(findColumn(*table, true, " Deflection "), 2);
  EXPECT_EQ(findColumn(*table, true, "3"), 3);  // the header text first
  EXPECT_EQ(findColumn(*table, true, "1"), 0);
  EXPECT_EQ(findColumn(*table, false, "Load"), std::nullopt);
  EXPECT_EQ(findColumn(*table, true, "5"), std::nullopt);
  EXPECT_EQ(findColumn(*table, true, "0"), std::nullopt);
  EXPECT_EQ(findColumn(*table, true, "+2"), std::nullopt);
  EXPECT_EQ(findColumn(*table, true, "load"), std::nullopt);
  // The time column is passed over, so Load and Deflection are offered. A table with no numbers
  // falls back to columns 0 and 1.
  EXPECT_EQ(proposedColumns(*table, true), std::make_pair(1, 2));
  EXPECT_EQ(proposedColumns(*tableOf("a,b\nc,d\n", {}), true), std::make_pair(0, 1));
}

TEST(RawDataFile, AwkwardDoublesReadBackTheSame) {
  RawData data;
  data.Nadpis[1] = "x ";
  data.Nadpis[2] = "y ";
  const double values[] = {0.1, 1e-300, -0.0, 1.7976931348623157e308, 5e-324,
                           123456789012345680000.0, -2.5, 1.0 / 3.0, 0, 1e22, 4.35};
  for (double v : values) data.pairs.push_back({v, -v});
  data.min[0] = data.min[1] = -1.7976931348623157e308;
  data.max[0] = data.max[1] = 1.7976931348623157e308;
  const QByteArray bytes = rawDataFileBytes(data);
  // The title line joins the names without their trailing spaces. Lines end in CR LF. -0 is
  // written as "-0", and its negation as "0".
  EXPECT_TRUE(bytes.startsWith("x y\r\n0.1 -0.1\r\n1e-300 -1e-300\r\n-0 0\r\n"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_FALSE(bytes.contains("\n\n"));
  const RawDataResult again = parseRawData(bytes);
  ASSERT_TRUE(again.data) << again.failure->text().toStdString();
  ASSERT_EQ(again.data->pairs.size(), data.pairs.size());
  for (std::size_t k = 0; k < data.pairs.size(); ++k)
    for (int c = 0; c < 2; ++c)
      EXPECT_TRUE(sameDouble(again.data->pairs[k][c], data.pairs[k][c])) << values[k];
}

TEST(RawDataFile, ByteOrderMarkOnlyForNamesBeyondAscii) {
  RawData data;
  data.Nadpis[1] = "Load_(kN) ";
  data.Nadpis[2] = "w ";
  data.pairs = {{1, 2}};
  // Names that are all ASCII get no byte order mark.
  EXPECT_EQ(rawDataFileBytes(data), "Load_(kN) w\r\n1 2\r\n");
  data.Nadpis[2] = "Průhyb ";
  const QByteArray bytes = rawDataFileBytes(data);
  EXPECT_EQ(bytes, "\xEF\xBB\xBFLoad_(kN) Pr\xC5\xAFhyb\r\n1 2\r\n");
  const RawDataResult again = parseRawData(bytes);
  ASSERT_TRUE(again.data);
  // Reading back restores the name with its trailing space.
  EXPECT_EQ(again.data->Nadpis[2], u"Průhyb ");
}

}  // namespace
}  // namespace varnix
