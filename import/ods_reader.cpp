// OpenDocument spreadsheets (.ods): content.xml holds every sheet as a
// table:table of rows and cells, with rows and cells repeated by count. Empty
// repeats at a sheet's end (a million rows, a thousand columns) are never
// expanded; repeated rows and cells that hold something are.
#include <QtCore/QDateTime>

#include <algorithm>
#include <cmath>

#include "import/sheet_table.h"
#include "import/workbook_parts.h"

namespace varnix {

namespace {

using namespace Qt::StringLiterals;

// Elements are matched by namespace URI and local name, so whatever prefixes a file chooses do not
// matter.
constexpr auto kTableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"_L1;
constexpr auto kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"_L1;
constexpr auto kOfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"_L1;
const QString kContent = u"content.xml"_s;

bool isElement(const QXmlStreamReader& xml, QLatin1StringView ns, QLatin1StringView name) {
  return xml.name() == name && xml.namespaceUri() == ns;
}

// A repeat count: 1 when missing or not a number; a count beyond `limit` is
// taken as limit + 1, which is more than any sheet may hold.
qint64 repeatCount(const QXmlStreamReader& xml, QLatin1StringView name, qint64 limit) {
  // For example, "3" gives 3. A missing value, "0", "-2" or NaN fails the >= 1 test and gives 1.
  // With a limit of 10^6, a repeat of 1e9 gives 1000001. The value is clamped before it is
  // converted, so the conversion to qint64 cannot overflow.
  const std::optional<double> n = xmlNumber(xml.attributes().value(kTableNamespace, name));
  if (!n || !(*n >= 1)) return 1;
  return *n > double(limit) ? limit + 1 : static_cast<qint64>(*n);
}

// Collects the cells of the sheet with the wanted index (from 0) out of the
// events of content.xml.
class SheetParser {
 public:
  // The builder gets the same cell limit that bounds the row repeats.
  SheetParser(int wanted, qint64 maxCells) : wanted_(wanted), maxCells_(maxCells) {
    builder_.setMaxCells(maxCells);
  }

  // Returns false to stop reading when the builder refuses a cell. Sets `finished` once the wanted
  // table closes. Character data is kept only inside a paragraph and outside annotations, so cell
  // comments never become cell text.
  bool onToken(QXmlStreamReader& xml, bool& finished) {
    switch (xml.tokenType()) {
      case QXmlStreamReader::StartElement:
        start(xml);
        return true;
      case QXmlStreamReader::EndElement:
        return end(xml, finished);
      case QXmlStreamReader::Characters:
        if (inParagraph_ && annotationDepth_ == 0) text_.append(xml.text());
        return true;
      default:
        return true;
    }
  }
  std::unique_ptr<SheetTable> finish() { return builder_.finish(); }
  bool found() const { return found_; }

 private:
  void start(QXmlStreamReader& xml) {
    if (isElement(xml, kTableNamespace, "table"_L1)) {
      // Only top-level tables (depth 0 before the increment) are counted, so tables nested inside
      // cells neither shift the sheet index nor become the active one. For example, wanted 1
      // selects the second top-level table.
      if (tableDepth_++ == 0 && tables_++ == wanted_) found_ = active_ = true;
      return;
    }
    // Rows and cells count only directly inside the wanted table; the contents of nested tables
    // are ignored.
    if (!active_ || tableDepth_ != 1) return;
    if (isElement(xml, kTableNamespace, "table-row"_L1)) {
      // Each row starts at column 0 and records the cell count so far. The row's end compares
      // against that count to tell whether the row held anything.
      rowRepeat_ = repeatCount(xml, "number-rows-repeated"_L1, maxCells_);
      column_ = 0;
      cellsBeforeRow_ = builder_.cellCount();
    } else if (isElement(xml, kTableNamespace, "table-cell"_L1) ||
               isElement(xml, kTableNamespace, "covered-table-cell"_L1)) {
      startCell(xml);
    } else if (isElement(xml, kOfficeNamespace, "annotation"_L1)) {
      ++annotationDepth_;
    } else if (xml.namespaceUri() == kTextNamespace && inCell_ && annotationDepth_ == 0) {
      startText(xml);
    }
  }

