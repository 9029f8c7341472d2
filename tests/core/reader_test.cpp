// The raw data reader: what it accepts, what it refuses and with which message.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include "core_fixture.h"
#include "data/raw_data_reader.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

// Head of every row failure about the number of items; bad numbers and overlong lines pass their
// own head instead.
const QString kRowHead =
    QStringLiteral("Invalid number of statistically dependent random variables");

// A row failure is the head, CR LF, "on <row>.row data file !", a blank line, a tab and the
// detail, so rowError(2, "( count < 2 )") ends in "on 2.row data file !\r\n\r\n\t( count < 2 )".
QString rowError(int row, const QString& detail, const QString& head = kRowHead) {
  return head + QStringLiteral("\r\n    on ") + QString::number(row) +
         QStringLiteral(".row data file !\r\n\r\n\t") + detail;
}

// Failure for a title item that is refused as a name; quantity is 1 or 2 for the first or second
// title item, and shown is the name as stored, trailing blank included.
QString nameRefused(int quantity, const QString& shown) {
  return QString::number(quantity) +
         QStringLiteral(
             ".name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s "
             "i g n e\r\n\t(1.row of input data)\r\n\r\nSet  :  ") +
         shown;
}

// Appended after the whole message whenever the bytes hold a CR that no LF follows.
const QString kLoneCr = QStringLiteral(" ( lines end with a lone CR )");
const QString kInvalidNumber = QStringLiteral("Invalid numeric value");
const QString kLineTooLong = QStringLiteral("Line too long (at most 4096 characters)");
// The same text also reports a file over the byte cap.
const QString kTooManyPairs = QStringLiteral("Number of RawDatas is  > 10000");

// A quoted text cut to its first 40 characters.
QString cut(const QString& start) {
  // Callers pass the first 40 characters; the ellipsis shows that a longer item was shortened.
  return start + QString::fromUtf16(u"…");
}

struct ReaderCase {
  const char* what;
  QByteArray content;
  QString failure;  // English text; empty when the file loads
};

// gtest prints a parameter through PrintTo, so a failing case is named by its description instead
// of dumping its bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.what;
}

// Each ReaderCase is parsed from memory by parseRawData and must either load or fail with exactly
// its text.
class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, AcceptsOrRefusesWithTheRightMessage) {
  const ReaderCase& c = GetParam();
  NastavCestinu(false);
  const RawDataResult result = parseRawData(c.content);
  if (c.failure.isEmpty()) {
    // On success data must be set and no failure given; if data is missing, the failure text is
    // printed.
    ASSERT_TRUE(result.data) << result.failure->text().toStdString();
    EXPECT_FALSE(result.failure);
  } else {
    ASSERT_TRUE(result.failure);
    EXPECT_FALSE(result.data);
    EXPECT_EQ(result.failure->text(), c.failure);
    // Every refusal carries the same title, whatever its text.
    EXPECT_EQ(result.failure->title(), "E r r o r");
  }
}

// Builds a title "A B", then dataLines pairs "k 1" each ending in CR LF, then after; lines(2, "x")
// is "A B\r\n1 1\r\n2 1\r\nx".
QByteArray lines(int dataLines, const QByteArray& after = "") {
  QByteArray text = "A B\r\n";
  for (int k = 1; k <= dataLines; ++k) text += QByteArray::number(k) + " 1\r\n";
  return text + after;
}

