// A stand-in spreadsheet program that records the cells a printout writes.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "output/spreadsheet.h"
#include "window_fixture.h"

namespace apptest {

struct Sheet {
  QString name;
  std::map<std::pair<int, int>, QString> cells;  // (row, column) from 1
};

class SheetRecorder : public varnix::SpreadsheetApplication {
 public:
  explicit SheetRecorder(Sheet& sheet) : sheet_(sheet) {}
  void setVisible(bool) override {}
  void addWorkbook(int) override {}
  void setSheetName(const QString& name) override { sheet_.name = name; }
  void setCell(int row, int column, const QString& text) override {
    sheet_.cells[{row, column}] = text;
  }
  bool release() override { return true; }

 private:
  Sheet& sheet_;
};

// The window's spreadsheet program: every printout lands in `sheet`.
inline std::function<std::unique_ptr<varnix::SpreadsheetApplication>()> recordInto(Sheet& sheet) {
  return [&sheet]() -> std::unique_ptr<varnix::SpreadsheetApplication> {
    return std::make_unique<SheetRecorder>(sheet);
  };
}

// A window whose printouts land in `sheet`.
class PrintingWindowTest : public WindowTest {
 protected:
  varnix::WindowEnvironment environment() override {
    varnix::WindowEnvironment env = WindowTest::environment();
    env.spreadsheet = recordInto(sheet);
    return env;
  }

  Sheet sheet;
};

}  // namespace apptest
