#include "import/text_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numerva/decimal_parse.h"

namespace varnix {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads a run of digits at `i`: how many (at most `most`, else none at all).
int digitRun(std::string_view s, std::size_t& i, int most) {
  std::size_t k = i;
  while (k < s.size() && isDigit(s[k])) ++k;
  const auto n = static_cast<int>(k - i);
  if (n == 0 || n > most) return 0;
  i = k;
  return n;
}

void skipBlanks(std::string_view s, std::size_t& i) {
  while (i < s.size() && isBlank(s[i])) ++i;
}

// Three groups of digits split by one separator ('-', '.' or '/', the same
// twice; after a point blanks may follow), and after points one more point:
// 2024-03-05, 5.3.2024, 5. 3. 2024., 05/03/24.
bool matchDate(std::string_view s, std::size_t& i) {
  std::size_t k = i;
  const int first = digitRun(s, k, 4);
  if (first == 0 || k >= s.size()) return false;
  const char sep = s[k];
  if (sep != '-' && sep != '.' && sep != '/') return false;
  int groups = 1;
  int fourDigits = first == 4;
  while (groups < 3) {
    if (k >= s.size() || s[k] != sep) return false;
    ++k;
    if (sep == '.') skipBlanks(s, k);
    const int n = digitRun(s, k, 4);
    if (n == 0) return false;
    fourDigits += n == 4;
    ++groups;
  }
  if (fourDigits > 1) return false;
  if (sep == '.' && k < s.size() && s[k] == '.') ++k;
  i = k;
  return true;
}

// 12:30, 12:30:15, 12:30:15.250, with an optional AM or PM.
bool matchTime(std::string_view s, std::size_t& i) {
  std::size_t k = i;
  if (digitRun(s, k, 2) == 0) return false;
  for (int part = 0; part < 2; ++part) {
    if (k >= s.size() || s[k] != ':') {
      if (part == 0) return false;
      break;
    }
    ++k;
    if (digitRun(s, k, 2) != 2) return false;
  }
  if (k + 1 < s.size() && (s[k] == '.' || s[k] == ',') && isDigit(s[k + 1])) {
    ++k;
    while (k < s.size() && isDigit(s[k])) ++k;
  }
  std::size_t m = k;
  skipBlanks(s, m);
  if (m + 2 <= s.size()) {
    const char a = static_cast<char>(s[m] | 0x20), b = static_cast<char>(s[m + 1] | 0x20);
    if ((a == 'a' || a == 'p') && b == 'm') k = m + 2;
  }
  i = k;
  return true;
}

// A time zone after a time: Z, +01:00, -0500.
void skipZone(std::string_view s, std::size_t& i) {
  if (i < s.size() && s[i] == 'Z') {
    ++i;
    return;
  }
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    std::size_t k = i + 1;
    if (digitRun(s, k, 4) == 0) return;
    if (k < s.size() && s[k] == ':') {
      ++k;
      if (digitRun(s, k, 2) != 2) return;
    }
    i = k;
  }
}

}  // namespace

std::string_view trimmedBlanks(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool looksLikeDateOrTime(std::string_view text) {
  const std::string_view s = trimmedBlanks(text);
  std::size_t i = 0;
  if (matchDate(s, i)) {
    if (i == s.size()) return true;
    if (s[i] == 'T') {
      ++i;
    } else {
      const std::size_t before = i;
      skipBlanks(s, i);
      if (i == before) return false;
    }
  }
  if (!matchTime(s, i)) return false;
  skipZone(s, i);
  return i == s.size();
}

namespace {

// A decimal literal as a whole: an optional sign, digits with at most one
// `mark` among them, an optional exponent.
struct Literal {
  bool valid = false;
  bool negative = false;
  std::size_t markAt = std::string_view::npos;
  // Clinger's fast path: with at most 15 digits and a power of ten up to 22,
  // mantissa and power are exact doubles and one multiplication or division
  // rounds correctly, to the double the full conversion gives.
  bool exact = false;
  std::uint64_t mantissa = 0;
  int power = 0;  // of ten
};

Literal scanLiteral(std::string_view s, char mark) {
  Literal literal;
  std::size_t i = 0;
  const std::size_t n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) literal.negative = s[i++] == '-';
  int digits = 0, fraction = 0;
  auto digitRunInto = [&](bool afterMark) {
    while (i < n && isDigit(s[i])) {
      if (digits < 19) literal.mantissa = literal.mantissa * 10 + std::uint64_t(s[i] - '0');
      ++digits;
      fraction += afterMark;
      ++i;
    }
  };
  digitRunInto(false);
  if (i < n && s[i] == mark) {
    literal.markAt = i++;
    digitRunInto(true);
  }
  if (digits == 0) return literal;
  int exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= n || !isDigit(s[i])) return literal;
    while (i < n && isDigit(s[i])) exponent = std::min(exponent * 10 + (s[i++] - '0'), 100000);
    if (negative) exponent = -exponent;
  }
  literal.valid = i == n;
  literal.power = exponent - fraction;
  literal.exact = digits <= 15 && literal.power >= -22 && literal.power <= 22;
  return literal;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a literal, as the raw data reader reads it; false when it is
// not finite.
bool literalValue(std::string_view s, const Literal& literal, bool decimalComma, double& number) {
  if (literal.exact) {
    double value = double(literal.mantissa);
    if (literal.power < 0)
      value /= kPowersOfTen[-literal.power];
    else
      value *= kPowersOfTen[literal.power];
    number = literal.negative ? -value : value;
    return true;
  }
  // The full conversion, with the comma as a point in a copy (on the stack
  // for any sane number).
  constexpr std::size_t kShort = 64;
  char shortCopy[kShort];
  std::string longCopy;
  char* copy = shortCopy;
  if (s.size() > kShort) {
    longCopy.resize(s.size());
    copy = longCopy.data();
  }
  std::memcpy(copy, s.data(), s.size());
  if (decimalComma && literal.markAt != std::string_view::npos) copy[literal.markAt] = '.';
  const auto value = numerva::detail::parseDecimal<double>({copy, s.size()});
  if (!value || !std::isfinite(*value)) return false;
  number = *value;
  return true;
}

}  // namespace

CellKind textCellKind(std::string_view text, bool decimalComma, double& number) {
  const std::string_view s = trimmedBlanks(text);
  if (s.empty()) return CellKind::Empty;
  const Literal literal = scanLiteral(s, decimalComma ? ',' : '.');
  if (literal.valid && literalValue(s, literal, decimalComma, number)) return CellKind::Number;
  return looksLikeDateOrTime(s) ? CellKind::DateTime : CellKind::Text;
}

}  // namespace varnix
