#include "import/delimited_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/text_codec.h"
#include "import/text_cell.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// Progress is reported after every this many bytes.
constexpr qsizetype kProgressStep = qsizetype(1) << 16;
// The format is detected from the rows that begin in the first bytes.
constexpr qsizetype kDetectionBytes = qsizetype(1) << 16;
constexpr qsizetype kDetectionRows = 50;

// A field as offsets into the bytes. The top bit of `begin` marks a quoted
// field whose value is the plain bytes between its quotes; the top bit of
// `end` marks one that needs unquoting (doubled quotes, text after the
// closing quote, no closing quote): then the offsets span the whole field
// from its opening quote.
struct Field {
  std::uint32_t begin;
  std::uint32_t end;
};
constexpr std::uint32_t kFlag = std::uint32_t(1) << 31;
static_assert(kMaxImportBytes < qint64(kFlag));

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Valid UTF-8, where a sequence cut off at the very end counts as valid (as
// the raw data reader decodes).
bool decodesAsUtf8(QByteArrayView view) {
  if (view.isValidUtf8()) return true;
  qsizetype k = view.size() - 1;
  while (k > 0 && view.size() - k < 4 && (static_cast<unsigned char>(view[k]) & 0xC0) == 0x80) --k;
  if (k < 0) return false;
  const auto lead = static_cast<unsigned char>(view[k]);
  const qsizetype needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return needed > view.size() - k && view.first(k).isValidUtf8();
}

class DelimitedTable final : public CellTable {
 public:
  DelimitedTable(QByteArray bytes, bool decimalComma)
      : bytes_(std::move(bytes)), decimalComma_(decimalComma) {
    start_ = bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    rowStarts_.push_back(0);
  }

  qsizetype rowCount() const override { return qsizetype(rowStarts_.size()) - 1; }
  int fieldCount(qsizetype row) const {
    return int(rowStarts_[std::size_t(row) + 1] - rowStarts_[std::size_t(row)]);
  }
  int columnCount() const override { return columns_; }

  Cell cell(qsizetype row, int column) const override {
    Cell c;
    const Field* field = fieldAt(row, column);
    if (!field) return c;
    std::string unquoted;
    const std::string_view value = valueOf(*field, unquoted);
    c.kind = textCellKind(value, decimalComma_, c.number);
    c.text = textOf(c.kind == CellKind::Number ? trimmedBlanks(value) : value);
    return c;
  }

  CellKind kindOf(qsizetype row, int column, double& number) const override {
    const Field* field = fieldAt(row, column);
    if (!field) return CellKind::Empty;
    if (field->end & kFlag) {
      std::string unquoted;
      return textCellKind(valueOf(*field, unquoted), decimalComma_, number);
    }
    const char* data = bytes_.constData();
    const std::uint32_t begin = field->begin & ~kFlag;
    return textCellKind({data + begin, field->end - begin}, decimalComma_, number);
  }

  // Splits the bytes into rows and fields; stops after `maxRows` rows or at
  // the first row that begins after `maxBytes` bytes. False when cancelled.
  bool split(Delimiter delimiter, const ImportProgress& progress, qsizetype maxRows = -1,
             qsizetype maxBytes = -1);

 private:
  const Field* fieldAt(qsizetype row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0) return nullptr;
    const std::size_t index = std::size_t(rowStarts_[std::size_t(row)]) + std::size_t(column);
    return index < rowStarts_[std::size_t(row) + 1] ? &fields_[index] : nullptr;
  }

  std::string_view valueOf(const Field& field, std::string& unquoted) const;
  void reserveFor(const bool (&stops)[256], qsizetype maxBytes);
  QString textOf(std::string_view value) const {
    // The encoding matters only for texts: decided once, when the first is made.
    std::call_once(encodingDecided_, [this] {
      utf8_ = decodesAsUtf8(QByteArrayView(bytes_).sliced(start_));
    });
    const QByteArrayView view(value.data(), qsizetype(value.size()));
    return utf8_ ? QString::fromUtf8(view) : fromWindows1250(view);
  }
  qsizetype quotedField(qsizetype p, Delimiter delimiter);

  QByteArray bytes_;
  bool decimalComma_;
  mutable std::once_flag encodingDecided_;
  mutable bool utf8_ = true;
  qsizetype start_ = 0;
  std::vector<Field> fields_;
  std::vector<std::uint32_t> rowStarts_;  // index of each row's first field, and the end
  int columns_ = 0;
};

