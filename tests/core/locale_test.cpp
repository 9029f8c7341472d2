// Numbers in raw data, ".dis" files and coefficients do not follow the C
// library's locale: under a decimal-comma locale everything comes out the same.
#include <gtest/gtest.h>

#include <clocale>

#include "core_fixture.h"
#include "correlation/correlation.h"
#include "data/raw_data_reader.h"
#include "output/dis_writer.h"
#include "support/environment_locale.h"

namespace {

using namespace varnix;

// Everything the test compares between the two locales: the parsed pairs, the three ".dis" files,
// and the correlation numbers.
struct Results {
  std::vector<std::array<double, 2>> pairs;
  QByteArray dis1, dis2, dis2d;
  double pearson = 0, spearman = 0, index = 0;
};

Results readAndCompute() {
  Results r;
  // The input mixes point and comma decimals, signs, exponents, a leading dot and CRLF line ends.
  const RawDataResult read =
      parseRawData("Tlak Teplota\r\n1.5 2,25\r\n-12.5 0\r\n-0.75 3e0\r\n-6 1.5E-0\r\n4,5 .5\r\n");
  // A failed read leaves the Results empty, so the pair-count assertion below fails instead of the
  // test crashing.
  if (!read.data) return r;
  r.pairs = read.data->pairs;
  auto model = std::make_unique<DataModel>();
  commitRawData(*model, *read.data, 4);
  RUN(*model);
  r.dis1 = disFile1D(*model, 1);
  r.dis2 = disFile1D(*model, 2);
  r.dis2d = disFile2D(*model);
  const CorrelationTable table = KoreKoef(*model, true, true);
  r.pearson = table.rows.row[1].pearson;
  r.spearman = table.rows.row[1].spearman;
  r.index = table.dependentIndex;
  return r;
}

TEST(Locale, DecimalCommaLocaleChangesNoNumber) {
  // Kept in an optional so the C-locale results outlive the scope that restores the previous
  // locale.
  std::optional<Results> inC;
  {
    const testsupport::ScopedLocale c("C");
    inC = readAndCompute();
  }
  ASSERT_EQ(inC->pairs.size(), 5u);
  EXPECT_EQ(inC->pairs[0], (std::array<double, 2>{1.5, 2.25}));
  EXPECT_EQ(inC->pairs[4], (std::array<double, 2>{4.5, 0.5}));

  const testsupport::ScopedLocale czech(testsupport::kCommaLocale);
  ASSERT_TRUE(czech.ok()) << "the locale " << testsupport::kCommaLocale
                          << " is missing; scripts/varnix.sh creates it";
  // Confirms the comma locale is really active; otherwise the equal results below would prove
  // nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(readDecimal(u"1.5"), 1.5);
  EXPECT_EQ(readDecimal(u"-2,5e-3"), -0.0025);
  const Results inCzech = readAndCompute();
  EXPECT_EQ(inCzech.pairs, inC->pairs);
  EXPECT_EQ(inCzech.dis1, inC->dis1);
  EXPECT_EQ(inCzech.dis2, inC->dis2);
  EXPECT_EQ(inCzech.dis2d, inC->dis2d);
  // Equality with the C run alone would not catch both runs writing commas, so the point is
  // checked in the text itself.
  EXPECT_TRUE(inCzech.dis1.contains("Min=-12.50000\r\n")) << inCzech.dis1.toStdString();
  EXPECT_EQ(inCzech.pearson, inC->pearson);
  EXPECT_EQ(inCzech.spearman, inC->spearman);
  EXPECT_EQ(inCzech.index, inC->index);
}

}  // namespace
