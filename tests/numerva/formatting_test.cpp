// Number shapes of the library: exact texts, whatever the regional settings.
#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

#include "numerva/numerva.h"
#include "support/environment_locale.h"

namespace {

using namespace numerva;

// Non-finite inputs for the NAN and INF shapes.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// std::function lets each case carry a different formatter.
struct FormatCase {
  const char* name;
  std::function<QString(double)> format;
  double value;
  const char* expected;
};

// Labels a failing case by formatter and input value.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name << "(" << c.value << ")";
}

class NumberShapes : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberShapes, GiveExactText) {
  const FormatCase& c = GetParam();
  // Compared as std::string so that a failure prints both texts.
  EXPECT_EQ(c.format(c.value).toStdString(), c.expected);
}

// Scientific shapes: a blank or a minus, six significant digits and an exponent of at least two
// digits; 999999.5 rounds up to 1.00000E+06 with the carry moving into the exponent, 1e-300 takes
// three exponent digits, and NaN and infinity keep the sign slot.
INSTANTIATE_TEST_SUITE_P(
    Scientific, NumberShapes,
    ::testing::Values(FormatCase{"StrNaCarku1", StrNaCarku1, 0.5, " 5.00000E-01"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, -0.5, "-5.00000E-01"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 0, " 0.00000E+00"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 123456, " 1.23456E+05"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 1234565, " 1.23457E+06"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 999999.5, " 1.00000E+06"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 1e-300, " 1.00000E-300"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, 0.375, " 3.75000E-01"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, kNaN, " NAN"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, kInf, " INF"},
                      FormatCase{"StrNaCarku1", StrNaCarku1, -kInf, "-INF"},
                      FormatCase{"StrNaCarku", StrNaCarku, -1, "-1.00000E+00"},
                      FormatCase{"StrNaCarku2", StrNaCarku2, 0.12345, " 1.23E-01"},
                      FormatCase{"StrNaCarku6", StrNaCarku6, 98765.4321, " 9.8765E+04"}));

// Fixed shapes: StrNaCarku4 writes five decimals and keeps the minus of a value rounded to zero,
// while StrNaCarku5 writes nine and drops it; StrNaCarku4 keeps 123456789012 fixed but writes
// 1234567890123 with an exponent, and StrNaCarku3 writes 1e-5 fixed with ten decimals but 1e-6 in
// scientific form.
INSTANTIATE_TEST_SUITE_P(
    Fixed, NumberShapes,
    ::testing::Values(
        FormatCase{"StrNaCarku4", StrNaCarku4, 3.14159265, " 3.14159"},
        FormatCase{"StrNaCarku4", StrNaCarku4, -2, "-2.00000"},
        FormatCase{"StrNaCarku4", StrNaCarku4, 0.3125, " 0.31250"},
        FormatCase{"StrNaCarku4", StrNaCarku4, 0.015625, " 0.01563"},  // halves away from zero
        FormatCase{"StrNaCarku4", StrNaCarku4, -0.000001, "-0.00000"},
        FormatCase{"StrNaCarku4", StrNaCarku4, 9.999996, " 10.00000"},
        FormatCase{"StrNaCarku4", StrNaCarku4, 123456789012.345678, " 123456789012.00000"},
        FormatCase{"StrNaCarku4", StrNaCarku4, 1234567890123.0, " 1.23456789012E12"},
        FormatCase{"StrNaCarku5", StrNaCarku5, -0.0000000001, " 0.000000000"},
        FormatCase{"StrNaCarku5", StrNaCarku5, 0.0000000001, " 0.000000000"},
        FormatCase{"StrNaCarku5", StrNaCarku5, 10, " 10.000000000"},
        FormatCase{"StrNaCarku5", StrNaCarku5, -0.25, "-0.250000000"},
        FormatCase{"StrNaCarku3", StrNaCarku3, 0.000001, " 1.00000E-06"},
        FormatCase{"StrNaCarku3", StrNaCarku3, 0, " 0.0000000000"},
        FormatCase{"StrNaCarku3", StrNaCarku3, 0.00001, " 0.0000100000"},
        FormatCase{"StrNaCarku3", StrNaCarku3, -1.5, "-1.5000000000"}));

// TiskPrv takes a long double and writes eighteen significant digits with an unpadded exponent.
TEST(NumberShapes, TiskPrvWritesEighteenSignificantDigits) {
  EXPECT_EQ(TiskPrv(1.0L / 3).toStdString(), " 3.33333333333333333E-1");
  EXPECT_EQ(TiskPrv(-250).toStdString(), "-2.50000000000000000E+2");
  EXPECT_EQ(TiskPrv(0).toStdString(), " 0.00000000000000000E+0");
}

// StrBottomGraf uses the system separator and five significant digits: 0.5, 12.5 and 50000 stay
// fixed, while 0, 0.001 and 123456 take an exponent.
TEST(NumberShapes, StrBottomGrafFollowsTheSizeOfTheValue) {
  const QString sep = QLocale::system().decimalPoint();
  // Turns the point of an expected text into the system separator.
  auto withSep = [&](QString s) { return s.replace(u'.', sep); };
  EXPECT_EQ(StrBottomGraf(0.5), withSep("0.50000"));
  EXPECT_EQ(StrBottomGraf(12.5), withSep("12.500"));
  EXPECT_EQ(StrBottomGraf(50000), "50000");
  EXPECT_EQ(StrBottomGraf(0), withSep("0.0000E+0"));
  EXPECT_EQ(StrBottomGraf(-3.25), withSep("-3.2500"));
  EXPECT_EQ(StrBottomGraf(123456), withSep("1.2346E+5"));
  EXPECT_EQ(StrBottomGraf(0.001), withSep("1.0000E-3"));
}

