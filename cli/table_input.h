// varnix-batch's table input: a workbook or a delimited text file read as a
// table, two of its columns taken as the pairs (--columns and the options
// around it).
#pragma once

#include <QtCore/QString>

#include <optional>
#include <variant>

#include "data/raw_data_reader.h"
#include "import/pair_import.h"
#include "texts/failure.h"

namespace varnix {

// The options as given; an option not given is an empty text.
struct TableInputOptions {
  QString columns;    // "X,Y": header texts or 1-based column numbers
  QString sheet;      // workbooks: a sheet name or 1-based number (default: the first)
  QString delimiter;  // comma | semicolon | tab | space (default: detected)
  QString decimal;    // point | comma (default: detected)
  QString header;     // yes | no (default: detected)
  QString head;       // K: the first K usable rows
  QString sample;     // K: a random sample of K usable rows
  QString seed;       // the sample's seed (default 1)
};

struct TableInput {
  RawData data;
  ImportCount count;
};

// What went wrong: the options (a usage error, exit status 2) or the input (a
// failure, exit status 1).
struct UsageProblem {
  QString text;
};
using TableInputResult = std::variant<TableInput, UsageProblem, CoreFailure>;

// Checks the options alone, before anything is read.
std::optional<UsageProblem> checkTableOptions(const TableInputOptions& options);

// Reads `path` (a file, a pipe or a device) as a table and takes the pairs.
TableInputResult readTableInput(const QString& path, const TableInputOptions& options);

// The skipped rows for standard error: the count and the first ones with
// their reasons, one per line; empty when no row was skipped.
QString skippedRowsReport(const ImportCount& count);

}  // namespace varnix
