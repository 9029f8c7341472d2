#include "data/raw_data_reader.h"

#include <QtCore/QFile>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "data/text_codec.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

constexpr int kCountBelowTwo = 113;
constexpr int kCountAboveTwo = 114;
constexpr int kInvalidCount = 126;
constexpr int kNameMissing = 9;
constexpr int kFileMissing = 112;
constexpr int kTooManyPairs = 128;

// No data line of a sane file comes near this length; a longer line is refused
// as a row error instead of being split up.
constexpr qsizetype kMaxLineLength = 4096;
// Enough bytes for the title and 10001 data lines of the longest sane length:
// a longer file fails within them (too many pairs, or a too long line).
constexpr qint64 kMaxBytesRead = (kMaxPrvku + 2) * (kMaxLineLength + 2);

bool tooLong(QStringView line) {
  return line.size() > kMaxLineLength;
}

CoreFailure tooLongLine(int row, QStringView line) {
  return CoreFailure::rowErrorWithText(msg::kInvalidNumber, row,
                                       u'(' + line.first(24).toString() + QStringLiteral("...)"));
}

// Tabs become blanks; blanks at both ends go.
QString normalised(QStringView line) {
  QString s = line.toString();
  s.replace(u'\t', u' ');
  qsizetype first = 0, last = s.size();
  while (first < last && s[first] == u' ') ++first;
  while (last > first && s[last - 1] == u' ') --last;
  return s.mid(first, last - first);
}

// Splits a normalised line into its first item and the rest (leading blanks of
// the rest removed). Without a blank the line has fewer than two items.
bool splitFirst(const QString& line, QString& first, QString& rest) {
  const qsizetype blank = line.indexOf(u' ');
  if (blank < 0) return false;
  first = line.left(blank);
  qsizetype i = blank + 1;
  while (i < line.size() && line[i] == u' ') ++i;
  rest = line.mid(i);
  return true;
}

// The lines of the file: a line ends with LF or CR LF; a final line break
// ends the file without opening an empty line.
std::vector<QStringView> linesOf(const QString& text) {
  std::vector<QStringView> lines;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) {
      if (start < text.size()) lines.push_back(QStringView(text).sliced(start));
      break;
    }
    qsizetype stop = end;
    if (stop > start && text[stop - 1] == u'\r') --stop;
    lines.push_back(QStringView(text).sliced(start, stop - start));
    start = end + 1;
  }
  return lines;
}

RawDataResult failed(CoreFailure failure) {
  return {std::nullopt, std::move(failure)};
}

}  // namespace

bool Testuj(const QString& name) {
  qsizetype i = 0;
  if (i < name.size() && (name[i] == u'+' || name[i] == u'-')) ++i;
  bool point = false, nonZero = false;
  for (; i < name.size(); ++i) {
    const QChar c = name[i];
    if (c == u'.' && !point) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      nonZero = nonZero || c != u'0';
    } else {
      break;
    }
  }
  return nonZero;
}

