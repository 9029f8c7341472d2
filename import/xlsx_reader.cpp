// Office Open XML workbooks (.xlsx): the package's relationships lead to the
// workbook part (sheet names), the sheets' parts, the shared strings and the
// styles (which number formats are dates); each sheet's XML gives its cells.
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QHash>

#include <cmath>
#include <set>
#include <vector>

#include "import/sheet_table.h"
#include "import/workbook_parts.h"

namespace varnix {

namespace {

using namespace Qt::StringLiterals;

bool isStart(const QXmlStreamReader& xml, QLatin1StringView name) {
  return xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == name;
}

bool isEnd(const QXmlStreamReader& xml, QLatin1StringView name) {
  return xml.tokenType() == QXmlStreamReader::EndElement && xml.name() == name;
}

// "xl/workbook.xml" gives "xl"; a name without a slash gives the root, an empty folder.
QString folderOf(const QString& part) {
  const qsizetype slash = part.lastIndexOf(u'/');
  return slash < 0 ? QString() : part.left(slash);
}

// A relationship's target as a part name: relative to the folder of the part
// that refers to it, or from the package's root when it starts with "/".
QString resolveTarget(const QString& folder, const QString& target) {
  // Example: folder "xl" and target "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
  // cleanPath resolves "..", and an empty folder yields a leading slash that the loop strips, as
  // zip names have none.
  QString path = target.startsWith(u'/') ? target : folder + u'/' + target;
  path = QDir::cleanPath(path);
  while (path.startsWith(u'/')) path.remove(0, 1);
  return path;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty part name, the package itself,
// gives "_rels/.rels".
QString relationshipsOf(const QString& part) {
  const QString folder = folderOf(part);
  const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
  return (folder.isEmpty() ? QString() : folder + u'/') + u"_rels/"_s + file + u".rels"_s;
}

struct Relationship {
  QString type;  // the last segment of the type, e.g. "worksheet"
  QString target;
};

// The relationships of a part by their Id; a missing relationships part is none.
std::optional<QHash<QString, Relationship>> readRelationships(const WorkbookSource& source,
                                                              const QString& part, XmlEnd& end) {
  QHash<QString, Relationship> found;
  const QString folder = folderOf(part);
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    // External targets are not parts of the package and are skipped. The type keeps only its text
    // after the last slash.
    if (isStart(xml, "Relationship"_L1) && attribute(xml, "TargetMode"_L1) != u"External") {
      const QString type = attribute(xml, "Type"_L1).toString();
      found.insert(attribute(xml, "Id"_L1).toString(),
                   {type.mid(type.lastIndexOf(u'/') + 1),
                    resolveTarget(folder, attribute(xml, "Target"_L1).toString())});
    }
    return true;
  };
  end = parseXmlPart(source, relationshipsOf(part), handler);
  // A part without relationships is not an error.
  if (end == XmlEnd::Missing) end = XmlEnd::Done;
  if (end != XmlEnd::Done) return std::nullopt;
  return found;
}

QString targetOfType(const QHash<QString, Relationship>& relationships, const QString& type) {
  // Returns the first match in QHash order, which is unspecified when several relationships share
  // a type.
  for (const Relationship& r : relationships)
    if (r.type == type) return r.target;
  return {};
}

// The part a relationship of this type leads to; without one, the part of
// the usual name beside the workbook part when there is such a part.
QString partOfType(const WorkbookSource& source, const QHash<QString, Relationship>& relationships,
                   const QString& workbookPart, const QString& type) {
  const QString target = targetOfType(relationships, type);
  if (!target.isEmpty()) return target;
  // Example: type "sharedStrings" beside "xl/workbook.xml" gives "xl/sharedStrings.xml", but only
  // when the zip holds it. An empty result means there is nothing to read.
  const QString usual = resolveTarget(folderOf(workbookPart), type + u".xml"_s);
  return source.zip->has(usual) ? usual : QString();
}

// True when a custom number format shows a date or a time: y, d, h or s (or
// m beside d, y or h) outside quoted text, escapes and [colour] brackets;
// elapsed-time brackets such as [h] or [mm] count as time.
bool isDateFormat(const QString& code) {
  // Walks the code once, setting a flag per letter met outside skipped spans. "yyyy-mm-dd" sets y,
  // m and d and is a date; "General" and "0.00" set none; "mm" alone sets only m, which is not
  // enough.
  bool y = false, d = false, h = false, s = false, m = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const char16_t c = QChar::toLower(code[i].unicode());
    if (c == u'"') {
      // Quoted text is skipped up to its closing quote, or to the end when unclosed.
      const qsizetype close = code.indexOf(u'"', i + 1);
      i = close < 0 ? code.size() : close;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      // A backslash, underscore or asterisk takes the next character with it.
      ++i;
    } else if (c == u'[') {
      const qsizetype close = code.indexOf(u']', i + 1);
      const QString inside = code.mid(i + 1, (close < 0 ? code.size() : close) - i - 1).toLower();
      // Brackets made of one repeated letter h, m or s mean elapsed time; any other bracket, such
      // as [Red], is skipped whole.
      if (!inside.isEmpty() && inside.count(inside[0]) == inside.size() &&
          (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
        h = true;
      i = close < 0 ? code.size() : close;
    } else {
      y |= c == u'y';
      d |= c == u'd';
      h |= c == u'h';
      s |= c == u's';
      m |= c == u'm';
    }
  }
  return y || d || h || s || (m && (d || y || h));
}

// These built-in format ids count as date or time formats.
bool isBuiltInDateFormat(int id) {
  return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// A date cell's serial number as the preview shows it.
QString serialText(double serial, bool date1904) {
  // Values outside this range, or not finite, show as plain numbers.
  if (!std::isfinite(serial) || serial < 0 || serial > 2958466) return QString::number(serial);
  double days = std::floor(serial);
  qint64 ms = std::llround((serial - days) * 86400000.0);
  // Rounding can reach a whole day: 0.9999999999 rounds to 86400000 ms and becomes midnight of day
  // 1.
  if (ms >= 86400000) {
    days += 1;
    ms -= 86400000;
  }
  // The 1900 system counts a 29 February 1900 that never was.
  const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, days < 61 ? 31 : 30);
  const QDate date = base.addDays(static_cast<qint64>(days));
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
  // Seconds show only when seconds or milliseconds are nonzero.
  const QString timeText = time.toString(time.second() || time.msec() ? u"HH:mm:ss"_s : u"HH:mm"_s);
  // In the 1900 system a serial below 1 is a time alone: 0.5 gives "12:00".
  if (days == 0 && !date1904) return timeText;
  // Midnight shows the date alone; 1.5 in the 1900 system gives "1900-01-01 12:00".
  return ms == 0 ? date.toString(Qt::ISODate) : date.toString(Qt::ISODate) + u' ' + timeText;
}

// A cell reference such as "B3" as a row and column from 0.
bool parseReference(QStringView ref, qint64& row, qint64& column) {
  // Letters count in base 26 from A = 1, and digits in base 10: "B3" gives row 2, column 1, and
  // "AA1" gives column 26. Non-ASCII letters, no letters, no digits or row 0 fail, and the 1 << 40
  // bounds stop overflow.
  qint64 c = 0, r = 0;
  qsizetype i = 0;
  for (; i < ref.size() && ref[i].isLetter(); ++i) {
    const char16_t ch = QChar::toUpper(ref[i].unicode());
    if (ch < u'A' || ch > u'Z' || c > (qint64(1) << 40)) return false;
    c = c * 26 + (ch - u'A' + 1);
  }
  if (i == 0 || i == ref.size()) return false;
  for (; i < ref.size(); ++i) {
    if (!ref[i].isDigit() || r > (qint64(1) << 40)) return false;
    r = r * 10 + ref[i].digitValue();
  }
  if (r == 0) return false;
  row = r - 1;
  column = c - 1;
  return true;
}

struct SheetRef {
  QString name;
  QString part;
};

struct Styles {
  // One flag per cellXfs entry, saying whether its number format shows a date or time.
  std::vector<char> dateStyle;  // per cellXfs index
};

}  // namespace

namespace {

// Collects one sheet's cells from the events of its XML.
class SheetParser {
 public:
  SheetParser(const QStringList& shared, const Styles& styles, bool date1904, qint64 maxCells)
      : builder_(shared), styles_(styles), date1904_(date1904) {
    builder_.setMaxCells(maxCells);
  }

