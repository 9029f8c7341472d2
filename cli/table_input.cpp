/*
 * Reads a workbook or delimited text file into pairs. checkTableOptions vets the option texts
 * first. readTableInput then picks workbookTable or delimitedTable by file name; each yields a
 * Table of cells and whether its first row is a header. It then resolves the two --columns and the
 * row limit before importPairs. Bad options or names come back as a UsageProblem, unreadable or
 * malformed input as a CoreFailure. readTableInput takes the --head and --sample counts without
 * checking them again, so checkTableOptions must have accepted the same options.
 */
#include "cli/table_input.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include "import/delimited_text.h"
#include "import/workbook.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

// A whole number in [low, high], or nothing.
std::optional<qint64> wholeNumber(const QString& text, qint64 low, qint64 high) {
  bool ok = false;
  // toLongLong fails on empty or non-integer text ("", "1.5", "abc" give nothing); the bounds are
  // inclusive, so wholeNumber("3", 1, 3) gives 3.
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

struct Table {
  std::unique_ptr<CellTable> cells;
  bool header = true;
};

std::variant<Table, UsageProblem, CoreFailure> workbookTable(const QString& path,
                                                              const TableInputOptions& options) {
  WorkbookResult opened = openWorkbook(path);
  if (opened.failure) return *opened.failure;
  const QStringList sheets = opened.workbook->sheetNames();
  int index = 0;
  if (!options.sheet.isEmpty()) {
    // A name is tried first, so a sheet literally named "2" wins over the second sheet.
    index = static_cast<int>(sheets.indexOf(options.sheet));
    if (index < 0) {
      // Numbers are 1-based: with three sheets "3" gives index 2 and "4" is a usage problem.
      const auto number = wholeNumber(options.sheet, 1, sheets.size());
      if (!number) return UsageProblem{QStringLiteral("no sheet ") + options.sheet};
      index = static_cast<int>(*number) - 1;
    }
  }
  Workbook::SheetResult sheet = opened.workbook->sheet(index);
  if (sheet.failure) return *sheet.failure;
  // A header unless told otherwise, or unless the first row holds two numbers.
  bool header = options.header != QLatin1String("no");
  // Only when --header was not given. A first row of 1.5 and 2 means no header; text in either of
  // the first two cells means a header. An empty sheet keeps the header.
  if (options.header.isEmpty() && sheet.table->rowCount() > 0) {
    double unused = 0;
    header = sheet.table->kindOf(0, 0, unused) != CellKind::Number ||
             sheet.table->kindOf(0, 1, unused) != CellKind::Number;
  }
  Table table{std::move(sheet.table), header};
  return table;
}

std::variant<Table, UsageProblem, CoreFailure> delimitedTable(const QString& path,
                                                               const TableInputOptions& options) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonUnreadable);
  // Pipes have no size: read to the end, but never more than the cap.
  QByteArray bytes = file.read(kMaxImportBytes + 1);
  if (bytes.size() > kMaxImportBytes)
    return CoreFailure::plain(msg::kFileMissing, {path}).because(msg::kReasonUnreadable);
  DelimitedFormat format = detectFormat(bytes);
  static const QStringList delimiters{"comma", "semicolon", "tab", "space"};
  if (!options.delimiter.isEmpty())
    format.delimiter = static_cast<Delimiter>(delimiters.indexOf(options.delimiter));
  if (!options.decimal.isEmpty())
    format.decimal = options.decimal == QLatin1String("comma") ? DecimalMark::Comma
                                                               : DecimalMark::Point;
  if (!options.header.isEmpty()) format.header = options.header == QLatin1String("yes");
  DelimitedResult read = readDelimitedText(std::move(bytes), format);
  if (read.failure) return *read.failure;
  Table table{std::move(read.table), format.header};
  return table;
}

}  // namespace

