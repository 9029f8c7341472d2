#include "output/spreadsheet.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <cerrno>

#include <locale.h>
#include <xlsxwriter.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "numerva/decimal_parse.h"
#include "output/write_failure.h"

namespace varnix {
namespace {

// The workbook library prints numbers with the C library's printf, whose
// decimal separator follows the locale the application took from the
// environment; a workbook needs a point. While a guard lives, this thread
// formats numbers by the "C" conventions and keeps the rest of its locale.
class PointNumbers {
 public:
  PointNumbers() {
    locale_t base = duplocale(uselocale(locale_t(nullptr)));
    if (!base) return;
    locale_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!locale_) {
      freelocale(base);
      return;
    }
    previous_ = uselocale(locale_);
  }
  ~PointNumbers() {
    if (!locale_) return;
    uselocale(previous_);
    freelocale(locale_);
  }
  PointNumbers(const PointNumbers&) = delete;
  PointNumbers& operator=(const PointNumbers&) = delete;

 private:
  locale_t locale_ = locale_t(nullptr);
  locale_t previous_ = locale_t(nullptr);
};

enum class WorkbookResult { Written, Refused, NotWritten };

struct WorkbookOutcome {
  WorkbookResult result = WorkbookResult::Written;
  QString refusal;  // the library's reason when it refused the sheet or a cell
};

// Writes the cells into a workbook of one sheet: Refused when the library
// refuses the sheet or a cell, NotWritten when the file could not be written.
WorkbookOutcome writeWorkbook(const QByteArray& file, const QString& name,
                              const std::vector<std::vector<QString>>& rows) {
  const PointNumbers points;
  lxw_workbook* workbook = workbook_new(file.constData());
  if (!workbook) return {WorkbookResult::NotWritten, {}};
  const QByteArray sheetName = name.toUtf8();
  lxw_error error = workbook_validate_sheet_name(workbook, sheetName.constData());
  lxw_worksheet* sheet =
      error == LXW_NO_ERROR ? workbook_add_worksheet(workbook, sheetName.constData()) : nullptr;
  QHash<QString, lxw_format*> formats;
  bool ok = sheet != nullptr;
  for (std::size_t r = 0; ok && r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const CellValue value = cellValueOf(rows[r][c]);
      if (value.isNumber) {
        lxw_format*& format = formats[value.format];
        if (!format) {
          format = workbook_add_format(workbook);
          format_set_num_format(format, value.format.toUtf8().constData());
        }
        error = worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       value.number, format);
      } else if (value.text.isEmpty()) {
        continue;
      } else {
        error = worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       value.text.toUtf8().constData(), nullptr);
      }
      ok = error == LXW_NO_ERROR;
    }
  }
  if (workbook_close(workbook) != LXW_NO_ERROR) return {WorkbookResult::NotWritten, {}};
  if (ok) return {};
  return {WorkbookResult::Refused, QString::fromUtf8(lxw_strerror(error))};
}

}  // namespace

QString acceptableSheetName(const QString& name) {
  QString clean = name;
  for (QChar& c : clean)
    if (QStringLiteral("[]:*?/\\").contains(c)) c = u'_';
  // 31 characters, a character outside the basic plane counting as one.
  qsizetype end = 0;
  for (int characters = 0; end < clean.size() && characters < 31; ++characters)
    end += clean[end].isHighSurrogate() && end + 1 < clean.size() ? 2 : 1;
  clean.truncate(end);
  // A name may neither begin nor end with an apostrophe.
  while (clean.startsWith(u'\'')) clean.remove(0, 1);
  while (clean.endsWith(u'\'')) clean.chop(1);
  if (clean.isEmpty()) clean = QStringLiteral("Sheet1");
  return clean;
}

CellValue cellValueOf(const QString& text) {
  CellValue value;
  value.text = text;
  const QString trimmed = text.trimmed();
  std::string literal;  // ASCII only: other digits make a text
  literal.reserve(static_cast<std::size_t>(trimmed.size()));
  for (QChar c : trimmed) {
    if (c.unicode() >= 128) return value;
    literal += static_cast<char>(c.unicode());
  }
  if (!numerva::detail::isDecimalLiteral(literal)) return value;
  // The tables' own shapes have digits on both sides of a point.
  const std::string_view mantissa =
      std::string_view(literal).substr(0, literal.find_first_of("eE"));
  const std::size_t point = mantissa.find('.');
  if (point != std::string_view::npos &&
      (point == mantissa.find_first_not_of("+-") || point + 1 == mantissa.size()))
    return value;
  // A value beyond a double, too large or too small for its non-zero digits, stays text.
  const std::optional<double> number = numerva::detail::parseDecimal<double>(literal);
  if (!number || !std::isfinite(*number) ||
      (*number == 0 && mantissa.find_first_of("123456789") != std::string_view::npos))
    return value;
  value.number = *number;
  value.isNumber = true;
  value.format = QStringLiteral("0");
  if (point != std::string_view::npos)
    value.format += u'.' + QString(static_cast<qsizetype>(mantissa.size() - point - 1), u'0');
  if (mantissa.size() != literal.size()) value.format += QStringLiteral("E+00");
  return value;
}

XlsxSpreadsheet::XlsxSpreadsheet(QString folder, std::function<bool(const QString&)> open)
    : folder_(std::move(folder)), open_(std::move(open)) {}

void XlsxSpreadsheet::addWorkbook(int /*kind*/) {
  hasWorkbook_ = true;
  rows_.clear();
  sheetName_ = QStringLiteral("Sheet1");
}

void XlsxSpreadsheet::setSheetName(const QString& name) {
  sheetName_ = acceptableSheetName(name);
}

void XlsxSpreadsheet::setCell(int row, int column, const QString& text) {
  if (row < 1 || column < 1) return;
  if (rows_.size() < static_cast<std::size_t>(row)) rows_.resize(row);
  auto& cells = rows_[row - 1];
  if (cells.size() < static_cast<std::size_t>(column)) cells.resize(column);
  cells[column - 1] = text;
}

bool XlsxSpreadsheet::release() {
  written_.clear();
  failure_.reset();
  if (!hasWorkbook_) return false;
  QString base = sheetName_;
  base.replace(u' ', u'_');
  const QString path = QDir(folder_).filePath(
      base + u'-' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
      QStringLiteral(".xlsx"));
  if (!QDir().mkpath(folder_)) {
    failure_ = writeErrorOf(path, writeFailureFor(path, errno ? errno : EIO));
    return false;
  }
  // The library writes a file of its own beside the workbook, which becomes
  // the workbook only when complete and on the disk.
  const QString part = path + QStringLiteral(".part");
  errno = 0;
  const WorkbookOutcome outcome = writeWorkbook(QFile::encodeName(part), sheetName_, rows_);
  const int error = errno;
  if (outcome.result != WorkbookResult::Written) {
    QFile::remove(part);
    if (outcome.result == WorkbookResult::NotWritten)
      failure_ = writeErrorOf(path, writeFailureFor(path, error ? error : EIO));
    else
      failure_ = CoreFailure::plain(msg::kWriteError, {QFileInfo(path).fileName()})
                     .because(msg::kReasonWorkbookRefused, {outcome.refusal});
    return false;
  }
  if (auto failure = replaceWithFinishedFile(part, path)) {
    failure_ = writeErrorOf(path, *failure);
    return false;
  }
  written_ = path;
  return !open_ || open_(path);
}

}  // namespace varnix
