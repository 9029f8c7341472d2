// Text-to-number conversions that complain in an error dialog when the text is
// not a number: optional blanks in front, an optional sign, digits with a point
// as decimal separator and an optional exponent; nothing may follow.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "decimal_parse.h"
#include "numerva.h"

namespace numerva {
namespace {

const QString kErrorTitle = QStringLiteral("E r r o r");

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a text that is a decimal floating-point number in the accepted
// shape after optional leading blanks; read the same way in every locale.
// Nothing when the text has another shape or the value is beyond the type.
template <typename T>
std::optional<T> floatValue(const QString& text) {
  const std::string s = text.toStdString();
  const std::size_t start = std::min(s.find_first_not_of(' '), s.size());
  const std::optional<T> value = detail::parseDecimal<T>(std::string_view(s).substr(start));
  if (!value || std::isinf(*value)) return std::nullopt;
  return value;
}

bool fail(const QString& txt) {
  DefMessageDlg(kErrorTitle, txt, mtError, mbOK, mrOk, 0);
  return false;
}

}  // namespace

bool prevod_doub(const QString& ret, double& prev, const QString& txt) {
  const std::optional<double> value = floatValue<double>(ret);
  prev = value.value_or(0);
  return value ? true : fail(txt);
}

bool prevod_extended(const QString& ret, long double& prev, const QString& txt) {
  const std::optional<long double> value = floatValue<long double>(ret);
  prev = value.value_or(0);
  return value ? true : fail(txt);
}

// Decimal digits, or hexadecimal digits after "$" or "0x", with an optional sign.
bool prevod_long(const QString& ret, int& prev, const QString& txt) {
  prev = 0;
  const std::string s = ret.toStdString();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == s.size()) return fail(txt);
  long long value = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (isDigit(c)) {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return fail(txt);
    }
    value = value * base + digit;
    if (value > 0x100000000LL) return fail(txt);
  }
  if (negative) value = -value;
  if (base == 10 &&
      (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()))
    return fail(txt);
  if (base == 16 && (value > 0xFFFFFFFFLL || value < -0x80000000LL)) return fail(txt);
  prev = static_cast<int>(static_cast<quint32>(value));
  return true;
}

}  // namespace numerva
