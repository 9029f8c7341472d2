// The raw data reader: what it accepts, what it refuses and with which message.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "core_fixture.h"
#include "data/raw_data_reader.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

const QString kRowHead =
    QStringLiteral("Invalid number of statistically dependent random variables");

QString rowError(int row, const QString& detail, const QString& head = kRowHead) {
  return head + QStringLiteral("\r\n    on ") + QString::number(row) +
         QStringLiteral(".row data file !\r\n\r\n\t") + detail;
}

struct ReaderCase {
  const char* what;
  QByteArray content;
  QString failure;  // English text; empty when the file loads
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.what;
}

class Reader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, AcceptsOrRefusesWithTheRightMessage) {
  const ReaderCase& c = GetParam();
  NastavCestinu(false);
  const RawDataResult result = parseRawData(c.content);
  if (c.failure.isEmpty()) {
    ASSERT_TRUE(result.data) << result.failure->text().toStdString();
    EXPECT_FALSE(result.failure);
  } else {
    ASSERT_TRUE(result.failure);
    EXPECT_FALSE(result.data);
    EXPECT_EQ(result.failure->text(), c.failure);
    EXPECT_EQ(result.failure->title(), "E r r o r");
  }
}

QByteArray lines(int dataLines, const QByteArray& after = "") {
  QByteArray text = "A B\r\n";
  for (int k = 1; k <= dataLines; ++k) text += QByteArray::number(k) + " 1\r\n";
  return text + after;
}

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
        ReaderCase{
            "binary garbage", QByteArray("X Y\r\n\x01\x02\xff \x00\x05\r\n", 13),
            rowError(1, QString::fromUtf16(u"(\u0001\u0002\u02d9)"), "Invalid numeric value")},
        ReaderCase{"very long line", "X Y\r\n1 " + QByteArray(100000, '7') + "\r\n",
                   rowError(1, "(1 " + QString(22, u'7') + "...)", "Invalid numeric value")}));

TEST(Reader, MixedBlanksTabsAndDecimalCommas) {
  const RawDataResult result = parseRawData("  Tlak\t\tTeplota \r\n\t1,5  \t-2e-3 \r\n");
  ASSERT_TRUE(result.data);
  EXPECT_EQ(result.data->Nadpis[1], "Tlak ");
  EXPECT_EQ(result.data->Nadpis[2], "Teplota ");
  ASSERT_EQ(result.data->pairs.size(), 1u);
  EXPECT_DOUBLE_EQ(result.data->pairs[0][0], 1.5);
  EXPECT_DOUBLE_EQ(result.data->pairs[0][1], -0.002);
}

TEST(Reader, EncodingsAndByteOrderMark) {
  const RawData utf8 = *parseRawData(
                            "\xEF\xBB\xBF\xC4\x8D"
                            "as tlak\r\n1 2\r\n")
                            .data;
  EXPECT_EQ(utf8.Nadpis[1], QString::fromUtf16(u"čas "));
  const RawData cp1250 = *parseRawData(
                              "\xE8"
                              "as tlak\r\n1 2\r\n")
                              .data;  // "čas" in Windows-1250
  EXPECT_EQ(cp1250.Nadpis[1], QString::fromUtf16(u"čas "));
}

TEST(Reader, NameTest) {
  for (const char* refused : {"12a ", "-3 ", "+0.5 ", ".5 ", "1 "})
    EXPECT_TRUE(Testuj(refused)) << refused;
  for (const char* accepted : {"0 ", "0.00 ", "x1 ", "E5 ", "-x ", "0.0.1 "})
    EXPECT_FALSE(Testuj(accepted)) << accepted;
}

TEST(Reader, MissingFileAndCzechMessages) {
  QTemporaryDir dir;
  const QString path = dir.filePath("missing.txt");
  const RawDataResult missing = readRawDataFile(path);
  ASSERT_TRUE(missing.failure);
  EXPECT_EQ(missing.failure->text(), "File " + path + " does  n o t  e x i s t !");
  NastavCestinu(true);
  EXPECT_EQ(missing.failure->text(), QString::fromUtf16(u"Soubor ") + path +
                                         QString::fromUtf16(u"  n e e x i s t u j e  !"));
  EXPECT_EQ(parseRawData("X Y\r\n1\r\n").failure->text(),
            QString::fromUtf16(u"Neplatný počet statisticky závislých náhodných veličin\r\n    na "
                               u"1.řádku vst.dat !\r\n\r\n\t( počet < 2 )"));
  NastavCestinu(false);
}

TEST(Reader, FailedLoadKeepsThePreviousDataSet) {
  auto model = coretest::computed({{1, 2}, {3, 4}, {5, 6}}, 8);
  ASSERT_TRUE(model);
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.txt"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("P Q\r\n7 8\r\n9\r\n");
  bad.close();
  const RawDataResult result = readRawDataFile(bad.fileName());
  ASSERT_TRUE(result.failure);
  EXPECT_EQ(model->PocetPrvku, 3);
  EXPECT_EQ(model->Nadpis[1], "X ");
  EXPECT_EQ(model->PrvData[1][1], 1);
}

TEST(Reader, CommitSetsRangesWidthsAndCountLast) {
  auto model = std::make_unique<DataModel>();
  const RawData data = *parseRawData("X Y\r\n0 -1\r\n10 3\r\n4 1\r\n").data;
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