std::optional<UsageProblem> checkTableOptions(const TableInputOptions& options) {
  auto oneOf = [](const QString& value, std::initializer_list<const char*> allowed) {
    if (value.isEmpty()) return true;
    for (const char* a : allowed)
      if (value == QLatin1String(a)) return true;
    return false;
  };
  // Splitting always yields at least one part, so "A" fails as well as "A,B,C".
  if (options.columns.split(u',').size() != 2)
    return UsageProblem{QStringLiteral("--columns takes two columns: X,Y")};
  if (!oneOf(options.delimiter, {"comma", "semicolon", "tab", "space"}))
    return UsageProblem{QStringLiteral("--delimiter takes comma, semicolon, tab or space")};
  if (!oneOf(options.decimal, {"point", "comma"}))
    return UsageProblem{QStringLiteral("--decimal takes point or comma")};
  if (!oneOf(options.header, {"yes", "no"}))
    return UsageProblem{QStringLiteral("--header takes yes or no")};
  if (!options.head.isEmpty() && !options.sample.isEmpty())
    return UsageProblem{QStringLiteral("--head and --sample exclude each other")};
  for (const QString& count : {options.head, options.sample}) {
    // A given count that is zero, negative, too large or not a number is a usage problem.
    if (!count.isEmpty() && !wholeNumber(count, 1, kMaxPrvku))
      return UsageProblem{QStringLiteral("--head and --sample take 1 .. %1").arg(kMaxPrvku)};
  }
  if (!options.seed.isEmpty() && options.sample.isEmpty())
    return UsageProblem{QStringLiteral("--seed goes with --sample")};
  // Zero is an accepted seed.
  if (!options.seed.isEmpty() && !wholeNumber(options.seed, 0, std::numeric_limits<qint64>::max()))
    return UsageProblem{QStringLiteral("--seed takes a whole number")};
  return std::nullopt;
}

TableInputResult readTableInput(const QString& path, const TableInputOptions& options) {
  auto opened = isWorkbookName(path) ? workbookTable(path, options) : delimitedTable(path, options);
  if (auto* problem = std::get_if<UsageProblem>(&opened)) return *problem;
  if (auto* failure = std::get_if<CoreFailure>(&opened)) return *failure;
  const Table& table = std::get<Table>(opened);

  ImportChoices choices;
  choices.header = table.header;
  const QStringList columns = options.columns.split(u',');
  // The pointers let one loop fill both: columns[0] goes to xColumn, columns[1] to yColumn.
  int* chosen[] = {&choices.xColumn, &choices.yColumn};
  for (int c = 0; c < 2; ++c) {
    const auto column = findColumn(*table.cells, table.header, columns[c]);
    if (!column) return UsageProblem{QStringLiteral("no column ") + columns[c].trimmed()};
    *chosen[c] = *column;
  }
  if (!options.head.isEmpty()) {
    choices.limit = RowLimit::Head;
    // The dereference relies on checkTableOptions having accepted this text.
    choices.limitCount = *wholeNumber(options.head, 1, kMaxPrvku);
  } else if (!options.sample.isEmpty()) {
    choices.limit = RowLimit::Sample;
    choices.limitCount = *wholeNumber(options.sample, 1, kMaxPrvku);
    if (!options.seed.isEmpty()) choices.seed = options.seed.trimmed().toULongLong();
  }
  ImportResult imported = importPairs(*table.cells, choices);
  if (imported.failure) return *imported.failure;
  return TableInput{std::move(*imported.data), std::move(imported.count)};
}

QString skippedRowsReport(const ImportCount& count) {
  if (count.skippedRows == 0) return {};
  QString out = QStringLiteral("skipped_rows: ") + QString::number(count.skippedRows) + u'\n';
  // Only the rows held in firstSkipped get a line; the count above covers every skipped row.
  for (const SkippedRow& row : count.firstSkipped) out += skippedRowText(row) + u'\n';
  return out;
}

}  // namespace varnix