  void startCell(QXmlStreamReader& xml) {
    inCell_ = true;
    // A column repeat is capped at kMaxColumns + 1.
    columnRepeat_ = repeatCount(xml, "number-columns-repeated"_L1, SheetTableBuilder::kMaxColumns);
    const QXmlStreamAttributes a = xml.attributes();
    valueType_ = a.value(kOfficeNamespace, "value-type"_L1).toString();
    value_ = a.value(kOfficeNamespace, "value"_L1).toString();
    hasValue_ = a.hasAttribute(kOfficeNamespace, "value"_L1);
    stringValue_ = a.value(kOfficeNamespace, "string-value"_L1).toString();
    formula_ = a.value(kTableNamespace, "formula"_L1).toString();
    // What a cell without a paragraph shows: its stored date, time or truth value.
    storedText_ = a.value(kOfficeNamespace, "date-value"_L1).toString();
    // Priority is date, then time, then truth value; a truth value is upper-cased, so "true" shows
    // as "TRUE".
    if (storedText_.isEmpty()) storedText_ = a.value(kOfficeNamespace, "time-value"_L1).toString();
    if (storedText_.isEmpty())
      storedText_ = a.value(kOfficeNamespace, "boolean-value"_L1).toString().toUpper();
    // Paragraph text and the paragraph count start afresh for each cell.
    text_.clear();
    paragraphs_ = 0;
  }

  // Paragraphs and headings of one cell are joined by line breaks. Plain spans add nothing here;
  // their text arrives as character data. text:s adds c blanks, at most 1000, and 1 when c is
  // missing or below 1, so c="3" adds three blanks.
  void startText(QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    if (name == "p"_L1 || name == "h"_L1) {
      if (paragraphs_++ > 0) text_.append(u'\n');
      inParagraph_ = true;
    } else if (!inParagraph_) {
      return;
    } else if (name == "s"_L1) {
      const std::optional<double> c = xmlNumber(xml.attributes().value(kTextNamespace, "c"_L1));
      text_.append(QString(c && *c >= 1 ? static_cast<int>(std::min(*c, 1000.0)) : 1, u' '));
    } else if (name == "tab"_L1) {
      text_.append(u'\t');
    } else if (name == "line-break"_L1) {
      text_.append(u'\n');
    }
  }

  bool end(QXmlStreamReader& xml, bool& finished) {
    if (isElement(xml, kTableNamespace, "table"_L1)) {
      // Only the wanted top-level table closing sets `finished`, which ends the reading of
      // content.xml early.
      if (--tableDepth_ == 0 && active_) finished = true;
      return true;
    }
    if (!active_ || tableDepth_ != 1) return true;
    if (isElement(xml, kTableNamespace, "table-cell"_L1) ||
        isElement(xml, kTableNamespace, "covered-table-cell"_L1)) {
      // The cell's end writes its value once, for every column it repeats over.
      inCell_ = inParagraph_ = false;
      return addCell();
    }
    if (isElement(xml, kTableNamespace, "table-row"_L1)) {
      // A repeated row that holds something is expanded; an empty one only moves on.
      if (builder_.cellCount() > cellsBeforeRow_ && !builder_.repeatLastRow(rowRepeat_ - 1))
        return false;
      row_ += rowRepeat_;
      // Reading stops once row_ reaches maxCells_, but only when the row just closed held cells;
      // empty repeats beyond the limit pass through.
      return row_ < maxCells_ || builder_.cellCount() == cellsBeforeRow_;
    }
    if (isElement(xml, kOfficeNamespace, "annotation"_L1)) --annotationDepth_;
    if (xml.namespaceUri() == kTextNamespace && (xml.name() == "p"_L1 || xml.name() == "h"_L1))
      inParagraph_ = false;
    return true;
  }

  bool addCell() {
    const qint64 first = column_;
    column_ += columnRepeat_;
    // A string cell shows its office:string-value when present, else its paragraph text.
    // Non-string cells without paragraph text fall back to the stored date, time or truth value.
    QString shown = !stringValue_.isEmpty() && valueType_ == u"string" ? stringValue_ : text_;
    if (shown.isEmpty() && valueType_ != u"string") shown = storedText_;
    // Each of the repeated columns receives the same value through addOne.
    for (qint64 c = first; c < column_; ++c)
      if (!addOne(c, shown)) return false;
    return true;
  }

  bool addOne(qint64 column, const QString& shown) {
    // Numeric types use office:value. For example, float with value "2.5" adds the number 2.5. If
    // the value is missing or unreadable, control falls to the formula check below.
    if (valueType_ == u"float" || valueType_ == u"percentage" || valueType_ == u"currency") {
      if (const std::optional<double> n = hasValue_ ? xmlNumber(value_) : std::nullopt)
        return builder_.addNumber(row_, column, *n);
    } else if (valueType_ == u"date" || valueType_ == u"time") {
      return builder_.addSpecial(row_, column, CellKind::DateTime, shown);
    } else if (!valueType_.isEmpty() || formula_.isEmpty()) {
      return builder_.addText(row_, column, shown);
    }
    // Reached for an untyped cell with a formula, or a numeric cell whose value did not read. A
    // formula then becomes FormulaWithoutValue holding the formula text; otherwise the cell is
    // text.
    if (!formula_.isEmpty())
      return builder_.addSpecial(row_, column, CellKind::FormulaWithoutValue, formula_);
    return builder_.addText(row_, column, shown);
  }

