/*
 * Writes raw pairs as text: a header line with the two trimmed names joined by a blank in UTF-8,
 * then one line per pair. Every line ends with CR LF, and each number is written in the shortest
 * form that reads back to the same double. A three-byte prefix comes first only when a name has a
 * character outside ASCII.
 */
#include "output/raw_data_file.h"

#include <charconv>

namespace varnix {
namespace {

// The shortest digits that read back to the same double, with a point.
void appendNumber(QByteArray& bytes, double value) {
  char digits[32];
  // 32 characters are enough for any double; even -2.2250738585072014e-308 takes 24.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  bytes.append(digits, result.ptr - digits);
}

bool ascii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

}  // namespace

QByteArray rawDataFileBytes(const RawData& data) {
  const QString name1 = data.Nadpis[1].trimmed(), name2 = data.Nadpis[2].trimmed();
  QByteArray bytes;
  bytes.reserve(qsizetype(data.pairs.size()) * 40 + 64);
  if (!ascii(name1) || !ascii(name2)) bytes += "\xEF\xBB\xBF";
  bytes += name1.toUtf8();
  bytes += ' ';
  bytes += name2.toUtf8();
  bytes += "\r\n";
  for (const auto& pair : data.pairs) {
    appendNumber(bytes, pair[0]);
    bytes += ' ';
    appendNumber(bytes, pair[1]);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace varnix