std::string_view DelimitedTable::valueOf(const Field& field, std::string& unquoted) const {
  const char* data = bytes_.constData();
  const std::uint32_t begin = field.begin & ~kFlag;
  if (!(field.end & kFlag)) return {data + begin, field.end - begin};
  // From the opening quote: doubled quotes inside the quotes are one quote;
  // after the closing quote the bytes count as they are.
  const std::uint32_t end = field.end & ~kFlag;
  bool inside = true;
  for (std::uint32_t i = begin + 1; i < end; ++i) {
    const char c = data[i];
    if (inside && c == '"') {
      if (i + 1 < end && data[i + 1] == '"') {
        unquoted += '"';
        ++i;
      } else {
        inside = false;
      }
    } else {
      unquoted += c;
    }
  }
  return unquoted;
}

// Room for the fields and rows the whole text will likely have, estimated
// from its first bytes, so that a million rows are not copied on the way.
void DelimitedTable::reserveFor(const bool (&stops)[256], qsizetype maxBytes) {
  const qsizetype total = maxBytes >= 0 ? std::min(maxBytes, bytes_.size()) : bytes_.size();
  const qsizetype sample = std::min(total, kDetectionBytes);
  if (sample == 0) return;
  const char* data = bytes_.constData();
  qsizetype fields = 1, lines = 1;
  for (qsizetype i = 0; i < sample; ++i) {
    const auto c = std::uint8_t(data[i]);
    fields += stops[c];
    lines += c == '\n';
  }
  const double scale = double(total) / double(sample) * 1.05;
  fields_.reserve(std::size_t(double(fields) * scale) + 16);
  rowStarts_.reserve(std::size_t(double(lines) * scale) + 16);
}

// The field that opens with a quote at `p`; returns where it ends.
qsizetype DelimitedTable::quotedField(qsizetype p, Delimiter delimiter) {
  const char* data = bytes_.constData();
  const qsizetype n = bytes_.size();
  const char delimiterChar = delimiter == Delimiter::Comma       ? ','
                             : delimiter == Delimiter::Semicolon ? ';'
                                                                 : '\t';
  auto endsField = [&](char c) {
    return c == '\n' || c == '\r' ||
           (delimiter == Delimiter::Space ? isBlank(c) : c == delimiterChar);
  };
  bool plain = true;
  qsizetype q = p + 1;
  qsizetype close = -1;
  while (q < n) {
    const void* found = std::memchr(data + q, '"', std::size_t(n - q));
    if (!found) break;
    q = static_cast<const char*>(found) - data;
    if (q + 1 < n && data[q + 1] == '"') {
      plain = false;
      q += 2;
      continue;
    }
    close = q;
    break;
  }
  qsizetype end = n;
  if (close >= 0) {
    end = close + 1;
    while (end < n && !endsField(data[end])) {
      if (!isBlank(data[end])) plain = false;
      ++end;
    }
  } else {
    plain = false;
  }
  if (plain)
    fields_.push_back({std::uint32_t(p + 1) | kFlag, std::uint32_t(close)});
  else
    fields_.push_back({std::uint32_t(p), std::uint32_t(end) | kFlag});
  return end;
}

bool DelimitedTable::split(Delimiter delimiter, const ImportProgress& progress, qsizetype maxRows,
                           qsizetype maxBytes) {
  const char* data = bytes_.constData();
  const qsizetype n = bytes_.size();
  const bool blanks = delimiter == Delimiter::Space;
  const char delimiterChar = delimiter == Delimiter::Comma       ? ','
                             : delimiter == Delimiter::Semicolon ? ';'
                                                                 : '\t';
  // Bytes that end an unquoted field.
  bool stops[256] = {};
  stops[std::uint8_t('\n')] = stops[std::uint8_t('\r')] = true;
  if (blanks)
    stops[std::uint8_t(' ')] = stops[std::uint8_t('\t')] = true;
  else
    stops[std::uint8_t(delimiterChar)] = true;
  reserveFor(stops, maxBytes);
  qsizetype nextReport = kProgressStep;
  qsizetype p = start_;
  while (p < n) {
    if (maxRows >= 0 && rowCount() >= maxRows) break;
    if (maxBytes >= 0 && p > maxBytes) break;
    if (progress && p >= nextReport) {
      if (!progress(p, n)) return false;
      nextReport = p + kProgressStep;
    }
    // One row: fields up to the line end (CR LF, LF or CR) outside quotes.
    const std::size_t firstField = fields_.size();
    if (blanks)
      while (p < n && isBlank(data[p])) ++p;
    while (true) {
      if (p < n && data[p] == '"') {
        p = quotedField(p, delimiter);
      } else {
        const qsizetype begin = p;
        while (p < n && !stops[std::uint8_t(data[p])]) ++p;
        fields_.push_back({std::uint32_t(begin), std::uint32_t(p)});
      }
      if (blanks) {
        while (p < n && isBlank(data[p])) ++p;
        if (p >= n || data[p] == '\n' || data[p] == '\r') break;
      } else {
        if (p >= n || data[p] != delimiterChar) break;
        ++p;
      }
    }
    if (p < n && data[p] == '\r') {
      ++p;
      if (p < n && data[p] == '\n') ++p;
    } else if (p < n && data[p] == '\n') {
      ++p;
    }
    columns_ = std::max(columns_, int(fields_.size() - firstField));
    rowStarts_.push_back(std::uint32_t(fields_.size()));
  }
  if (progress && !progress(n, n)) return false;
  return true;
}