// StrNaInt right-aligns in twelve characters; of the shown values, 1234567 takes the scientific
// shape while the long long -123456789012 is written whole, and StrNaInt1 pads to six characters.
TEST(NumberShapes, RightAlignedIntegers) {
  EXPECT_EQ(StrNaInt(7), QString(11, u' ') + "7");
  EXPECT_EQ(StrNaInt(999999), QString(6, u' ') + "999999");
  EXPECT_EQ(StrNaInt(-5), QString(10, u' ') + "-5");
  EXPECT_EQ(StrNaInt(1234567), " 1.23457E+06");
  EXPECT_EQ(StrNaInt(-123456789012LL), "-123456789012");
  EXPECT_EQ(StrNaInt1(42), "    42");
  EXPECT_EQ(StrNaInt1(123456), "123456");
  EXPECT_EQ(StrNaInt2(5), "    5");
  EXPECT_EQ(StrNaInt2(42), "   42");
  EXPECT_EQ(StrNaInt2(999), "  999");
  EXPECT_EQ(StrNaInt2(1000), "1000");
  EXPECT_EQ(StrNaInt2(-7), "    -7");
}

// StrNa10 pads on the right to eleven characters and leaves longer texts whole; StrNa5
// right-aligns in six characters with a trailing blank, shows 0.1 + 0.2 as 0.3, and switches 1e-6
// and 1e20 to exponent form.
TEST(NumberShapes, PaddedTexts) {
  EXPECT_EQ(StrNa10("abc"), "abc" + QString(8, u' '));
  EXPECT_EQ(StrNa10("abcdefghijkl"), "abcdefghijkl");
  const QString sep = QLocale::system().decimalPoint();
  EXPECT_EQ(StrNa5(1.5), "   1" + sep + "5 ");
  EXPECT_EQ(StrNa5(0.000001), "  1E-6 ");
  EXPECT_EQ(StrNa5(0.00001), "0" + sep + "00001 ");
  EXPECT_EQ(StrNa5(1e20), "  1E20 ");
  EXPECT_EQ(StrNa5(-2), "    -2 ");
  EXPECT_EQ(StrNa5(0.1 + 0.2), "   0" + sep + "3 ");
}

// Run a second time with Czech regional settings (LC_ALL=cs_CZ.UTF-8): the
// separator of the point shapes stays a point, the two regional shapes follow
// the settings.
TEST(RegionalSettings, PointShapesIgnoreTheDecimalComma) {
  // LC_ALL tells which of the two runs this is.
  const bool czech = qEnvironmentVariable("LC_ALL").startsWith("cs");
  if (czech) {
    // Both Qt and the C library must report a comma, or the Czech run proves nothing.
    ASSERT_EQ(QLocale::system().decimalPoint(), ",");
    // The C library must really run under it, not fall back to "C".
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "the locale " << qPrintable(qEnvironmentVariable("LC_ALL")) << " is not installed";
  }
  // The point shapes give the same text in both runs; only StrBottomGraf and StrNa5 change with
  // the settings.
  EXPECT_EQ(StrNaCarku1(0.5), " 5.00000E-01");
  EXPECT_EQ(StrNaCarku4(-12.5), "-12.50000");
  EXPECT_EQ(StrNaCarku5(0.03125), " 0.031250000");
  EXPECT_EQ(StrBottomGraf(0.5), czech ? "0,50000" : "0.50000");
  EXPECT_EQ(StrNa5(2.5), czech ? "   2,5 " : "   2.5 ");
}

// The C library switched to a decimal-comma locale inside the process (as the
// Qt application does from the environment): the shapes and the conversions
// still write and read a point.
TEST(RegionalSettings, CommaLocaleOfTheCLibraryChangesNothing) {
  // Switches the C library's locale to a decimal-comma one for the scope of this test.
  const testsupport::ScopedLocale czech(testsupport::kCommaLocale);
  ASSERT_TRUE(czech.ok()) << "the locale " << testsupport::kCommaLocale
                          << " is missing; scripts/varnix.sh creates it";
  // Confirms that the switch took effect, so the checks below really run under a comma.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  double value = 0;
  EXPECT_TRUE(prevod_doub("1.5", value, "x"));
  EXPECT_EQ(value, 1.5);
  EXPECT_TRUE(prevod_doub(" -2.5e-3", value, "x"));
  EXPECT_EQ(value, -0.0025);
  long double extended = 0;
  EXPECT_TRUE(prevod_extended("0.1", extended, "x"));
  // Exact equality with 0.1L shows the text is read at long double precision.
  EXPECT_EQ(extended, 0.1L);
  int whole = 0;
  EXPECT_TRUE(prevod_long("-42", whole, "x"));
  EXPECT_EQ(whole, -42);
  // The output shapes also keep the point under the comma locale.
  EXPECT_EQ(TiskPrv(1.0L / 3), " 3.33333333333333333E-1");
  EXPECT_EQ(StrNaCarku1(0.5), " 5.00000E-01");
  EXPECT_EQ(StrNaCarku4(-12.5), "-12.50000");
}

}  // namespace
