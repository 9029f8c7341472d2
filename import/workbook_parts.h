// What the .xlsx and .ods readers share: the XML of a zip part parsed as it
// streams in, and the failures they report.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QXmlStreamReader>

#include <functional>
#include <memory>
#include <optional>

#include "import/workbook.h"
#include "import/zip_package.h"

namespace varnix {

struct WorkbookSource {
  std::shared_ptr<const ZipPackage> zip;
  QString path;  // as the user gave it, for the messages
  WorkbookLimits limits;
};

enum class XmlEnd {
  Done,       // the whole document was read (or the handler had all it needed)
  Missing,    // no such part
  TooLarge,   // the part unpacks to more than the limit
  Damaged,    // not well-formed XML or not unpackable
  Cancelled,  // the progress callback said stop
  Refused,    // the handler returned false
};

// Token handler: returns false to stop with Refused, or sets `finished` to
// stop with Done.
struct XmlHandler {
  std::function<bool(QXmlStreamReader& xml)> onToken;
  bool finished = false;
};
XmlEnd parseXmlPart(const WorkbookSource& source, const QString& part, XmlHandler& handler,
                    const ImportProgress& progress = {});

// The failure for an end other than Done (Refused is the caller's own).
CoreFailure partFailure(const WorkbookSource& source, const QString& part, XmlEnd end);
CoreFailure damagedWorkbook(const QString& path);
CoreFailure sheetTooLarge(const WorkbookSource& source, const QString& sheet);
CoreFailure encryptedWorkbook(const QString& path);

// A number as the XML stores it (C locale, exponent allowed), or nothing.
std::optional<double> xmlNumber(QStringView text);
// An attribute by its local name, whatever its namespace prefix.
QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1StringView localName);
inline QStringView attribute(const QXmlStreamReader& xml, QLatin1StringView localName) {
  return attribute(xml.attributes(), localName);
}

WorkbookResult openXlsx(WorkbookSource source);
WorkbookResult openOds(WorkbookSource source);

}  // namespace varnix