// Data rows count from the first line after the title, while title problems also report row 1; a
// final empty line is a row with too few items, yet a file without a last line break loads. A lone
// CR is neither a line end nor a blank, so "1 2\r3 4" has three items and "2\r5" is one bad item.
// "1 " with 4094 nines is 4096 characters, within the line limit, so the number is refused, shown
// cut to 40 characters; a 10001st line, even empty, means too many pairs.
INSTANTIATE_TEST_SUITE_P(
    Files, Reader,
    ::testing::Values(
        ReaderCase{"two pairs", "X Y\r\n1 2\r\n3 4\r\n", ""},
        ReaderCase{"no final line break", "X Y\n1 2\n3 4", ""},
        ReaderCase{"empty file", "", rowError(1, "( count < 2 )")},
        ReaderCase{"title only", "X Y\r\n", rowError(1, "( count < 2 )")},
        ReaderCase{"one name", "X\r\n1 2\r\n", rowError(1, "( count < 2 )")},
        ReaderCase{"three names", "X Y Z\r\n1 2\r\n", rowError(1, "( count > 2 )")},
        ReaderCase{"data line with one item", "X Y\r\n1 2\r\n3\r\n", rowError(2, "( count < 2 )")},
        ReaderCase{"data line with three items", "X Y\r\n1 2 3\r\n", rowError(1, "( count > 2 )")},
        ReaderCase{"empty line after the data", "X Y\r\n1 2\r\n\r\n", rowError(2, "( count < 2 )")},
        ReaderCase{"blank line", "X Y\r\n1 2\r\n \t \r\n4 5\r\n", rowError(2, "( count < 2 )")},
        ReaderCase{"tabs and blanks around and between", "X Y\r\n\t 1 \t 2\t \r\n", ""},
        ReaderCase{"tabs between three items", "X Y\r\n1 2\r\n1\t2\t3\r\n",
                   rowError(2, "( count > 2 )")},
        ReaderCase{"name that is a number", "1 2\r\n1 2\r\n",
                   "1.name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s i g n "
                   "e\r\n\t(1.row of input data)\r\n\r\nSet  :  1 "},
        ReaderCase{"second name that is a number", "Y -0.5\r\n1 2\r\n",
                   "2.name_of_statistically_dependent_random_variables\r\n\t  n o t   a s s i g n "
                   "e\r\n\t(1.row of input data)\r\n\r\nSet  :  -0.5 "},
        ReaderCase{"zero as a name", "0 Y\r\n1 2\r\n", ""},
        ReaderCase{"exactly 10000 pairs", lines(10000), ""},
        ReaderCase{"10001 pairs", lines(10001), "Number of RawDatas is  > 10000"},
        ReaderCase{"10000 pairs and an empty line", lines(10000, "\r\n"),
                   "Number of RawDatas is  > 10000"},
        ReaderCase{"not a number", "X Y\r\n1 2\r\n3 1.5x\r\n",
                   rowError(2, "(1.5x)", "Invalid numeric value")},
        ReaderCase{"nan", "X Y\r\nnan 2\r\n", rowError(1, "(nan)", "Invalid numeric value")},
        ReaderCase{"inf", "X Y\r\n1 inf\r\n", rowError(1, "(inf)", "Invalid numeric value")},
        ReaderCase{"two commas", "X Y\r\n1,234,5 2\r\n",
                   rowError(1, "(1,234,5)", "Invalid numeric value")},
        ReaderCase{"beyond a double", "X Y\r\n1e999 2\r\n",
                   rowError(1, "(1e999)", "Invalid numeric value")},
        ReaderCase{"range too wide", "X Y\r\n-1e308 1\r\n1e308 2\r\n",
                   "The range of values of quantity X is too large"},
        ReaderCase{"binary garbage", QByteArray("X Y\r\n\x01\x02\xff \x00\x05\r\n", 13),
                   rowError(1, QString::fromUtf16(u"(<U+0001><U+0002>\u02d9)"), kInvalidNumber)},
        ReaderCase{"NUL inside a number", QByteArray("X Y\r\n1 2\0003\r\n", 12),
                   rowError(1, "(2<U+0000>3)", kInvalidNumber)},
        ReaderCase{"a number too long for a double", "X Y\r\n1 " + QByteArray(4094, '9') + "\r\n",
                   rowError(1, '(' + cut(QString(40, u'9')) + ')', kInvalidNumber)},
        ReaderCase{"a long name that is a number", QByteArray(100, '1') + " Y\r\n1 2\r\n",
                   nameRefused(1, cut(QString(40, u'1')))},
        ReaderCase{"a range too wide of a long name",
                   QByteArray(100, 'Q') + " Y\r\n-1e308 1\r\n1e308 2\r\n",
                   "The range of values of quantity " + cut(QString(40, u'Q')) + " is too large"},
        ReaderCase{"CR-only line ends", "X Y\r1 2\r3 4\r", rowError(1, "( count > 2 )") + kLoneCr},
        ReaderCase{"CR-only line ends in the data", "X Y\n1 2\r3 4\n",
                   rowError(1, "( count > 2 )") + kLoneCr},
        ReaderCase{"stray CR in a token", "X Y\r\n1 2\r5\r\n",
                   rowError(1, "(2<U+000D>5)", kInvalidNumber) + kLoneCr},
        ReaderCase{"lone CR at the very end", "X Y\n1 2\n3 4\r", ""},
        ReaderCase{"NUL in a name", QByteArray("X\0Z Y\r\n1 2\r\n", 12),
                   nameRefused(1, "X<U+0000>Z ")},
        ReaderCase{"non-breaking space in a name", "X Y\xC2\xA0Z\r\n1 2\r\n",
                   nameRefused(2, "Y<U+00A0>Z ")},
        ReaderCase{"a name of a non-breaking space only", "\xC2\xA0 Y\r\n1 2\r\n",
                   nameRefused(1, "<U+00A0> ")},
        ReaderCase{"control character in a name", "X\x01 Y\r\n1 2\r\n",
                   nameRefused(1, "X<U+0001> ")},
        ReaderCase{"zero-width space in a name", "X \xE2\x80\x8BY\r\n1 2\r\n",
                   nameRefused(2, "<U+200B>Y ")},
        ReaderCase{"letters with accents are names",
                   "\xC4\x8D"
                   "as \xC3\xBAhel\r\n1 2\r\n",
                   ""},
        ReaderCase{"very long line", "X Y\r\n1 " + QByteArray(100000, '7') + "\r\n",
                   rowError(1, '(' + cut("1 " + QString(38, u'7')) + ')', kLineTooLong)},
        ReaderCase{"very long title", QByteArray(5000, 'A') + " B\r\n1 2\r\n",
                   rowError(1, '(' + cut(QString(40, u'A')) + ')', kLineTooLong)}));

