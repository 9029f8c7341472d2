/*
 * Turns an ImportSource into one settings line and back again. encodeImportSource writes the
 * prefix, then percent-encoded key=value fields joined by "&". decodeImportSource strips the
 * prefix, splits the fields with splitFields, reads the path, then either the sheet fields or the
 * delimiter and decimal mark, and finally the shared choices through readChoices. Both directions
 * use the same name tables through nameOf and valueOf, so a name one writes is the name the other
 * reads. If any field fails to read, the decode gives nothing at all rather than a partly filled
 * source.
 */
#include "import/import_source.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <array>
#include <utility>

namespace varnix {
namespace {

// Names of the enumerations as the settings file writes them.
constexpr std::array<std::pair<Delimiter, const char*>, 4> kDelimiters{{
    {Delimiter::Comma, "comma"},
    {Delimiter::Semicolon, "semicolon"},
    {Delimiter::Tab, "tab"},
    {Delimiter::Space, "space"},
}};
// Decimal "comma" and delimiter "comma" share a spelling; they never meet because each is looked
// up under its own key.
constexpr std::array<std::pair<DecimalMark, const char*>, 2> kDecimals{{
    {DecimalMark::Point, "point"},
    {DecimalMark::Comma, "comma"},
}};
constexpr std::array<std::pair<RowLimit, const char*>, 3> kLimits{{
    {RowLimit::None, "none"},
    {RowLimit::Head, "head"},
    {RowLimit::Sample, "sample"},
}};

// Gives an empty string for a value missing from the table.
template <typename Enum, std::size_t N>
QString nameOf(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
  for (const auto& [v, name] : names)
    if (v == value) return QString::fromLatin1(name);
  return {};
}

// Exact, case-sensitive match; unknown text gives nullopt, which makes the caller refuse the
// entry.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const std::array<std::pair<Enum, const char*>, N>& names,
                            const QString& text) {
  for (const auto& [v, name] : names)
    if (text == QLatin1String(name)) return v;
  return std::nullopt;
}

// Percent-encoding also encodes "&", "=" and "/", so a value can never split the fields. Its
// output is ASCII, so fromLatin1 loses nothing.
QString encoded(const QString& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A whole non-negative number no larger than `most`.
std::optional<qint64> wholeNumber(const QString& text, qint64 most) {
  bool ok = false;
  // Empty or non-numeric text leaves ok false, so a missing field read as an empty string is
  // refused here.
  const qint64 n = text.toLongLong(&ok);
  if (!ok || n < 0 || n > most) return std::nullopt;
  return n;
}

// Parallel lists. get returns the value of the first matching key, so of two duplicate keys only
// the first counts.
struct Fields {
  QStringList keys;
  QStringList values;
  std::optional<QString> get(const char* key) const {
    const qsizetype i = keys.indexOf(QLatin1String(key));
    return i < 0 ? std::nullopt : std::optional<QString>(values[i]);
  }
};

std::optional<Fields> splitFields(const QString& body) {
  Fields fields;
  // SkipEmptyParts lets "a=1&&b=2" and a trailing "&" pass. A part with no "=" or with an empty
  // key (eq <= 0) rejects the whole entry. Only the first "=" splits, so the value keeps any later
  // ones.
  for (const QString& part : body.split(u'&', Qt::SkipEmptyParts)) {
    const qsizetype eq = part.indexOf(u'=');
    if (eq <= 0) return std::nullopt;
    fields.keys << part.left(eq);
    fields.values << QUrl::fromPercentEncoding(part.mid(eq + 1).toLatin1());
  }
  return fields;
}

// Reads the choices' fields into `source`; false when one does not read.
bool readChoices(const Fields& f, ImportSource& source) {
  ImportChoices& c = source.choices;
  // Columns may go up to 2^20. The header field is required and must be "0" or "1". limit, count
  // and seed fall back to "none", kMaxPrvku and 1 because the encoder omits count when there is no
  // limit and seed unless sampling. count must lie in 1..kMaxPrvku.
  const auto x = wholeNumber(f.get("x").value_or(QString()), 1 << 20);
  const auto y = wholeNumber(f.get("y").value_or(QString()), 1 << 20);
  const auto header = f.get("header");
  const auto limit = valueOf(kLimits, f.get("limit").value_or(QStringLiteral("none")));
  const auto count = wholeNumber(f.get("count").value_or(QString::number(kMaxPrvku)), kMaxPrvku);
  bool seedOk = false;
  const quint64 seed = f.get("seed").value_or(QStringLiteral("1")).toULongLong(&seedOk);
  if (!x || !y || !header || (*header != u'0' && *header != u'1') || !limit || !count ||
      *count < 1 || !seedOk)
    return false;
  c.xColumn = int(*x);
  c.yColumn = int(*y);
  // The header flag is stored in both the choices and the text format, so the two agree after
  // decoding.
  c.header = source.format.header = *header == u'1';
  c.limit = *limit;
  c.limitCount = *count;
  c.seed = seed;
  // Missing names stay empty, which lets the import name the quantities from the header cell or
  // the column letter.
  c.names[0] = f.get("name1").value_or(QString());
  c.names[1] = f.get("name2").value_or(QString());
  return true;
}

}  // namespace

// Checks only the prefix; such an entry may still fail to decode.
bool isImportEntry(const QString& entry) {
  return entry.startsWith(QLatin1String(kImportEntryPrefix));
}

// Field order does not matter to the decoder, which looks keys up. For example, a CSV with default
// choices gives
// "import:path=%2Fd%2Fa%20b.csv&delimiter=comma&decimal=point&header=1&x=0&y=1&limit=none".
QString encodeImportSource(const ImportSource& source) {
  const ImportChoices& c = source.choices;
  QStringList fields;
  auto add = [&fields](const char* key, const QString& value) {
    fields << QString::fromLatin1(key) + u'=' + encoded(value);
  };
  add("path", source.path);
  // A workbook writes its sheet fields instead of delimiter and decimal; the decoder tells the two
  // kinds apart by whether "sheet" is present.
  if (source.isWorkbook()) {
    add("sheet", QString::number(source.sheetIndex));
    add("sheetName", source.sheetName);
  } else {
    add("delimiter", nameOf(kDelimiters, source.format.delimiter));
    add("decimal", nameOf(kDecimals, source.format.decimal));
  }
  add("header", c.header ? QStringLiteral("1") : QStringLiteral("0"));
  add("x", QString::number(c.xColumn));
  add("y", QString::number(c.yColumn));
  add("limit", nameOf(kLimits, c.limit));
  if (c.limit != RowLimit::None) add("count", QString::number(c.limitCount));
  if (c.limit == RowLimit::Sample) add("seed", QString::number(c.seed));
  if (!c.names[0].isEmpty()) add("name1", c.names[0]);
  if (!c.names[1].isEmpty()) add("name2", c.names[1]);
  return QString::fromLatin1(kImportEntryPrefix) + fields.join(u'&');
}

std::optional<ImportSource> decodeImportSource(const QString& entry) {
  if (!isImportEntry(entry)) return std::nullopt;
  // sizeof counts the terminating NUL, so subtracting 1 skips exactly the seven prefix characters.
  const auto fields = splitFields(entry.mid(qsizetype(sizeof kImportEntryPrefix) - 1));
  if (!fields) return std::nullopt;
  ImportSource source;
  source.path = fields->get("path").value_or(QString());
  if (source.path.isEmpty()) return std::nullopt;
  if (const auto sheet = fields->get("sheet")) {
    // The sheet index may be at most 2^16. The sheet name is optional and defaults to empty.
    const auto index = wholeNumber(*sheet, 1 << 16);
    if (!index) return std::nullopt;
    source.sheetIndex = int(*index);
    source.sheetName = fields->get("sheetName").value_or(QString());
  } else {
    const auto delimiter = valueOf(kDelimiters, fields->get("delimiter").value_or(QString()));
    const auto decimal = valueOf(kDecimals, fields->get("decimal").value_or(QString()));
    if (!delimiter || !decimal) return std::nullopt;
    source.format.delimiter = *delimiter;
    source.format.decimal = *decimal;
  }
  if (!readChoices(*fields, source)) return std::nullopt;
  return source;
}

// For example, "/x/book.xlsx" with sheet "Sheet1" gives "book.xlsx [Sheet1]"; a delimited file
// gives just "data.csv".
QString importCaption(const ImportSource& source, const QString& clipboardName) {
  if (source.isClipboard()) return clipboardName;
  const QString file = QFileInfo(source.path).fileName();
  return source.isWorkbook() ? file + QStringLiteral(" [") + source.sheetName + u']' : file;
}

}  // namespace varnix