// How well a delimiter splits the first rows: the share of rows with the most
// frequent field count (0 when that count is below 2), and the share of
// non-empty cells after the first row that are numbers.
struct Fit {
  double consistency = 0;
  double numbers = 0;
  DecimalMark decimal = DecimalMark::Point;
};

Fit fitOf(const QByteArray& bytes, Delimiter delimiter) {
  Fit fit;
  DelimitedTable table(bytes, false);
  table.split(delimiter, {}, kDetectionRows, kDetectionBytes);
  const qsizetype rows = table.rowCount();
  if (rows == 0) return fit;
  std::map<int, int> counts;
  for (qsizetype r = 0; r < rows; ++r) {
    ++counts[table.fieldCount(r)];
  }
  const auto mode = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
    return a.second < b.second || (a.second == b.second && a.first < b.first);
  });
  if (mode->first < 2) return fit;
  fit.consistency = double(mode->second) / double(rows);
  // Numbers with a point and with a comma, after the first row.
  qsizetype cells = 0, points = 0, commas = 0;
  DelimitedTable withComma(bytes, true);
  withComma.split(delimiter, {}, kDetectionRows, kDetectionBytes);
  for (qsizetype r = std::min<qsizetype>(1, rows - 1); r < rows; ++r) {
    for (int c = 0; c < table.columnCount(); ++c) {
      double number;
      const CellKind kind = table.kindOf(r, c, number);
      if (kind == CellKind::Empty) continue;
      ++cells;
      points += kind == CellKind::Number;
      commas += withComma.kindOf(r, c, number) == CellKind::Number;
    }
  }
  if (commas > points) fit.decimal = DecimalMark::Comma;
  fit.numbers = cells ? double(std::max(points, commas)) / double(cells) : 0;
  return fit;
}

// A header: the first row has text where the following rows mostly have
// numbers (of their cells that are not empty); a single row is a header when it has text and no number.
bool hasHeader(const CellTable& table) {
  const qsizetype rows = table.rowCount();
  if (rows == 0) return false;
  double number;
  if (rows == 1) {
    bool text = false;
    for (int c = 0; c < table.columnCount(); ++c) {
      const CellKind kind = table.kindOf(0, c, number);
      if (kind == CellKind::Number) return false;
      text = text || kind == CellKind::Text;
    }
    return text;
  }
  for (int c = 0; c < table.columnCount(); ++c) {
    if (table.kindOf(0, c, number) != CellKind::Text) continue;
    qsizetype numbers = 0, filled = 0;
    for (qsizetype r = 1; r < rows; ++r) {
      const CellKind kind = table.kindOf(r, c, number);
      numbers += kind == CellKind::Number;
      filled += kind != CellKind::Empty;
    }
    if (2 * numbers > filled) return true;
  }
  return false;
}

}  // namespace

DelimitedFormat detectFormat(const QByteArray& bytes) {
  DelimitedFormat format;
  Fit best;
  constexpr double kMargin = 0.05;
  for (Delimiter delimiter :
       {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Space}) {
    const Fit fit = fitOf(bytes, delimiter);
    if (fit.consistency == 0) continue;
    const bool better =
        best.consistency == 0 || fit.consistency > best.consistency + kMargin ||
        (fit.consistency >= best.consistency - kMargin && fit.numbers > best.numbers + kMargin);
    if (better) {
      best = fit;
      format.delimiter = delimiter;
    }
  }
  format.decimal = best.decimal;
  DelimitedTable table(bytes, format.decimal == DecimalMark::Comma);
  table.split(format.delimiter, {}, kDetectionRows, kDetectionBytes);
  format.header = hasHeader(table);
  return format;
}

DelimitedResult readDelimitedText(QByteArray bytes, const DelimitedFormat& format,
                                  const ImportProgress& progress) {
  if (bytes.size() > kMaxImportBytes)
    return {nullptr, CoreFailure::plain(msg::kImportTooLarge)};
  auto table = std::make_unique<DelimitedTable>(std::move(bytes),
                                                format.decimal == DecimalMark::Comma);
  if (!table->split(format.delimiter, progress)) return {nullptr, CoreFailure::plain(0)};
  return {std::move(table), std::nullopt};
}

}  // namespace varnix