  SheetTableBuilder builder_;
  int wanted_;
  qint64 maxCells_;
  // tables_ counts top-level tables seen so far. tableDepth_ is the current table nesting, and
  // active_ marks being inside the wanted one.
  int tables_ = 0;
  int tableDepth_ = 0;
  bool found_ = false;
  bool active_ = false;
  // The 0-based sheet row of the current row; it advances by each row's repeat count.
  qint64 row_ = 0;
  qint64 rowRepeat_ = 1;
  qint64 cellsBeforeRow_ = 0;
  qint64 column_ = 0;
  qint64 columnRepeat_ = 1;
  bool inCell_ = false;
  bool inParagraph_ = false;
  int annotationDepth_ = 0;
  int paragraphs_ = 0;
  QString valueType_, value_, stringValue_, formula_, storedText_, text_;
  bool hasValue_ = false;
};

class OdsWorkbook final : public Workbook {
 public:
  OdsWorkbook(WorkbookSource source, QStringList names)
      : source_(std::move(source)), names_(std::move(names)) {}

  QStringList sheetNames() const override { return names_; }

  // The failure message counts sheets from 1. Each call parses content.xml again from its start.
  SheetResult sheet(int index, const ImportProgress& progress) const override {
    if (index < 0 || index >= names_.size())
      return {nullptr, CoreFailure::plain(msg::kWorkbookSheetMissing,
                                          {source_.path, QString::number(index + 1)})};
    SheetParser parser(index, source_.limits.maxSheetCells);
    XmlHandler handler;
    // `finished` is passed by reference, so the parser can end the XML reading as soon as its
    // table closes.
    handler.onToken = [&](QXmlStreamReader& xml) { return parser.onToken(xml, handler.finished); };
    const XmlEnd end = parseXmlPart(source_, kContent, handler, progress);
    if (end == XmlEnd::Refused) return {nullptr, sheetTooLarge(source_, names_[index])};
    if (end != XmlEnd::Done) return {nullptr, partFailure(source_, kContent, end)};
    // The names listed this sheet, yet the parse never reached it.
    if (!parser.found()) return {nullptr, damagedWorkbook(source_.path)};
    return {parser.finish(), std::nullopt};
  }

 private:
  WorkbookSource source_;
  QStringList names_;
};

// True when the manifest lists encryption data for any file.
XmlEnd readManifest(const WorkbookSource& source, bool& encrypted) {
  // Matches encryption-data by local name only and stops at the first one found.
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == "encryption-data"_L1) {
      encrypted = true;
      handler.finished = true;
    }
    return true;
  };
  return parseXmlPart(source, u"META-INF/manifest.xml"_s, handler);
}

// The names of the sheets: the tables at the top of the document's body.
XmlEnd readSheetNames(const WorkbookSource& source, QStringList& names) {
  // depth skips nested tables, so only top-level tables give names. Reading stops at the end of
  // office:spreadsheet, so the rest of content.xml is not read.
  int depth = 0;
  XmlHandler handler;
  handler.onToken = [&](QXmlStreamReader& xml) {
    if (xml.tokenType() == QXmlStreamReader::StartElement &&
        isElement(xml, kTableNamespace, "table"_L1)) {
      if (depth++ == 0) names.append(xml.attributes().value(kTableNamespace, "name"_L1).toString());
    } else if (xml.tokenType() == QXmlStreamReader::EndElement &&
               isElement(xml, kTableNamespace, "table"_L1)) {
      --depth;
    } else if (xml.tokenType() == QXmlStreamReader::EndElement &&
               isElement(xml, kOfficeNamespace, "spreadsheet"_L1)) {
      handler.finished = true;
    }
    return true;
  };
  return parseXmlPart(source, kContent, handler);
}

}  // namespace

// The manifest is checked first, so an encrypted file is reported as encrypted rather than as
// unreadable content. A missing manifest is accepted. Sheet data is read later, one sheet per
// call.
WorkbookResult openOds(WorkbookSource source) {
  bool encrypted = false;
  XmlEnd end = readManifest(source, encrypted);
  if (encrypted) return {nullptr, encryptedWorkbook(source.path)};
  if (end != XmlEnd::Done && end != XmlEnd::Missing)
    return {nullptr, partFailure(source, u"META-INF/manifest.xml"_s, end)};
  QStringList names;
  end = readSheetNames(source, names);
  if (end != XmlEnd::Done) return {nullptr, partFailure(source, kContent, end)};
  if (names.isEmpty()) return {nullptr, CoreFailure::plain(msg::kWorkbookNoSheet, {source.path})};
  return {std::make_unique<OdsWorkbook>(std::move(source), std::move(names)), std::nullopt};
}

}  // namespace varnix
