// The spreadsheet printout's application layer: the few operations the
// printout asks of a spreadsheet application (make it visible, add a workbook
// of one sheet, name the sheet, set cells). Our application writes the
// workbook as an .xlsx file and hands it to the desktop's spreadsheet program.
#pragma once

#include <QtCore/QString>

#include "texts/failure.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnix {

class SpreadsheetApplication {
 public:
  virtual ~SpreadsheetApplication() = default;
  virtual void setVisible(bool visible) = 0;
  // -4167: a new workbook made of one worksheet.
  virtual void addWorkbook(int kind) = 0;
  virtual void setSheetName(const QString& name) = 0;
  // Row and column from 1.
  virtual void setCell(int row, int column, const QString& text) = 0;
  // The printout is complete: the application takes the workbook. False when
  // it could not.
  virtual bool release() = 0;
  // The file that holds the workbook after release, kept whether or not the
  // application took it; empty when none was written.
  virtual QString writtenFile() const { return {}; }
  // Why the last release could not write the workbook (message 22 with the
  // reason); nothing when it wrote it or failed for another reason.
  virtual std::optional<CoreFailure> writeFailure() const { return std::nullopt; }
};

// Creates the application; nullptr when none can be had.
using SpreadsheetFactory = std::function<std::unique_ptr<SpreadsheetApplication>()>;

// A sheet name a spreadsheet accepts: at most 31 characters, none of [ ] : * ? / \.
QString acceptableSheetName(const QString& name);

// How a cell text goes into the workbook: a text that reads as a number goes in
// as that number, with a format that shows the same digits; any other text as text.
struct CellValue {
  bool isNumber = false;
  double number = 0;
  QString format;  // number format, e.g. "0.000000", "0.00000E+00", "0"
  QString text;
};
CellValue cellValueOf(const QString& text);

// Writes .xlsx workbooks into `folder` and opens them with `open` (the
// desktop's handler for such files). A workbook that `open` cannot open stays
// in the folder, so the user still has the printout.
class XlsxSpreadsheet : public SpreadsheetApplication {
 public:
  XlsxSpreadsheet(QString folder, std::function<bool(const QString&)> open);
  void setVisible(bool visible) override { visible_ = visible; }
  void addWorkbook(int kind) override;
  void setSheetName(const QString& name) override;
  void setCell(int row, int column, const QString& text) override;
  bool release() override;
  // The file the last release wrote.
  QString writtenFile() const override { return written_; }
  std::optional<CoreFailure> writeFailure() const override { return failure_; }

 private:
  QString folder_;
  std::function<bool(const QString&)> open_;
  bool visible_ = false;
  bool hasWorkbook_ = false;
  QString sheetName_;
  std::vector<std::vector<QString>> rows_;
  QString written_;
  std::optional<CoreFailure> failure_;
};

}  // namespace varnix