TEST(Reader, MixedBlanksTabsAndDecimalCommas) {
  // Leading blanks and runs of blanks and tabs separate items; each name is stored with one
  // trailing blank, and a decimal comma reads as a point, so "1,5" gives 1.5 while "1,234,5" is
  // refused.
  const RawDataResult result = parseRawData("  Tlak\t\tTeplota \r\n\t1,5  \t-2e-3 \r\n");
  ASSERT_TRUE(result.data);
  EXPECT_EQ(result.data->Nadpis[1], "Tlak ");
  EXPECT_EQ(result.data->Nadpis[2], "Teplota ");
  ASSERT_EQ(result.data->pairs.size(), 1u);
  EXPECT_DOUBLE_EQ(result.data->pairs[0][0], 1.5);
  EXPECT_DOUBLE_EQ(result.data->pairs[0][1], -0.002);
}

TEST(Reader, EncodingsAndByteOrderMark) {
  // The UTF-8 byte order mark is skipped and is not part of the first name.
  const RawData utf8 = *parseRawData(
                            "\xEF\xBB\xBF\xC4\x8D"
                            "as tlak\r\n1 2\r\n")
                            .data;
  EXPECT_EQ(utf8.Nadpis[1], QString::fromUtf16(u"čas "));
  // Bytes that are not valid UTF-8 are read as Windows-1250, so both encodings give the same name.
  const RawData cp1250 = *parseRawData(
                              "\xE8"
                              "as tlak\r\n1 2\r\n")
                              .data;  // "čas" in Windows-1250
  EXPECT_EQ(cp1250.Nadpis[1], QString::fromUtf16(u"čas "));
}

TEST(Reader, NameTest) {
  // Testuj returning true means the name is refused. The cases fit one rule: a name is refused
  // when it starts with a number whose value is not zero, so "5.5.5 " (5.5) and "-.5x " (-0.5) are
  // refused while "0.0.1 " (0), "+-1 " and ". " (no number read) are accepted.
  for (const char* refused : {"12a ", "-3 ", "+0.5 ", ".5 ", "1 ", "5.5.5 ", "1e5 ", "-.5x "})
    EXPECT_TRUE(Testuj(refused)) << refused;
  for (const char* accepted : {"0 ", "0.00 ", "x1 ", "E5 ", "-x ", "0.0.1 ", "+-1 ", ". ", "-. "})
    EXPECT_FALSE(Testuj(accepted)) << accepted;
}

