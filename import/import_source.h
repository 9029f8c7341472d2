// Where an import came from and how it was made: the file (and sheet), the
// text format and the choices of the import dialog. The recent files keep it
// as one string, so that an import can be made again the same way; a plain
// path stays a raw data file, as it always was.
#pragma once

#include <QtCore/QString>

#include <optional>

#include "import/delimited_text.h"
#include "import/pair_import.h"

namespace varnix {

struct ImportSource {
  QString path;            // the file; empty for the clipboard
  int sheetIndex = -1;     // workbooks: the sheet from 0; -1 for delimited text
  QString sheetName;       // workbooks: the sheet's name when it was imported
  DelimitedFormat format;  // delimited text only
  ImportChoices choices;

  bool isWorkbook() const { return sheetIndex >= 0; }
  bool isClipboard() const { return path.isEmpty(); }
};

// Every encoded import begins with this; no absolute path does.
inline constexpr char kImportEntryPrefix[] = "import:";

// One line of a settings file: the prefix, then "key=value" fields joined by
// "&", each value percent-encoded (so paths and names may hold any character).
QString encodeImportSource(const ImportSource& source);
// The import of an entry; nothing for a plain path (a raw data file) and for
// an entry without a path or with a field that does not read.
std::optional<ImportSource> decodeImportSource(const QString& entry);
// True when the entry is an import (whether it decodes or not).
bool isImportEntry(const QString& entry);

// How the window names the source: "book.xlsx [Sheet1]", "data.csv".
QString importCaption(const ImportSource& source, const QString& clipboardName);

}  // namespace varnix
