#include "import/text_cell.h"

#include <cmath>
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

CellKind textCellKind(std::string_view text, bool decimalComma, double& number) {
  const std::string_view s = trimmedBlanks(text);
  if (s.empty()) return CellKind::Empty;
  // The characters a number can have; the decimal mark of the other kind
  // makes text (or a date).
  constexpr std::size_t kShort = 64;
  char shortCopy[kShort];
  std::string longCopy;
  char* copy = shortCopy;
  if (s.size() > kShort) {
    longCopy.resize(s.size());
    copy = longCopy.data();
  }
  bool numeric = true;
  for (std::size_t i = 0; i < s.size() && numeric; ++i) {
    char c = s[i];
    if (c == ',') {
      if (!decimalComma) numeric = false;
      c = '.';
    } else if (c == '.') {
      if (decimalComma) numeric = false;
    } else if (!isDigit(c) && c != '+' && c != '-' && c != 'e' && c != 'E') {
      numeric = false;
    }
    copy[i] = c;
  }
  if (numeric) {
    const auto value = numerva::detail::parseDecimal<double>({copy, s.size()});
    if (value && std::isfinite(*value)) {
      number = *value;
      return CellKind::Number;
    }
  }
  return looksLikeDateOrTime(s) ? CellKind::DateTime : CellKind::Text;
}

}  // namespace varnix
