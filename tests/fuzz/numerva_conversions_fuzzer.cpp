// Fuzz target: Numerva's text-to-number conversions and number shapes. The
// conversions complain in a message dialog; this target is built with
// Numerva's sources and its own DefMessageDlg (numerva_dialog_stub.cpp), which
// only counts the complaints, so a run needs no display.
#include <QtCore/QString>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "numerva/numerva.h"
#include "numerva_dialog_stub.h"

namespace {

using namespace numerva;

const QString kComplaint = QStringLiteral("not a number");

// Calls a conversion and checks its contract: true and no dialog, or false,
// exactly one dialog with the caller's text (the value is then of no meaning).
template <typename T, typename Conversion>
bool convert(Conversion conversion, const QString& text, T& value) {
  fuzzstub::complaints = 0;
  value = T(42);
  const bool ok = conversion(text, value, kComplaint);
  FUZZ_CHECK(fuzzstub::complaints == (ok ? 0 : 1));
  if (!ok) FUZZ_CHECK(fuzzstub::lastText == kComplaint);
  return ok;
}

// The text without leading blanks and with a lone leading "+" removed: what
// std::from_chars reads the same way.
std::string plainLiteral(const QString& text) {
  std::string s = text.toStdString();
  s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
  if (s.size() > 1 && s[0] == '+' && s[1] != '+' && s[1] != '-') s.erase(0, 1);
  return s;
}

bool onlyNumberCharacters(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789.eE+-") == std::string::npos;
}

void checkDouble(const QString& text) {
  double value;
  const bool ok = convert<double>(prevod_doub, text, value);
  long double extended;
  const bool extendedOk = convert<long double>(prevod_extended, text, extended);
  if (ok) {
    FUZZ_CHECK(std::isfinite(value) && extendedOk);
    if (std::isnormal(value))
      FUZZ_CHECK(std::fabs(static_cast<double>(extended) - value) <= 1e-15 * std::fabs(value));
  } else if (extendedOk) {
    FUZZ_CHECK(std::fabs(extended) > 1e308L);  // beyond double only
  }

  // The accepted shape is the one std::from_chars reads in the "C" locale.
  const std::string literal = plainLiteral(text);
  if (!onlyNumberCharacters(literal)) {
    FUZZ_CHECK(!ok);
    return;
  }
  double expected = 0;
  const auto [end, error] =
      std::from_chars(literal.data(), literal.data() + literal.size(), expected);
  const bool whole = end == literal.data() + literal.size();
  if (error == std::errc() && whole) FUZZ_CHECK(ok && value == expected);
  if (error == std::errc::invalid_argument || (error == std::errc() && !whole)) FUZZ_CHECK(!ok);
}

void checkInteger(const QString& text) {
  int value;
  const bool ok = convert<int>(prevod_long, text, value);
  const std::string literal = plainLiteral(text);
  if (literal.empty() || literal.find_first_not_of("0123456789-") != std::string::npos ||
      literal.size() > 18)
    return;
  long long expected = 0;
  const auto [end, error] =
      std::from_chars(literal.data(), literal.data() + literal.size(), expected);
  if (error != std::errc() || end != literal.data() + literal.size()) {
    FUZZ_CHECK(!ok);
    return;
  }
  const bool fits = expected >= INT32_MIN && expected <= INT32_MAX;
  FUZZ_CHECK(ok == fits);
  if (ok) FUZZ_CHECK(value == expected);
}

// A shape read back with std::from_chars differs from the value by at most
// `tolerance`.
void checkShape(const QString& shape, double value, double tolerance) {
  const std::string s = shape.trimmed().toStdString();
  double back = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), back);
  FUZZ_CHECK(error == std::errc() && end == s.data() + s.size());
  FUZZ_CHECK(std::fabs(back - value) <= tolerance);
}

void checkShapes(double x) {
  // The shapes the interface follows the regional settings with: no crash.
  (void)StrBottomGraf(x);
  (void)StrNa5(x);
  (void)StrNa10(StrNaCarku4(x));
  if (std::isnan(x)) {
    FUZZ_CHECK(StrNaCarku1(x).trimmed() == QLatin1String("NAN"));
    return;
  }
  if (std::isinf(x)) {
    FUZZ_CHECK(StrNaCarku1(x).trimmed() == QLatin1String(x > 0 ? "INF" : "-INF"));
    return;
  }
  // The fixed shapes write a point whatever the locale; they read back within
  // their digits (scientific: significant digits; fixed: decimals).
  const double a = std::fabs(x);
  if (a < 1e-300 || a > 1e300) return;
  checkShape(StrNaCarku(x), x, 1e-5 * a);
  checkShape(StrNaCarku1(x), x, 1e-5 * a);
  checkShape(StrNaCarku2(x), x, 1e-2 * a);
  checkShape(StrNaCarku6(x), x, 1e-4 * a);
  checkShape(StrNaCarku3(x), x, a < 0.00001 ? 1e-5 * a : 1e-10 + 1e-14 * a);
  checkShape(StrNaCarku4(x), x, 1e-5 + 1e-11 * a);
  checkShape(StrNaCarku5(x), x, 1e-9 + 1e-9 * a);
  checkShape(TiskPrv(x), x, 1e-17 * a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  checkDouble(text);
  checkInteger(text);

  double parsed;
  if (convert<double>(prevod_doub, text, parsed)) checkShapes(parsed);
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, bytes, sizeof raw);
    checkShapes(raw);
    qint64 whole;
    std::memcpy(&whole, bytes, sizeof whole);
    (void)StrNaInt(whole);
    (void)StrNaInt1(whole);
    (void)StrNaInt2(static_cast<int>(whole));
  }
  return 0;
}
