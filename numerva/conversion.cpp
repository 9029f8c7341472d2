// Text-to-number conversions that complain in an error dialog when the text is
// not a number: optional blanks in front, an optional sign, digits with a point
// as decimal separator and an optional exponent; nothing may follow.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "numerva.h"

namespace numerva {
namespace {

const QString kErrorTitle = QStringLiteral("E r r o r");

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text without its leading blanks, when it is a decimal floating-point
// number in the accepted shape; otherwise empty.
std::string floatLiteral(const QString& text) {
  const std::string s = text.toStdString();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return {};
  }
  if (i != s.size()) return {};
  return s.substr(start);
}

bool fail(const QString& txt) {
  DefMessageDlg(kErrorTitle, txt, mtError, mbOK, mrOk, 0);
  return false;
}

}  // namespace

bool prevod_doub(const QString& ret, double& prev, const QString& txt) {
  prev = 0;
  const std::string literal = floatLiteral(ret);
  if (literal.empty()) return fail(txt);
  errno = 0;
  prev = std::strtod(literal.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(prev)) return fail(txt);
  return true;
}

bool prevod_extended(const QString& ret, long double& prev, const QString& txt) {
  prev = 0;
  const std::string literal = floatLiteral(ret);
  if (literal.empty()) return fail(txt);
  errno = 0;
  prev = std::strtold(literal.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(prev)) return fail(txt);
  return true;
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
