// Delimited text: CSV and TSV files, and the text spreadsheet programs put on
// the clipboard when cells are copied. RFC 4180 quoting (quoted fields may
// hold delimiters, doubled quotes and line breaks), a byte order mark, UTF-8
// or the system's 8-bit code page as the raw data reader decides, CR LF, LF or
// CR line ends.
#pragma once

#include <QtCore/QByteArray>

#include <memory>
#include <optional>

#include "import/cell_table.h"
#include "texts/failure.h"

namespace varnix {

enum class Delimiter { Comma, Semicolon, Tab, Space };  // Space: runs of blanks
enum class DecimalMark { Point, Comma };

struct DelimitedFormat {
  Delimiter delimiter = Delimiter::Comma;
  DecimalMark decimal = DecimalMark::Point;
  bool header = true;  // the first row holds the column names
};

// The format the text most likely has, from its first rows: the delimiter
// that splits them into the same number (> 1) of fields most consistently, the
// decimal mark that makes numbers of the fields, and a header when the first
// row has text where the following rows have numbers.
DelimitedFormat detectFormat(const QByteArray& bytes);

// The table of the text with the delimiter and decimal mark of `format`
// (`header` does not change the table: its first row is the header row).
// Numbers never follow the user's locale: only `format.decimal` decides.
// Fails (with a message) only for text that cannot be a table: more than
// kMaxImportBytes, or cancelled through `progress` (failure with message 0).
struct DelimitedResult {
  std::unique_ptr<CellTable> table;
  std::optional<CoreFailure> failure;
};
DelimitedResult readDelimitedText(QByteArray bytes, const DelimitedFormat& format,
                                  const ImportProgress& progress = {});

// Files larger than this are refused before they are read (a table of 10^6
// rows of a few columns is about 40 MB).
inline constexpr qint64 kMaxImportBytes = qint64(1) << 30;

}  // namespace varnix