std::optional<double> readDecimal(QString token) {
  const qsizetype comma = token.indexOf(u',');
  if (comma >= 0) token[comma] = u'.';
  // sign? (digits [. digits*] | . digits) ([eE] sign? digits)?
  qsizetype i = 0;
  const qsizetype n = token.size();
  auto digit = [&](qsizetype k) { return k < n && token[k] >= u'0' && token[k] <= u'9'; };
  if (i < n && (token[i] == u'+' || token[i] == u'-')) ++i;
  qsizetype digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < n && token[i] == u'.') {
    ++i;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (token[i] == u'e' || token[i] == u'E')) {
    ++i;
    if (i < n && (token[i] == u'+' || token[i] == u'-')) ++i;
    if (!digit(i)) return std::nullopt;
    while (digit(i)) ++i;
  }
  if (i != n) return std::nullopt;
  const QByteArray latin = token.toLatin1();
  const double value = std::strtod(latin.constData(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

RawDataResult parseRawData(const QByteArray& bytes) {
  const QString text = decodeTextFile(bytes);
  const std::vector<QStringView> lines = linesOf(text);
  auto lineAt = [&](std::size_t index) {
    return index < lines.size() ? normalised(lines[index]) : QString();
  };

  RawData data;
  // Title line: the two names.
  if (!lines.empty() && tooLong(lines[0])) return failed(tooLongLine(1, lines[0]));
  QString name1, rest;
  if (!splitFirst(lineAt(0), name1, rest))
    return failed(CoreFailure::rowError(kInvalidCount, 1, kCountBelowTwo));
  data.Nadpis[1] = name1 + u' ';
  if (Testuj(data.Nadpis[1]))
    return failed(CoreFailure::plain(kNameMissing, {QStringLiteral("1"), data.Nadpis[1]}));
  if (rest.contains(u' ')) return failed(CoreFailure::rowError(kInvalidCount, 1, kCountAboveTwo));
  data.Nadpis[2] = rest + u' ';
  if (Testuj(data.Nadpis[2]))
    return failed(CoreFailure::plain(kNameMissing, {QStringLiteral("2"), data.Nadpis[2]}));

  // Data lines: line k + 1 of the file holds pair k.
  data.pairs.reserve(std::min<std::size_t>(lines.size(), kMaxPrvku));
  for (int k = 1;; ++k) {
    if (k > kMaxPrvku)
      return failed(CoreFailure::suffixed(kTooManyPairs, QString::number(kMaxPrvku)));
    if (static_cast<std::size_t>(k) < lines.size() && tooLong(lines[k]))
      return failed(tooLongLine(k, lines[k]));
    QString token1, token2;
    if (!splitFirst(lineAt(k), token1, token2))
      return failed(CoreFailure::rowError(kInvalidCount, k, kCountBelowTwo));
    if (token2.contains(u' '))
      return failed(CoreFailure::rowError(kInvalidCount, k, kCountAboveTwo));
    std::array<double, 2> pair{};
    const QString* tokens[2] = {&token1, &token2};
    for (int c = 0; c < 2; ++c) {
      const std::optional<double> value = readDecimal(*tokens[c]);
      if (!value)
        return failed(
            CoreFailure::rowErrorWithText(msg::kInvalidNumber, k, u'(' + *tokens[c] + u')'));
      pair[c] = *value;
    }
    for (int c = 0; c < 2; ++c) {
      if (k == 1 || pair[c] < data.min[c]) data.min[c] = pair[c];
      if (k == 1 || pair[c] > data.max[c]) data.max[c] = pair[c];
    }
    data.pairs.push_back(pair);
    if (static_cast<std::size_t>(k) + 1 >= lines.size()) break;
  }

  for (int c = 0; c < 2; ++c) {
    if (!std::isfinite(data.max[c] - data.min[c]))
      return failed(CoreFailure::plain(msg::kRangeTooLarge, {data.Nadpis[c + 1].trimmed()}));
  }
  return {std::move(data), std::nullopt};
}

RawDataResult readRawDataFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failed(CoreFailure::plain(kFileMissing, {path}));
  return parseRawData(file.read(kMaxBytesRead));
}

void commitRawData(DataModel& model, const RawData& data, int intervalCount) {
  model.Nadpis[1] = data.Nadpis[1];
  model.Nadpis[2] = data.Nadpis[2];
  int k = 0;
  for (const auto& pair : data.pairs) {
    ++k;
    model.PrvData[k][1] = pair[0];
    model.PrvData[k][2] = pair[1];
  }
  for (int c = 1; c <= 2; ++c) {
    model.MinMax[1][c] = data.min[c - 1];
    model.MinMax[2][c] = data.max[c - 1];
  }
  setIntervalCount(model, intervalCount);
  model.PocetPrvku = k;
}

}  // namespace varnix