  // Only start, end and character tokens matter; characters go to whichever buffer collect_ points
  // at.
  bool onToken(QXmlStreamReader& xml) {
    switch (xml.tokenType()) {
      case QXmlStreamReader::StartElement:
        start(xml);
        return true;
      case QXmlStreamReader::EndElement:
        return end(xml);
      case QXmlStreamReader::Characters:
        if (collect_) collect_->append(xml.text());
        return true;
      default:
        return true;
    }
  }
  std::unique_ptr<SheetTable> finish() { return builder_.finish(); }

 private:
  void start(QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    if (name == "c"_L1) {
      const QXmlStreamAttributes attributes = xml.attributes();
      qint64 row = 0, column = 0;
      // A cell without a readable reference takes the column after the previous cell; its row
      // comes from the enclosing row element.
      if (parseReference(attribute(attributes, "r"_L1), row, column)) {
        row_ = row;
        column_ = column;
      } else {
        ++column_;
      }
      type_ = typeOf(attribute(attributes, "t"_L1));
      const std::optional<double> style = xmlNumber(attribute(attributes, "s"_L1));
      // A missing or unreadable style is 0.
      style_ = style ? static_cast<qint64>(*style) : 0;
      // Emptied, not freed: the next cell uses the same memory.
      value_.resize(0);
      formula_.resize(0);
      inline_.resize(0);
      hasFormula_ = false;
    } else if (name == "v"_L1) {
      collect_ = &value_;
    } else if (name == "f"_L1) {
      hasFormula_ = true;
      collect_ = &formula_;
    } else if (name == "t"_L1 && inInline_ && !inPhonetic_) {
      collect_ = &inline_;
    } else if (name == "is"_L1) {
      inInline_ = true;
    } else if (name == "rPh"_L1) {
      inPhonetic_ = true;
    } else if (name == "row"_L1) {
      const std::optional<double> r = xmlNumber(attribute(xml, "r"_L1));
      // The 1-based r becomes 0-based; a missing r, or one outside 1 to 1e12, means the row after
      // the previous one. column_ is reset to -1 so that a first cell without a reference gets
      // column 0.
      row_ = r && *r >= 1 && *r < 1e12 ? static_cast<qint64>(*r) - 1 : row_ + 1;
      column_ = -1;
    }
  }

