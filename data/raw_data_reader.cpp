#include "data/raw_data_reader.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "data/text_codec.h"
#include "numerva/decimal_parse.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// The longest valid file: a byte order mark, the title and 10000 data lines,
// each of the longest length in characters of up to 4 bytes (UTF-8) and CR LF.
// The cap is longer, so the first kMaxRawDataBytes bytes of a longer file hold
// a line too long or a pair too many and fail.
static_assert(kMaxRawDataBytes > 3 + (kMaxPrvku + 1) * (kMaxLineLength * 4 + 2));
// Message 160 names the limit in its text.
static_assert(kMaxLineLength == 4096);

bool tooLong(QStringView line) {
  return line.size() > kMaxLineLength;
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

// The same for a data line, without copying it: the first item and the rest
// as views into the line, tabs counting as blanks and blanks at both ends
// ignored, as in a normalised line.
bool splitPair(QStringView line, QStringView& first, QStringView& rest) {
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  qsizetype begin = 0, end = line.size();
  while (begin < end && blank(line[begin])) ++begin;
  while (end > begin && blank(line[end - 1])) --end;
  qsizetype i = begin;
  while (i < end && !blank(line[i])) ++i;
  if (i == end) return false;
  first = line.sliced(begin, i - begin);
  while (i < end && blank(line[i])) ++i;
  rest = line.sliced(i, end - i);
  return true;
}

// The lines of the file: a line ends with LF or CR LF; a final line break
// (also a lone CR at the very end) ends the file without opening an empty line.
std::vector<QStringView> linesOf(const QString& text) {
  std::vector<QStringView> lines;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) {
      qsizetype stop = text.size();
      if (stop > start && text[stop - 1] == u'\r') --stop;
      if (start < stop) lines.push_back(QStringView(text).sliced(start, stop - start));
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

// Text of the file as a message quotes it: each character that cannot be seen
// (but the blank) as its code, "<U+00A0>"; a text longer than kQuotedLength
// characters cut to its start and "…".
QString quoted(QStringView text) {
  QStringView start = text;
  if (text.size() > kQuotedLength) {
    start = text.first(kQuotedLength);
    if (start.back().isHighSurrogate()) start.chop(1);
  }
  QString shown;
  for (QChar c : start) {
    if (c != u' ' && invisibleInName(c))
      shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    else
      shown += c;
  }
  if (start.size() < text.size()) shown += u'…';
  return shown;
}

// The detail of a row error that quotes a token or the start of a line.
QString quotedDetail(QStringView text) {
  return u'(' + quoted(text) + u')';
}

CoreFailure tooLongLine(int row, QStringView line) {
  return CoreFailure::rowErrorWithText(msg::kLineTooLong, row, quotedDetail(line));
}

// The name test of the title line: a name that begins like a number that is
// not zero, or that holds a character that cannot be seen, is refused with
// message 9 (the quantity's number and the name with its trailing blank).
std::optional<CoreFailure> refusedName(int quantity, const QString& name) {
  const bool invisible = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c != u' ' && invisibleInName(c); });
  if (!Testuj(name) && !invisible) return std::nullopt;
  return CoreFailure::plain(msg::kQuantityNameMissing, {QString::number(quantity), quoted(name)});
}

// Watches the bytes of a file as they arrive, for where reading can stop: at a
// line longer than any valid line, or after more lines than a valid file holds
// (the title and kMaxPrvku data lines; a line end more opens a pair too many).
struct LineScan {
  qsizetype lineStart = 0;  // first byte of the line not yet ended
  qsizetype scanned = 0;    // bytes already looked at
  int lineEnds = 0;
  bool tooLong = false;  // the line at lineStart is
  bool tooMany = false;  // lineStart is just after the line end too many