TEST(Reader, MissingFileAndCzechMessages) {
  QTemporaryDir dir;
  const QString path = dir.filePath("missing.txt");
  const RawDataResult missing = readRawDataFile(path);
  ASSERT_TRUE(missing.failure);
  // The path is shown as given, between "File " and the spaced-out "does  n o t  e x i s t !".
  EXPECT_EQ(missing.failure->text(), "File " + path + " does  n o t  e x i s t !");
  NastavCestinu(true);
  // The same failure object now reads in Czech, so its text is produced when text() is called, not
  // when the failure is made.
  EXPECT_EQ(missing.failure->text(), QString::fromUtf16(u"Soubor ") + path +
                                         QString::fromUtf16(u"  n e e x i s t u j e  !"));
  EXPECT_EQ(parseRawData("X Y\r\n1\r\n").failure->text(),
            QString::fromUtf16(u"Neplatný počet statisticky závislých náhodných veličin\r\n    na "
                               u"1.řádku vst.dat !\r\n\r\n\t( počet < 2 )"));
  NastavCestinu(false);
}

TEST(Reader, WhatCannotBeReadSaysWhy) {
  QTemporaryDir dir;
  struct {
    const char* what;
    QString path;
    const char16_t* english;
    const char16_t* czech;
  } cases[] = {
      {"a directory", dir.path(), u" ( it is a directory )", u" ( je to adresář )"},
      // Opens, but reading fails (the first page of the address space).
      {"a read error", QStringLiteral("/proc/self/mem"), u" ( it cannot be read )",
       u" ( nelze jej číst )"},
      // Refused before opening: the window reads regular files only.
      {"a device", QStringLiteral("/dev/zero"), u" ( it is not a regular file )",
       u" ( není to obyčejný soubor )"},
      {"a device without end", QStringLiteral("/dev/urandom"), u" ( it is not a regular file )",
       u" ( není to obyčejný soubor )"},
  };
  for (const auto& c : cases) {
    const RawDataResult result = readRawDataFile(c.path);
    ASSERT_TRUE(result.failure) << c.what;
    // Both languages are checked on the same result, switching before each text() call.
    NastavCestinu(false);
    EXPECT_EQ(result.failure->text(),
              "File " + c.path + " does  n o t  e x i s t !" + QString::fromUtf16(c.english));
    NastavCestinu(true);
    EXPECT_EQ(result.failure->text(), QString::fromUtf16(u"Soubor ") + c.path +
                                          QString::fromUtf16(u"  n e e x i s t u j e  !") +
                                          QString::fromUtf16(c.czech));
  }
  NastavCestinu(false);
  if (geteuid() != 0) {  // a file without read permission is readable for root
    const QString locked = dir.filePath("locked.txt");
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("X Y\r\n1 2\r\n");
    file.close();
    // setPermissions with no flags removes every permission, so opening the file fails for a user
    // other than root.
    ASSERT_TRUE(file.setPermissions({}));
    EXPECT_TRUE(readRawDataFile(locked).failure->text().endsWith("( it cannot be read )"));
  }
}

// Within every limit but with a title of 3-byte characters: more bytes than
// 10002 lines of 4096 one-byte characters, and still read whole.
TEST(Reader, AFileWithinTheLimitsIsReadWhole) {
  QByteArray text;
  // 4094 three-byte signs plus " Y" make a title of 4096 characters but 12286 bytes; each
  // following line, '1', 4094 blanks and '2', is 4096 characters and 4098 bytes with CR LF.
  for (int i = 0; i < 4094; ++i) text += "\xE2\x82\xAC";  // the euro sign
  text += " Y\r\n";
  const QByteArray line = '1' + QByteArray(4094, ' ') + "2\r\n";
  for (int k = 1; k < 10000; ++k) text += line;
  // The last line is also 4096 characters, 1 + 4087 + 8, making 10000 pairs in all.
  text += '1' + QByteArray(4087, ' ') + "23456789\r\n";
  // 12286 + 10000 × 4098 = 40992286 bytes, more than 10002 × 4098 = 40988196, so the reader must
  // accept more bytes than 10002 full one-byte lines take.
  ASSERT_GT(text.size(), 10002LL * 4098);
  QBuffer device(&text);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  const RawDataResult result = readRawData(device, CoreFailure::plain(112, {"x"}));
  ASSERT_TRUE(result.data) << result.failure->text().toStdString();
  ASSERT_EQ(result.data->pairs.size(), 10000u);
  // The last value, after 4087 blanks, is read exactly.
  EXPECT_EQ(result.data->pairs.back()[1], 23456789);
}

