#include "output/spreadsheet.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <xlsxwriter.h>

namespace varnix {

QString acceptableSheetName(const QString& name) {
  QString clean = name;
  for (QChar& c : clean)
    if (QStringLiteral("[]:*?/\\").contains(c)) c = u'_';
  if (clean.isEmpty()) clean = QStringLiteral("Sheet1");
  return clean.left(31);
}

CellValue cellValueOf(const QString& text) {
  CellValue value;
  value.text = text;
  const QString t = text.trimmed();
  // sign? digits [. digits] [E sign digits]
  qsizetype i = 0;
  auto digit = [&](qsizetype k) { return k < t.size() && t[k].isDigit() && t[k].unicode() < 128; };
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
  const qsizetype intStart = i;
  while (digit(i)) ++i;
  if (i == intStart) return value;
  int decimals = 0;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (digit(i)) ++i, ++decimals;
    if (decimals == 0) return value;
  }
  bool exponent = false;
  if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
    exponent = true;
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (!digit(i)) return value;
    while (digit(i)) ++i;
  }
  if (i != t.size()) return value;
  bool ok = false;
  value.number = t.toDouble(&ok);
  if (!ok) return value;
  value.isNumber = true;
  value.format = QStringLiteral("0");
  if (decimals > 0) value.format += u'.' + QString(decimals, u'0');
  if (exponent) value.format += QStringLiteral("E+00");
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
  if (!hasWorkbook_) return false;
  if (!QDir().mkpath(folder_)) return false;
  QString base = sheetName_;
  base.replace(u' ', u'_');
  const QString path = QDir(folder_).filePath(
      base + u'-' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
      QStringLiteral(".xlsx"));
  const QByteArray file = QFile::encodeName(path);
  lxw_workbook* workbook = workbook_new(file.constData());
  if (!workbook) return false;
  const QByteArray sheetName = sheetName_.toUtf8();
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
  QHash<QString, lxw_format*> formats;
  bool ok = sheet != nullptr;
  for (std::size_t r = 0; ok && r < rows_.size(); ++r) {
    for (std::size_t c = 0; c < rows_[r].size(); ++c) {
      const CellValue value = cellValueOf(rows_[r][c]);
      lxw_error error;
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
  ok = workbook_close(workbook) == LXW_NO_ERROR && ok;
  if (ok && (!open_ || open_(path))) {
    written_ = path;
    return true;
  }
  QFile::remove(path);
  return false;
}

}  // namespace varnix