  bool end(QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    // Returns the builder's result; false stops the parse as Refused.
    if (name == "c"_L1) return addCell();
    // Closing v, f or t ends collecting; the buffers keep their text until the cell closes.
    if (name == "v"_L1 || name == "f"_L1 || name == "t"_L1) collect_ = nullptr;
    if (name == "is"_L1) inInline_ = false;
    if (name == "rPh"_L1) inPhonetic_ = false;
    return true;
  }

  // A style index outside the cellXfs list is not a date.
  bool isDateStyle() const {
    return style_ >= 0 && style_ < static_cast<qint64>(styles_.dateStyle.size()) &&
           styles_.dateStyle[static_cast<size_t>(style_)];
  }

  // The cell's type attribute "t".
  enum class Type { Number, SharedString, InlineString, FormulaString, Boolean, Error, Date };
  static Type typeOf(QStringView t) {
    if (t.isEmpty() || t == u"n") return Type::Number;
    if (t == u"s") return Type::SharedString;
    if (t == u"inlineStr") return Type::InlineString;
    if (t == u"str") return Type::FormulaString;
    if (t == u"b") return Type::Boolean;
    if (t == u"e") return Type::Error;
    if (t == u"d") return Type::Date;
    // An unknown type is read as a number.
    return Type::Number;
  }

  // The checks run in this order: inline strings, formulas with no cached value, shared strings,
  // booleans, formula strings and errors, ISO dates, empty values, non-numeric values, date-styled
  // numbers, then plain numbers.
  bool addCell() {
    // An inline string with no t text falls back to the v text.
    if (type_ == Type::InlineString)
      return builder_.addText(row_, column_, inline_.isEmpty() ? value_ : inline_);
    if (hasFormula_ && value_.isEmpty())
      return builder_.addSpecial(row_, column_, CellKind::FormulaWithoutValue, u'=' + formula_);
    if (type_ == Type::SharedString) {
      const std::optional<double> index = xmlNumber(value_);
      // An index that is not a number, is negative, or reaches the largest 32-bit value keeps its
      // raw text instead.
      if (!index || *index < 0 || *index >= 4294967295.0)
        return builder_.addText(row_, column_, value_);
      // The cast drops any fraction: "3.7" refers to shared string 3.
      return builder_.addTextIndex(row_, column_, static_cast<std::uint32_t>(*index));
    }
    // Any boolean value other than "0" reads as TRUE.
    if (type_ == Type::Boolean)
      return builder_.addText(row_, column_, value_.trimmed() == u"0" ? u"FALSE"_s : u"TRUE"_s);
    if (type_ == Type::FormulaString || type_ == Type::Error)
      return builder_.addText(row_, column_, value_);
    // An empty date is skipped with success; otherwise its trimmed text is kept for display, with
    // no number.
    if (type_ == Type::Date)
      return value_.trimmed().isEmpty() ||
             builder_.addSpecial(row_, column_, CellKind::DateTime, value_.trimmed());
    if (value_.isEmpty()) return true;  // a cell with a style only
    const std::optional<double> number = xmlNumber(value_);
    if (!number) return builder_.addText(row_, column_, value_);
    // A number under a date style keeps its serial as the number and the formatted date as its
    // text.
    if (isDateStyle())
      return builder_.addSpecial(row_, column_, CellKind::DateTime, serialText(*number, date1904_),
                                 *number);
    return builder_.addNumber(row_, column_, *number);
  }