// Beyond the cap a file is refused, also when its first bytes look complete.
TEST(Reader, BeyondTheByteCapAFileIsRefusedNeverReadInPart) {
  NastavCestinu(false);
  // The text is 22 bytes; caps of 18 and 21 end inside the last number or just before its LF,
  // where what was read could still pass for a complete file.
  QByteArray text = "X Y\r\n1 2\r\n3 23456789\r\n";
  for (qint64 cap : {text.size() - 4, text.size() - 1}) {
    QBuffer device(&text);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const RawDataResult result = readRawData(device, CoreFailure::plain(112, {"x"}), cap);
    ASSERT_TRUE(result.failure) << cap;
    EXPECT_FALSE(result.data);
    // Exceeding the byte cap reports the same text as too many pairs.
    EXPECT_EQ(result.failure->text(), "Number of RawDatas is  > 10000");
  }
  QBuffer whole(&text);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  // A cap equal to the file size lets the file load, so a file exactly at the cap is accepted.
  EXPECT_TRUE(readRawData(whole, CoreFailure::plain(112, {"x"}), text.size()).data);
}

// An endless source: `start`, then `repeated` over and over. It counts the
// bytes it hands out, to show where the reader stopped.
class EndlessDevice : public QIODevice {
 public:
  // repeated must not be empty, because readData takes a position modulo its size.
  EndlessDevice(QByteArray start, QByteArray repeated)
      : start_(std::move(start)), repeated_(std::move(repeated)) {
    // Unbuffered, so each read goes straight to readData and handedOut_ counts what the reader
    // requested, without a read-ahead buffer in between.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  // Sequential: no size and no seeking, as with a pipe, so the reader cannot learn the length in
  // advance.
  bool isSequential() const override { return true; }
  qint64 handedOut() const { return handedOut_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    for (qint64 i = 0; i < maxSize; ++i, ++handedOut_) {
      // at is the position past start_; with start "AB" and repeated "xyz", byte 6 has at = 4, and
      // 4 % 3 = 1 gives 'y'.
      const qint64 at = handedOut_ - start_.size();
      data[i] = at < 0 ? start_[handedOut_] : repeated_[at % repeated_.size()];
    }
    // Every request is filled in full; the device never reports end of data or an error.
    return maxSize;
  }
  // Writing is refused with -1.
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray start_, repeated_;
  // Bytes handed out so far, which is also the next read position.
  qint64 handedOut_ = 0;
};

// Reading stops at a line longer than any valid line and after more lines
// than a valid file holds, long before the byte cap; a failure before the
// place where it stopped still comes first.
TEST(Reader, StopsEarlyAtALongLineOrTooManyLines) {
  NastavCestinu(false);
  // The item shown for a line of sevens, cut to its first 40 characters.
  const QString sevens = '(' + cut(QString(40, u'7')) + ')';
  const struct {
    const char* what;
    QByteArray start, repeated;
    QString failure;
  } cases[] = {
      {"NULs without a line end (/dev/zero)", "", QByteArray(1, '\0'),
       rowError(1, '(' + cut(QString(40, u'\0').replace(QChar(0), "<U+0000>")) + ')',
                kLineTooLong)},
      {"a long title after a byte order mark", "\xEF\xBB\xBF", "A",
       rowError(1, '(' + cut(QString(40, u'A')) + ')', kLineTooLong)},
      {"a long line after good ones", "X Y\r\n1 2\r\n", "7", rowError(2, sevens, kLineTooLong)},
      {"a long line of lone CRs", "X Y\r\n1 2\r", "3 4\r",
       rowError(1, '(' + cut("1 2<U+000D>" + QString("3 4<U+000D>").repeated(9)) + ')',
                kLineTooLong) +
           kLoneCr},
      {"a bad number before the long line", "X Y\r\n1 2\r\n3 x\r\n", "7",
       rowError(2, "(x)", kInvalidNumber)},
      {"a refused name before the long line", "1 Y\r\n", "7", nameRefused(1, "1 ")},
      {"a range too wide is checked after all lines", "X Y\r\n-1e308 1\r\n1e308 2\r\n", "7",
       rowError(3, sevens, kLineTooLong)},
      {"a long line where pair 10001 would be", lines(10000), "7", kTooManyPairs},
      {"endless short lines", "X Y\r\n", "1 2\r\n", kTooManyPairs},
      {"endless empty lines", "X Y\r\n1 2\r\n", "\n", rowError(2, "( count < 2 )")},
      {"a bad line among endless ones", "X Y\r\n1 2\r\n1\r\n", "1 2\r\n",
       rowError(2, "( count < 2 )")},
  };
  for (const auto& c : cases) {
    EndlessDevice device(c.start, c.repeated);
    const RawDataResult result = readRawData(device, CoreFailure::plain(112, {"x"}));
    ASSERT_TRUE(result.failure) << c.what;
    EXPECT_EQ(result.failure->text(), c.failure) << c.what;
    // Less than 1 MiB handed out in each case shows that reading stopped at the failing line, long
    // before the byte cap.
    EXPECT_LT(device.handedOut(), 1 << 20) << c.what;
  }
}

// The limit counts characters, not bytes: a line of 4096 characters of 3 bytes
// each (and a byte order mark before the title) is not too long; one
// character more is.
TEST(Reader, TheLineLimitCountsCharacters) {
  NastavCestinu(false);
  // Builds count euro signs, three bytes each.
  auto euros = [](int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += "\xE2\x82\xAC";
    return text;
  };
  const QString shown = '(' + cut(QString(40, QChar(0x20AC))) + ')';
  const struct {
    const char* what;
    QByteArray content;
    QString failure;
  } cases[] = {
      {"data line of 4096", "X Y\r\n" + euros(4096) + "\r\n", rowError(1, "( count < 2 )")},
      {"data line of 4097", "X Y\r\n" + euros(4097) + "\r\n", rowError(1, shown, kLineTooLong)},
      {"title of 4096", "\xEF\xBB\xBF" + euros(4096) + "\r\n1 2\r\n", rowError(1, "( count < 2 )")},
      {"title of 4097", "\xEF\xBB\xBF" + euros(4097) + "\r\n1 2\r\n",
       rowError(1, shown, kLineTooLong)},
      {"unfinished title of 4097", "\xEF\xBB\xBF" + euros(4097), rowError(1, shown, kLineTooLong)},
  };
  for (const auto& c : cases) {
    QByteArray bytes = c.content;
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const RawDataResult result = readRawData(device, CoreFailure::plain(112, {"x"}));
    ASSERT_TRUE(result.failure) << c.what;
    EXPECT_EQ(result.failure->text(), c.failure) << c.what;
    // parseRawData on the same bytes must give the same message as reading them from a device.
    EXPECT_EQ(parseRawData(c.content).failure->text(), c.failure) << c.what;
  }
}

TEST(Reader, FailedLoadKeepsThePreviousDataSet) {
  auto model = coretest::computed({{1, 2}, {3, 4}, {5, 6}}, 8);
  ASSERT_TRUE(model);
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("P Q\r\n7 8\r\n9\r\n");
  bad.close();
  // readRawDataFile does not take the model, so a refused file leaves the earlier count, names and
  // values in place.
  const RawDataResult result = readRawDataFile(bad.fileName());
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(model->PocetPrvku, 3);
  EXPECT_EQ(model->Nadpis[1], "X ");
  EXPECT_EQ(model->PrvData[1][1], 1);
}

TEST(Reader, CommitSetsRangesWidthsAndCountLast) {
  auto model = std::make_unique<DataModel>();
  const RawData data = *parseRawData("X Y\r\n0 -1\r\n10 3\r\n4 1\r\n").data;
  // MinMax[1] holds the minima, MinMax[2] the maxima and MinMax[3] the class widths of each
  // quantity: (10 - 0) / 32 = 0.3125 and (3 - (-1)) / 32 = 0.125.
  commitRawData(*model, data, 32);
  EXPECT_EQ(model->PocetPrvku, 3);
  EXPECT_EQ(model->TridaN, 32);
  EXPECT_EQ(model->MinMax[1][1], 0);
  EXPECT_EQ(model->MinMax[2][1], 10);
  EXPECT_EQ(model->MinMax[1][2], -1);
  EXPECT_EQ(model->MinMax[2][2], 3);
  EXPECT_DOUBLE_EQ(model->MinMax[3][1], 0.3125);
  EXPECT_DOUBLE_EQ(model->MinMax[3][2], 0.125);
  // A shorter file later leaves the old pairs above PocetPrvku alone.
  commitRawData(*model, *parseRawData("X Y\r\n5 5\r\n").data, 32);
  EXPECT_EQ(model->PocetPrvku, 1);
  EXPECT_EQ(model->PrvData[3][1], 4);
}

}  // namespace