  void scan(const QByteArray& bytes) {
    while (!tooLong && !tooMany) {
      const char* begin = bytes.constData();
      const void* lf = std::memchr(begin + scanned, '\n', bytes.size() - scanned);
      scanned = lf ? static_cast<const char*>(lf) - begin : bytes.size();
      const qsizetype limit = kMaxLineBytes + (lineEnds == 0 ? 3 : 0);  // a byte order mark
      if (scanned - lineStart > limit) {
        tooLong = true;
      } else if (lf) {
        lineStart = ++scanned;
        tooMany = ++lineEnds > kMaxPrvku + 1;
      } else {
        return;
      }
    }
  }
};

// The lines before the long line that starts at `lineStart`, and enough of it
// to be too long still (cut where a UTF-8 character begins, so that the
// encoding the lines are read in does not change). Read as a file, these
// fail as the whole file fails: at a line before, or at the long line.
QByteArray upToLongLine(const QByteArray& bytes, qsizetype lineStart) {
  const qsizetype lineEnd = bytes.indexOf('\n', lineStart);
  const qsizetype available = (lineEnd < 0 ? bytes.size() : lineEnd) - lineStart;
  qsizetype kept = std::min(available, kMaxLineBytes + 64);
  while (kept < available && kept > kMaxLineBytes + 8 &&
         (static_cast<unsigned char>(bytes[lineStart + kept]) & 0xC0) == 0x80)
    --kept;
  return bytes.first(lineStart + kept);
}

// A part of a file that was read whole without a failure still stands for a
// file with a pair too many.
RawDataResult refusedAsTooManyPairs(RawDataResult partResult) {
  if (partResult.data)
    return failed(CoreFailure::suffixed(msg::kTooManyPairs, QString::number(kMaxPrvku)));
  return partResult;
}

}  // namespace