  SheetTableBuilder builder_;
  const Styles& styles_;
  bool date1904_;
  qint64 row_ = -1;
  qint64 column_ = -1;
  Type type_ = Type::Number;
  qint64 style_ = 0;
  QString value_, formula_, inline_;
  // The buffer that character data goes to, or null outside v, f and inline t.
  QString* collect_ = nullptr;
  bool hasFormula_ = false;
  bool inInline_ = false;
  bool inPhonetic_ = false;
};

class XlsxWorkbook final : public Workbook {
 public:
  XlsxWorkbook(WorkbookSource source, std::vector<SheetRef> sheets, QStringList shared,
               Styles styles, bool date1904)
      : source_(std::move(source)),
        sheets_(std::move(sheets)),
        shared_(std::move(shared)),
        styles_(std::move(styles)),
        date1904_(date1904) {}

  QStringList sheetNames() const override {
    QStringList names;
    for (const SheetRef& s : sheets_) names.append(s.name);
    return names;
  }

  // Each call reads and parses the sheet's part anew. A Refused end can only come from the builder
  // refusing a cell, so it is reported as a sheet too large.
  SheetResult sheet(int index, const ImportProgress& progress) const override {
    if (index < 0 || index >= static_cast<int>(sheets_.size()))
      return {nullptr, CoreFailure::plain(msg::kWorkbookSheetMissing,
                                          {source_.path, QString::number(index + 1)})};
    const SheetRef& ref = sheets_[static_cast<size_t>(index)];
    SheetParser parser(shared_, styles_, date1904_, source_.limits.maxSheetCells);
    XmlHandler handler;
    handler.onToken = [&](QXmlStreamReader& xml) { return parser.onToken(xml); };
    const XmlEnd end = parseXmlPart(source_, ref.part, handler, progress);
    if (end == XmlEnd::Refused) return {nullptr, sheetTooLarge(source_, ref.name)};
    if (end != XmlEnd::Done) return {nullptr, partFailure(source_, ref.part, end)};
    return {parser.finish(), std::nullopt};
  }

