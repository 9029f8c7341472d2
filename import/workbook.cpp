// Opening a workbook: the checks common to both formats (the file, the zip,
// encryption), the choice of reader, and the streamed XML parsing they share.
#include "import/workbook.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <charconv>

#include "import/workbook_parts.h"

namespace varnix {

namespace {

// The start of a compound file: an encrypted .xlsx (the package sits inside
// one, encrypted) or a workbook of the older .xls format.
constexpr char kCompoundFileSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// content.xml is required. When the mimetype entry cannot be read to its end within 200 bytes, for
// example because it is missing, content.xml alone decides; otherwise the mimetype must name a
// spreadsheet.
bool isOpenDocument(const ZipPackage& zip) {
  if (!zip.has(QStringLiteral("content.xml"))) return false;
  QByteArray mimetype;
  if (zip.read(QStringLiteral("mimetype"), 200, mimetype) != ZipPackage::End::Done) return true;
  return mimetype.contains("opendocument.spreadsheet");
}

// Either of the two package parts suffices.
bool isOfficeOpenXml(const ZipPackage& zip) {
  return zip.has(QStringLiteral("[Content_Types].xml")) || zip.has(QStringLiteral("_rels/.rels"));
}

}  // namespace

CoreFailure damagedWorkbook(const QString& path) {
  return CoreFailure::plain(msg::kWorkbookDamaged, {path});
}

CoreFailure encryptedWorkbook(const QString& path) {
  return CoreFailure::plain(msg::kWorkbookEncrypted, {path});
}

CoreFailure sheetTooLarge(const WorkbookSource& source, const QString& sheet) {
  return CoreFailure::plain(msg::kWorkbookSheetTooLarge,
                            {source.path, sheet, QString::number(source.limits.maxSheetCells)});
}

CoreFailure partFailure(const WorkbookSource& source, const QString& part, XmlEnd end) {
  if (end == XmlEnd::Cancelled) return CoreFailure::plain(0);
  if (end == XmlEnd::TooLarge) {
    // Bytes to whole megabytes: the default 512 << 20 gives 512.
    const qint64 megabytes = source.limits.maxUnpackedBytes >> 20;
    return CoreFailure::plain(msg::kWorkbookPartTooLarge,
                              {source.path, part, QString::number(megabytes)});
  }
  // Missing, Damaged and any other end report a damaged workbook.
  return damagedWorkbook(source.path);
}

XmlEnd parseXmlPart(const WorkbookSource& source, const QString& part, XmlHandler& handler,
                    const ImportProgress& progress) {
  // Each unpacked chunk is fed to the reader, and tokens are pulled until it runs dry, the handler
  // stops or the document ends. The flags record why streaming stopped, since the zip only reports
  // Stopped.
  QXmlStreamReader xml;
  xml.setNamespaceProcessing(true);
  bool damaged = false;
  bool refused = false;
  bool cancelled = false;
  qint64 reported = 0;
  const ZipPackage::End end =
      source.zip->stream(part, [&](const QByteArray& chunk, qint64 done, qint64 stated) {
        xml.addData(chunk);
        while (!handler.finished) {
          xml.readNext();
          if (xml.hasError()) {
            // A premature end only means the rest of the XML is in a later chunk.
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) break;
            damaged = true;
            return false;
          }
          if (!handler.onToken(xml)) {
            refused = true;
            return false;
          }
          if (xml.tokenType() == QXmlStreamReader::EndDocument) break;
        }
        // Progress is reported at most once per 64 KiB unpacked. The total passed is at least
        // done, because the stated size may be smaller.
        if (progress && done - reported >= 64 * 1024) {
          reported = done;
          if (!progress(done, std::max(done, stated))) {
            cancelled = true;
            return false;
          }
        }
        // Once the handler is finished, the rest of the part is not unpacked.
        return !handler.finished;
      });
  switch (end) {
    case ZipPackage::End::Missing:
      return XmlEnd::Missing;
    case ZipPackage::End::TooLarge:
      return XmlEnd::TooLarge;
    case ZipPackage::End::Damaged:
      return XmlEnd::Damaged;
    case ZipPackage::End::Stopped:
      if (damaged) return XmlEnd::Damaged;
      if (refused) return XmlEnd::Refused;
      if (cancelled) return XmlEnd::Cancelled;
      // No flag set means the callback stopped because the handler finished.
      return XmlEnd::Done;
    case ZipPackage::End::Done:
      break;
  }
  if (handler.finished) return XmlEnd::Done;
  // The whole part was streamed, so only a document read to EndDocument without error counts as
  // done; truncated XML is Damaged.
  return xml.tokenType() == QXmlStreamReader::EndDocument && !xml.hasError() ? XmlEnd::Done
                                                                             : XmlEnd::Damaged;
}

std::optional<double> xmlNumber(QStringView text) {
  text = text.trimmed();
  // from_chars accepts no leading plus sign, hence it is dropped.
  if (text.startsWith(u'+')) text = text.mid(1);
  char buffer[64];
  // Empty or long text goes to Qt's own conversion. Short text is copied as ASCII for from_chars,
  // which reads the C locale and must consume all of it: "3.5e2" gives 350, "1,5" gives nothing.
  if (text.isEmpty() || text.size() >= qsizetype(sizeof buffer)) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // Any non-ASCII character means the text is not a number.
    if (c > 0x7F) return std::nullopt;
    buffer[i] = static_cast<char>(c);
  }
  double value = 0;
  const char* last = buffer + text.size();
  const auto [end, error] = std::from_chars(buffer, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1StringView localName) {
  // Only the local name is compared, and the first match wins.
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name() == localName) return a.value();
  return {};
}

WorkbookResult openWorkbook(const QString& path) {
  return openWorkbook(path, WorkbookLimits{});
}

WorkbookResult openWorkbook(const QString& path, const WorkbookLimits& limits) {
  const QFileInfo info(path);
  // Checks run in this order: existence, a readable regular file, the compound file signature
  // (before trying zip), the zip, encryption, then the format.
  if (!info.exists()) return {nullptr, CoreFailure::plain(msg::kFileMissing, {path})};
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    return {nullptr, CoreFailure::plain(msg::kWorkbookUnreadable, {path})};
  if (file.read(8) == QByteArray(kCompoundFileSignature, 8))
    return {nullptr, CoreFailure::plain(msg::kWorkbookEncryptedOrOld, {path})};
  file.close();

  bool notZip = false;
  std::shared_ptr<const ZipPackage> zip = ZipPackage::open(path, limits.maxUnpackedBytes, notZip);
  // notZip tells a file that is not a zip at all (a damaged workbook) from one that could not be
  // read.
  if (!zip)
    return {nullptr,
            notZip ? damagedWorkbook(path) : CoreFailure::plain(msg::kWorkbookUnreadable, {path})};
  if (zip->anyEncrypted()) return {nullptr, encryptedWorkbook(path)};
  WorkbookSource source{zip, path, limits};
  // OpenDocument is tried first, so a package that passes both checks is read as .ods.
  if (isOpenDocument(*zip)) return openOds(std::move(source));
  if (isOfficeOpenXml(*zip)) return openXlsx(std::move(source));
  return {nullptr, damagedWorkbook(path)};
}

bool isWorkbookName(const QString& path) {
  return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
}

}  // namespace varnix