// Control characters (NUL, CR, ...), invisible format characters and every
// space; the callers let the blank itself through.
bool invisibleInName(QChar c) {
  switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

bool Testuj(const QString& name) {
  // The characters that can begin a number: one sign, then digits and at most
  // one point; they are refused when they read as a number with a digit that is not 0.
  std::string start;
  for (QChar c : name) {
    const bool sign = start.empty() && (c == u'+' || c == u'-');
    const bool point = c == u'.' && start.find('.') == std::string::npos;
    if (!sign && !point && (c < u'0' || c > u'9')) break;
    start += static_cast<char>(c.unicode());
  }
  return numerva::detail::isDecimalLiteral(start) &&
         start.find_first_of("123456789") != std::string::npos;
}

std::optional<double> readDecimal(QStringView token) {
  // An ASCII copy with the first comma as a point, on the stack for any sane token.
  constexpr qsizetype kShort = 64;
  char shortCopy[kShort];
  std::string longCopy;
  char* copy = shortCopy;
  if (token.size() > kShort) {
    longCopy.resize(static_cast<std::size_t>(token.size()));
    copy = longCopy.data();
  }
  bool comma = false;
  for (qsizetype i = 0; i < token.size(); ++i) {
    const char16_t u = token[i].unicode();
    if (u >= 0x80) return std::nullopt;
    char c = static_cast<char>(u);
    if (c == ',' && !comma) {
      c = '.';
      comma = true;
    }
    copy[i] = c;
  }
  const std::optional<double> value =
      numerva::detail::parseDecimal<double>({copy, static_cast<std::size_t>(token.size())});
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

RawDataResult parseRawData(const QByteArray& bytes) {
  const QString text = decodeTextFile(bytes);
  const std::vector<QStringView> lines = linesOf(text);
  auto lineAt = [&](std::size_t index) {
    return index < lines.size() ? normalised(lines[index]) : QString();
  };

  // A failure in line `index` of a line that holds a lone CR (a file with CR
  // line ends, or a stray CR) says so.
  auto failedIn = [&](std::size_t index, CoreFailure failure) {
    if (index < lines.size() && lines[index].contains(u'\r'))
      failure = failure.because(msg::kReasonLoneCr);
    return failed(std::move(failure));
  };

  RawData data;
  // Title line: the two names.
  if (!lines.empty() && tooLong(lines[0])) return failedIn(0, tooLongLine(1, lines[0]));
  QString name1, rest;
  if (!splitFirst(lineAt(0), name1, rest))
    return failedIn(0, CoreFailure::rowError(msg::kInvalidQuantityCount, 1, msg::kCountBelowTwo));
  data.Nadpis[1] = name1 + u' ';
  if (auto refused = refusedName(1, data.Nadpis[1])) return failed(*refused);
  if (rest.contains(u' '))
    return failedIn(0, CoreFailure::rowError(msg::kInvalidQuantityCount, 1, msg::kCountAboveTwo));
  data.Nadpis[2] = rest + u' ';
  if (auto refused = refusedName(2, data.Nadpis[2])) return failed(*refused);

  // Data lines: line k + 1 of the file holds pair k.
  data.pairs.reserve(std::min<std::size_t>(lines.size(), kMaxPrvku));
  for (int k = 1;; ++k) {
    if (k > kMaxPrvku)
      return failed(CoreFailure::suffixed(msg::kTooManyPairs, QString::number(kMaxPrvku)));
    if (static_cast<std::size_t>(k) < lines.size() && tooLong(lines[k]))
      return failedIn(k, tooLongLine(k, lines[k]));
    QStringView tokens[2];
    if (!splitPair(static_cast<std::size_t>(k) < lines.size() ? lines[k] : QStringView(), tokens[0],
                   tokens[1]))
      return failedIn(k, CoreFailure::rowError(msg::kInvalidQuantityCount, k, msg::kCountBelowTwo));
    if (tokens[1].contains(u' ') || tokens[1].contains(u'\t'))
      return failedIn(k, CoreFailure::rowError(msg::kInvalidQuantityCount, k, msg::kCountAboveTwo));
    std::array<double, 2> pair{};
    for (int c = 0; c < 2; ++c) {
      const std::optional<double> value = readDecimal(tokens[c]);
      if (!value)
        return failedIn(
            k, CoreFailure::rowErrorWithText(msg::kInvalidNumber, k, quotedDetail(tokens[c])));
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
      return failed(
          CoreFailure::plain(msg::kRangeTooLarge, {quoted(data.Nadpis[c + 1].trimmed())}));
  }
  return {std::move(data), std::nullopt};
}

RawDataResult readRawData(QIODevice& device, const CoreFailure& unreadable, qint64 byteCap) {
  // At most one byte more than the cap.
  QByteArray bytes;
  if (!device.isSequential() && device.size() <= byteCap) bytes.reserve(device.size() + 1);
  LineScan lines;
  char chunk[1 << 16];
  while (bytes.size() <= byteCap) {
    const qint64 n = device.read(chunk, std::min<qint64>(sizeof chunk, byteCap + 1 - bytes.size()));
    if (n < 0) return failed(unreadable);
    if (n == 0) break;
    bytes.append(chunk, n);
    lines.scan(bytes);
    if (lines.tooLong) return parseRawData(upToLongLine(bytes, lines.lineStart));
    if (lines.tooMany) return refusedAsTooManyPairs(parseRawData(bytes.first(lines.lineStart)));
  }
  if (bytes.size() <= byteCap) return parseRawData(bytes);
  // Longer than the cap: with the cap of the limits, its first bytes already
  // fail (too many pairs or a too long line); a part is never taken for the whole.
  return refusedAsTooManyPairs(parseRawData(bytes.first(byteCap)));
}

RawDataResult readRawDataFile(const QString& path, RawDataSources sources) {
  const CoreFailure cannotOpen = CoreFailure::plain(msg::kFileMissing, {path});
  const QFileInfo info(path);
  // Before opening: a FIFO would not open until something writes to it.
  if (sources == RawDataSources::RegularFilesOnly && info.exists() && !info.isDir() &&
      !info.isFile())
    return failed(cannotOpen.because(msg::kReasonNotRegularFile));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (info.isDir()) return failed(cannotOpen.because(msg::kReasonDirectory));
    if (info.exists()) return failed(cannotOpen.because(msg::kReasonUnreadable));
    return failed(cannotOpen);
  }
  return readRawData(file, cannotOpen.because(msg::kReasonUnreadable));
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
