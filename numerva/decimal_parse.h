// Reading a decimal number from text the same way whatever the C library's
// locale (the Qt application sets it from the environment, and a decimal comma
// would stop strtod at the point). Header only: the program's raw data reader
// uses it as well.
#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace numerva::detail {

// True when `text` is a decimal number as a whole: an optional sign, digits
// with at most one point among them (at least one digit), and an optional
// exponent (E or e, an optional sign, digits).
inline bool isDecimalLiteral(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == n;
}

// For a literal too large or too small for the type: true when it is too
// small, judged by the decimal exponent of its first significant digit.
inline bool belowRange(std::string_view text) {
  long long leading = 0;  // position of the first significant digit, 10^leading
  bool significant = false, afterPoint = false;
  long long integerDigits = 0, zerosAfterPoint = 0;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (significant) {
      if (!afterPoint) ++integerDigits;
    } else if (c != '0') {
      significant = true;
      if (!afterPoint) integerDigits = 1;
    } else if (afterPoint) {
      ++zerosAfterPoint;
    }
  }
  if (!significant) return true;
  leading = integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1);
  long long exponent = 0;
  if (i < text.size()) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);
    if (negative) exponent = -exponent;
  }
  return leading + exponent < 0;
}

// The value of a literal of the shape above; an infinity of the literal's sign
// when it is too large for the type, zero when too small. Nothing when `text`
// is no such literal.
template <typename T>
std::optional<T> parseDecimal(std::string_view text) {
  if (!isDecimalLiteral(text)) return std::nullopt;
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    value = belowRange(digits) ? T(0) : std::numeric_limits<T>::infinity();
  } else if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace numerva::detail