 private:
  WorkbookSource source_;
  std::vector<SheetRef> sheets_;
  QStringList shared_;
  Styles styles_;
  bool date1904_;
};

// The shared strings: each item's text, rich text runs joined, phonetic
// guides left out.
XmlEnd readSharedStrings(const WorkbookSource& source, const QString& part, QStringList& shared) {
  // Text of t elements collects into current until the si closes, so shared index i is the i-th
  // si; t inside rPh is left out.
  QString current;
  bool inText = false, inPhonetic = false;
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    if (xml.tokenType() == QXmlStreamReader::Characters) {
      if (inText) current.append(xml.text());
    } else if (isStart(xml, "t"_L1)) {
      inText = !inPhonetic;
    } else if (isEnd(xml, "t"_L1)) {
      inText = false;
    } else if (isStart(xml, "rPh"_L1)) {
      inPhonetic = true;
    } else if (isEnd(xml, "rPh"_L1)) {
      inPhonetic = false;
    } else if (isEnd(xml, "si"_L1)) {
      shared.append(current);
      current.clear();
    }
    return true;
  };
  return parseXmlPart(source, part, handler);
}

XmlEnd readStyles(const WorkbookSource& source, const QString& part, Styles& styles) {
  // Custom formats map their id to a date flag, and each xf inside cellXfs records its format id
  // in order. xf elements elsewhere, such as in cellStyleXfs, are ignored.
  QHash<int, bool> customIsDate;
  std::vector<int> formatOfStyle;
  bool inCellXfs = false;
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    if (isStart(xml, "numFmt"_L1)) {
      const std::optional<double> id = xmlNumber(attribute(xml, "numFmtId"_L1));
      if (id)
        customIsDate[static_cast<int>(*id)] =
            isDateFormat(attribute(xml, "formatCode"_L1).toString());
    } else if (isStart(xml, "cellXfs"_L1)) {
      inCellXfs = true;
    } else if (isEnd(xml, "cellXfs"_L1)) {
      inCellXfs = false;
    } else if (inCellXfs && isStart(xml, "xf"_L1)) {
      const std::optional<double> id = xmlNumber(attribute(xml, "numFmtId"_L1));
      // An unreadable or huge id counts as format 0.
      formatOfStyle.push_back(id && std::abs(*id) < 1e9 ? static_cast<int>(*id) : 0);
    }
    return true;
  };
  const XmlEnd end = parseXmlPart(source, part, handler);
  // Flags are settled after the whole part, so numFmts may come before or after cellXfs. A custom
  // definition wins over the built-in list for the same id.
  for (int id : formatOfStyle)
    styles.dateStyle.push_back(customIsDate.contains(id) ? customIsDate[id]
                                                         : isBuiltInDateFormat(id));
  return end;
}

// The workbook part: the sheets in their order (name and relationship) and
// the date system.
XmlEnd readWorkbookPart(const WorkbookSource& source, const QString& part,
                        std::vector<std::pair<QString, QString>>& sheets, bool& date1904) {
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    if (isStart(xml, "sheet"_L1)) {
      // The relationship id attribute is matched by local name, whatever its prefix.
      sheets.emplace_back(attribute(xml, "name"_L1).toString(), attribute(xml, "id"_L1).toString());
    } else if (isStart(xml, "workbookPr"_L1)) {
      const QStringView v = attribute(xml, "date1904"_L1);
      date1904 = v == u"1" || v == u"true";
    } else if (isEnd(xml, "sheets"_L1)) {
      // Parsing stops after the sheets list, so the rest of the part is not unpacked.
      handler.finished = true;
    }
    return true;
  };
  return parseXmlPart(source, part, handler);
}

}  // namespace

WorkbookResult openXlsx(WorkbookSource source) {
  // The chain runs through root relationships, the workbook part, its relationships, worksheets,
  // shared strings and styles; any failure along the way ends opening.
  XmlEnd end = XmlEnd::Done;
  const auto root = readRelationships(source, QString(), end);
  if (!root) return {nullptr, partFailure(source, u"_rels/.rels"_s, end)};
  QString workbookPart = targetOfType(*root, u"officeDocument"_s);
  // Without an officeDocument relationship, the usual name is tried.
  if (workbookPart.isEmpty()) workbookPart = u"xl/workbook.xml"_s;

  std::vector<std::pair<QString, QString>> listed;
  bool date1904 = false;
  end = readWorkbookPart(source, workbookPart, listed, date1904);
  if (end != XmlEnd::Done) return {nullptr, partFailure(source, workbookPart, end)};
  const auto relationships = readRelationships(source, workbookPart, end);
  if (!relationships) return {nullptr, partFailure(source, relationshipsOf(workbookPart), end)};

  std::vector<SheetRef> sheets;
  // Sheets keep the workbook's order; those whose id has no relationship are dropped as well.
  for (const auto& [name, id] : listed) {
    const auto it = relationships->constFind(id);
    // Chart sheets and dialog sheets hold no cells.
    if (it != relationships->constEnd() && it->type == u"worksheet")
      sheets.push_back({name, it->target});
  }
  if (sheets.empty()) return {nullptr, CoreFailure::plain(msg::kWorkbookNoSheet, {source.path})};

  QStringList shared;
  const QString sharedPart = partOfType(source, *relationships, workbookPart, u"sharedStrings"_s);
  if (!sharedPart.isEmpty()) {
    end = readSharedStrings(source, sharedPart, shared);
    // A part named by a relationship yet absent from the zip is treated as empty.
    if (end != XmlEnd::Done && end != XmlEnd::Missing)
      return {nullptr, partFailure(source, sharedPart, end)};
  }
  Styles styles;
  const QString stylesPart = partOfType(source, *relationships, workbookPart, u"styles"_s);
  if (!stylesPart.isEmpty()) {
    end = readStyles(source, stylesPart, styles);
    if (end != XmlEnd::Done && end != XmlEnd::Missing)
      return {nullptr, partFailure(source, stylesPart, end)};
  }
  return {std::make_unique<XlsxWorkbook>(std::move(source), std::move(sheets), std::move(shared),
                                         std::move(styles), date1904),
          std::nullopt};
}

}  // namespace varnix
