// The delimited-text reader: cell kinds, splitting into rows and fields
// (quotes, line ends, blanks), encodings, the detected format, progress.
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <cstring>
#include <vector>

#include "import/delimited_text.h"
#include "import/text_cell.h"
#include "numerva/decimal_parse.h"

namespace varnix {
namespace {

// One row of the kind table: the text, whether the comma is the decimal mark, the expected kind
// and, only when that kind is Number, the expected value.
struct KindCase {
  const char* text;
  bool decimalComma;
  CellKind kind;
  double number;
};

TEST(TextCell, KindsAndNumbers) {
  // A mark that does not match the decimal setting makes the text Text, not a number. A value too
  // large for a double ("1e400") is Text, while one too small ("1e-400") is a Number equal to
  // zero. Grouped digits, hex, "nan", "inf" and numbers followed by units are all Text.
  const KindCase cases[] = {
      {"", false, CellKind::Empty, 0},
      {" \t ", true, CellKind::Empty, 0},
      {"12", false, CellKind::Number, 12},
      {" -1.5 ", false, CellKind::Number, -1.5},
      {"+.5", false, CellKind::Number, 0.5},
      {"1,5", true, CellKind::Number, 1.5},
      {"1,5", false, CellKind::Text, 0},      // a comma without the comma mark
      {"1.5", true, CellKind::Text, 0},       // and the other way round
      {"1.5e3", false, CellKind::Number, 1500},
      {"-2,5E-2", true, CellKind::Number, -0.025},
      {"1e-400", false, CellKind::Number, 0},  // below the range: zero, as the raw reader
      {"1e400", false, CellKind::Text, 0},     // no finite number
      {"1 000", false, CellKind::Text, 0},     // no thousands separators
      {"1,000.5", false, CellKind::Text, 0},
      {"nan", false, CellKind::Text, 0},
      {"inf", false, CellKind::Text, 0},
      {"-", false, CellKind::Text, 0},
      {"0x10", false, CellKind::Text, 0},
      {"12 kN", false, CellKind::Text, 0},
      {"2024-03-05", false, CellKind::DateTime, 0},
      {"5.3.2024", true, CellKind::DateTime, 0},
      {"5. 3. 2024", false, CellKind::DateTime, 0},
      {"05/03/2024", false, CellKind::DateTime, 0},
      {"05/03/24", false, CellKind::DateTime, 0},
      {"12:30", false, CellKind::DateTime, 0},
      {"12:30:15", true, CellKind::DateTime, 0},
      {"12:30:15,250", true, CellKind::DateTime, 0},
      {"1:05 PM", false, CellKind::DateTime, 0},
      {"2024-03-05 12:30", false, CellKind::DateTime, 0},
      {"2024-03-05T12:30:15Z", false, CellKind::DateTime, 0},
      {"2024-03-05T12:30:15+01:00", false, CellKind::DateTime, 0},
      {"1.5.", false, CellKind::Text, 0},
      {"12:3", false, CellKind::Text, 0},
      {"2024-03", false, CellKind::Text, 0},
      {"2024-2024-2024", false, CellKind::Text, 0},
  };
  for (const KindCase& c : cases) {
    // Starts at -99, which no case expects, so a Number case that never writes the out value fails
    // the comparison.
    double number = -99;
    EXPECT_EQ(textCellKind(c.text, c.decimalComma, number), c.kind) << c.text;
    // The out value is compared only for Number; what textCellKind leaves there for other kinds is
    // not pinned.
    if (c.kind == CellKind::Number) {
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
}

// Short decimals take a faster way than the full conversion; both must give
// the same double to the bit, with either decimal mark.
TEST(TextCell, NumbersAsTheFullConversionReadsThem) {
  // A fixed seed gives the same 200000 texts on every run, so a failing text can be reproduced
  // from its printed value.
  std::mt19937_64 random(5);
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    // The texts have 1 to 18 digits, and the point goes before digit `point`. When `point` is 0 or
    // equals `digits`, no point is written: 3 digits with point 1 give "d.dd", and with point 3
    // give "ddd".
    const int digits = 1 + int(random() % 18);
    const int point = int(random() % std::uint64_t(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += char('0' + random() % 10);
    }
    // One text in three gets an exponent from -30 to 29, such as "e-7"; it holds no point, so the
    // later swap to commas leaves it alone.
    if (random() % 3 == 0) text += "e" + std::to_string(int(random() % 60) - 30);
    // The reference value comes from the full conversion, which must accept every generated text.
    const std::optional<double> full = numerva::detail::parseDecimal<double>(text);
    ASSERT_TRUE(full) << text;
    double number = 0;
    ASSERT_EQ(textCellKind(text, false, number), CellKind::Number) << text;
    // The results are compared as bits, so 0 and -0 count as different, which EXPECT_EQ on doubles
    // would not catch.
    EXPECT_EQ(std::memcmp(&number, &*full, sizeof number), 0) << text;
    // The same digits with a comma as the mark must read to the same bits when decimalComma is
    // true.
    std::replace(text.begin(), text.end(), '.', ',');
    ASSERT_EQ(textCellKind(text, true, number), CellKind::Number) << text;
    EXPECT_EQ(std::memcmp(&number, &*full, sizeof number), 0) << text;
  }
}

// The table's texts, row by row, columns joined by "|".
QStringList texts(const CellTable& table) {
  QStringList rows;
  for (qsizetype r = 0; r < table.rowCount(); ++r) {
    QStringList cells;
    // columnCount is the table's, not the row's, so a short row shows its missing cells as empty,
    // e.g. "1||".
    for (int c = 0; c < table.columnCount(); ++c) cells << table.cell(r, c).text;
    rows << cells.join(u'|');
  }
  return rows;
}

// The header flag is set, yet the expected rows below still begin with the first line, so the
// header line stays row 0 of the table. EXPECT_FALSE only records a failure and the table is
// returned even if null; callers assert on it.
std::unique_ptr<CellTable> read(const QByteArray& bytes, Delimiter delimiter,
                                DecimalMark decimal = DecimalMark::Point) {
  DelimitedResult result = readDelimitedText(bytes, {delimiter, decimal, true});
  EXPECT_FALSE(result.failure);
  return std::move(result.table);
}

struct SplitCase {
  const char* name;
  QByteArray bytes;
  Delimiter delimiter;
  QStringList rows;
};

TEST(DelimitedText, RowsAndFields) {
  // A final line end opens no row, while a blank line is a row of empty cells. An unclosed quote
  // takes the rest of the input, line ends included. With Space, runs of blanks are one delimiter,
  // and leading and trailing blanks split nothing. A leading UTF-8 byte order mark is dropped.
  const SplitCase cases[] = {
      {"LF, final line end opens no row", "a,b\n1,2\n", Delimiter::Comma, {"a|b", "1|2"}},
      {"no final line end", "a,b\n1,2", Delimiter::Comma, {"a|b", "1|2"}},
      {"CR LF", "a;b\r\n1;2\r\n", Delimiter::Semicolon, {"a|b", "1|2"}},
      {"CR", "a\tb\r1\t2\r", Delimiter::Tab, {"a|b", "1|2"}},
      {"mixed line ends", "a,b\r\n1,2\r3,4\n", Delimiter::Comma, {"a|b", "1|2", "3|4"}},
      {"a blank line is an empty row", "a,b\n\n1,2\n", Delimiter::Comma, {"a|b", "|", "1|2"}},
      {"short rows have empty cells", "a,b,c\n1\n", Delimiter::Comma, {"a|b|c", "1||"}},
      {"trailing delimiter", "1,2,\n", Delimiter::Comma, {"1|2|"}},
      {"delimiter in quotes", "\"a,b\",c\n", Delimiter::Comma, {"a,b|c"}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x\n", Delimiter::Comma, {"say \"hi\"|x"}},
      {"line break in quotes", "\"two\r\nlines\",x\n1,2\n", Delimiter::Comma,
       {"two\r\nlines|x", "1|2"}},
      {"empty quoted field", "\"\",\"\"\"\"\n", Delimiter::Comma, {"|\""}},
      {"text after the closing quote", "\"ab\"cd,x\n", Delimiter::Comma, {"abcd|x"}},
      {"blanks after the closing quote", "\"ab\"  ,x\n", Delimiter::Comma, {"ab|x"}},
      {"a quote inside a field is a character", "a\"b,c\n", Delimiter::Comma, {"a\"b|c"}},
      {"unclosed quote runs to the end", "\"a,b\nc\n", Delimiter::Comma, {"a,b\nc\n"}},
      {"runs of blanks", "  x \t y  \n1   2\n", Delimiter::Space, {"x|y", "1|2"}},
      {"blank line split at blanks", "x y\n   \n1 2\n", Delimiter::Space, {"x|y", "|", "1|2"}},
      {"quoted blanks", "\"a b\" c\n", Delimiter::Space, {"a b|c"}},
      {"byte order mark", "\xEF\xBB\xBFx,y\n1,2\n", Delimiter::Comma, {"x|y", "1|2"}},
      {"only a byte order mark", "\xEF\xBB\xBF", Delimiter::Comma, {}},
      {"nothing", "", Delimiter::Tab, {}},
  };
  for (const SplitCase& c : cases) {
    const auto table = read(c.bytes, c.delimiter);
    // ASSERT stops at the first null table, so texts() is never handed a null.
    ASSERT_TRUE(table) << c.name;
    EXPECT_EQ(texts(*table), c.rows) << c.name;
  }
}

// Quotes do not stop number reading: "\" 2,25 \"" is the Number 2.25 with its blanks trimmed, a
// quoted empty field is Empty, and a quoted field holding x" is Text.
TEST(DelimitedText, QuotedNumbersAndKinds) {
  const auto table = read("\"1,5\";\" 2,25 \";\"\";\"x\"\"\";2024-03-05\n", Delimiter::Semicolon,
                          DecimalMark::Comma);
  double number = 0;
  EXPECT_EQ(table->kindOf(0, 0, number), CellKind::Number);
  EXPECT_EQ(number, 1.5);
  EXPECT_EQ(table->kindOf(0, 1, number), CellKind::Number);
  EXPECT_EQ(number, 2.25);
  EXPECT_EQ(table->kindOf(0, 2, number), CellKind::Empty);
  EXPECT_EQ(table->kindOf(0, 3, number), CellKind::Text);
  EXPECT_EQ(table->kindOf(0, 4, number), CellKind::DateTime);
  EXPECT_EQ(table->kindOf(0, 5, number), CellKind::Empty);  // beyond the row
  EXPECT_EQ(table->kindOf(1, 0, number), CellKind::Empty);  // beyond the table
  const Cell cell = table->cell(0, 1);
  EXPECT_EQ(cell.kind, CellKind::Number);
  EXPECT_EQ(cell.number, 2.25);
  // The kept text is trimmed but keeps the comma as it appears in the file, while the number is
  // 2.25.
  EXPECT_EQ(cell.text, "2,25");  // the digits as the file has them
}

TEST(DelimitedText, EncodingAsTheRawReaderDecides) {
  // UTF-8 with and without a byte order mark; Windows-1250 when not UTF-8.
  EXPECT_EQ(read("Síla,x\n", Delimiter::Comma)->cell(0, 0).text, u"Síla");
  EXPECT_EQ(read("\xEF\xBB\xBFSíla,x\n", Delimiter::Comma)->cell(0, 0).text, u"Síla");
  // These bytes are not valid UTF-8, so the whole input is read as Windows-1250, giving í, š and
  // č.
  EXPECT_EQ(read("S\xEDla,\x9A\xE8\n", Delimiter::Comma)->cell(0, 0).text, u"Síla");
  EXPECT_EQ(read("S\xEDla,\x9A\xE8\n", Delimiter::Comma)->cell(0, 1).text, u"šč");
  // A UTF-8 sequence cut off at the very end still reads as UTF-8.
  EXPECT_EQ(read("Síla,\xC5", Delimiter::Comma)->cell(0, 0).text, u"Síla");
}

struct FormatCase {
  const char* name;
  QByteArray bytes;
  DelimitedFormat format;
};

TEST(DelimitedText, DetectedFormat) {
  const FormatCase cases[] = {
      {"comma, point, header", "x,y\n1.5,2\n3,4.25\n", {Delimiter::Comma, DecimalMark::Point, true}},
      {"semicolon, comma", "x;y\n1,5;2\n3;4,25\n", {Delimiter::Semicolon, DecimalMark::Comma, true}},
      {"semicolon, comma, no header", "1,5;2\n3;4,25\n",
       {Delimiter::Semicolon, DecimalMark::Comma, false}},
      {"tab, comma", "a\tb\n1,5\t2\n", {Delimiter::Tab, DecimalMark::Comma, true}},
      {"tab, point, no header", "1.5\t2\n3\t4\n", {Delimiter::Tab, DecimalMark::Point, false}},
      {"blanks", "x y\n1.5 2\n  3   4\n", {Delimiter::Space, DecimalMark::Point, true}},
      {"header with blanks, comma", "Load (kN),Deflection (mm)\n1,2\n3,4\n",
       {Delimiter::Comma, DecimalMark::Point, true}},
      {"quoted decimal commas", "\"x\",\"y\"\n\"1,5\",\"2,5\"\n",
       {Delimiter::Comma, DecimalMark::Comma, true}},
      {"text only: a single header row", "a;b;c\n", {Delimiter::Semicolon, DecimalMark::Point, true}},
      {"one column", "1\n2\n", {Delimiter::Comma, DecimalMark::Point, false}},
  };
  for (const FormatCase& c : cases) {
    // detectFormat works from the bytes alone. Each field is checked on its own, so a failure
    // shows which one was wrong. With one column and no delimiter in sight, Comma and Point are
    // given.
    const DelimitedFormat f = detectFormat(c.bytes);
    EXPECT_EQ(f.delimiter, c.format.delimiter) << c.name;
    EXPECT_EQ(f.decimal, c.format.decimal) << c.name;
    EXPECT_EQ(f.header, c.format.header) << c.name;
  }
}

TEST(DelimitedText, ProgressAndCancel) {
  QByteArray bytes;
  // Each line is the row number followed by ",1.5,text\n" (10 bytes). The numbers 0 to 19999 take
  // 88890 digits, so the input is 288890 bytes.
  for (int i = 0; i < 20000; ++i) bytes += QByteArray::number(i) + ",1.5,text\n";
  std::vector<qint64> reports;
  const DelimitedResult read = readDelimitedText(bytes, {}, [&](qint64 done, qint64 total) {
    EXPECT_EQ(total, bytes.size());
    reports.push_back(done);
    return true;
  });
  ASSERT_TRUE(read.table);
  EXPECT_EQ(read.table->rowCount(), 20000);
  // There must be at least one report per full 64 KiB: 288890 / 65536 gives at least 4 reports.
  ASSERT_GE(reports.size(), std::size_t(bytes.size() / 65536));
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  // The reports never go down and end at the total, so the last one marks the whole input as read.
  EXPECT_EQ(reports.back(), bytes.size());

  // The callback allows the first report and refuses the second.
  int calls = 0;
  const DelimitedResult cancelled = readDelimitedText(bytes, {}, [&](qint64, qint64) {
    return ++calls < 2;
  });
  EXPECT_FALSE(cancelled.table);
  ASSERT_TRUE(cancelled.failure);
  // A cancelled read gives no table and a failure whose message is 0. calls staying at 2 shows the
  // callback is not asked again after it returned false.
  EXPECT_EQ(cancelled.failure->message, 0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace varnix
