// Writes zip files for the workbook tests with libzip: hand-made workbooks and
// the broken and hostile packages a user may meet.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <utility>
#include <vector>

#include <zip.h>

namespace testsupport {

// One part of the package: its name inside the zip, and its content taken from `bytes` or, when
// `fromFile` is not empty, read from that file at write time.
struct ZipEntry {
  // The file path defaults to empty, so a two-item brace list such as {name, xml} gives an
  // in-memory entry; xlsxParts and odsParts build their parts this way.
  ZipEntry(QString partName, QByteArray content, QString contentFile = {})
      : name(std::move(partName)), bytes(std::move(content)), fromFile(std::move(contentFile)) {}
  QString name;
  QByteArray bytes;  // the content, unless `fromFile` is given
  QString fromFile;  // the content is this file's (for very large entries)
  // Set after construction; writeZip then asks libzip for AES-256 on this entry.
  bool encrypted = false;
};

// True when the zip was written (an encrypted entry needs libzip with AES).
inline bool writeZip(const QString& path, const std::vector<ZipEntry>& entries) {
  // Receives libzip's error code from zip_open; it is not passed on, and the caller only gets
  // false.
  int error = 0;
  // ZIP_TRUNCATE empties any zip already at the path, so each call writes only the given entries.
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const ZipEntry& e : entries) {
    // The buffer source borrows `e.bytes` without taking ownership (last argument 0), so the
    // entries must stay alive through the call; the file source with start 0 and length -1 takes
    // the whole file.
    zip_source_t* source =
        e.fromFile.isEmpty()
            ? zip_source_buffer(archive, e.bytes.constData(),
                                static_cast<zip_uint64_t>(e.bytes.size()), 0)
            : zip_source_file(archive, QFile::encodeName(e.fromFile).constData(), 0, -1);
    // The comma expression drops the archive unwritten and returns false.
    if (!source) return zip_discard(archive), false;
    const zip_int64_t index =
        zip_file_add(archive, e.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // When zip_file_add fails the source still belongs to the caller, so it is freed here before
    // the archive is dropped.
    if (index < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
    // Encryption is set by the index of the entry just added; a libzip built without AES fails
    // here and the whole archive is dropped.
    if (e.encrypted && zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index),
                                               ZIP_EM_AES_256, "secret") != 0)
      return zip_discard(archive), false;
  }
  // libzip writes the archive only now, so an unreadable `fromFile` or a failing encryption can
  // also surface here as false.
  return zip_close(archive) == 0;
}

// The parts of a minimal .xlsx around the given sheet XML (its sheetData's
// content), with shared strings and styles when given.
inline std::vector<ZipEntry> xlsxParts(const QByteArray& sheetData,
                                       const QByteArray& sharedStrings = {},
                                       const QByteArray& styles = {},
                                       const QByteArray& workbookPr = {}) {
  // The spreadsheet namespace, the relationships namespace and the prefix of every relationship
  // type, reused by the parts below.
  const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
  const QByteArray rel = "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";
  const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The sheet is always rId1, matching the r:id of the single sheet named Data in workbook.xml.
  QByteArray workbookRels = "<Relationships " + rel + "><Relationship Id=\"rId1\" Type=\"" + type +
                            "worksheet\" Target=\"worksheets/sheet1.xml\"/>";
  // Shared strings and styles get relationships only when given, so no relationship points at an
  // absent part; with styles alone, for example, the rels hold rId1 and rId3.
  if (!sharedStrings.isEmpty())
    workbookRels += "<Relationship Id=\"rId2\" Type=\"" + type +
                    "sharedStrings\" Target=\"sharedStrings.xml\"/>";
  // Its target is an absolute package path, unlike the relative sheet and shared-strings targets.
  if (!styles.isEmpty())
    workbookRels +=
        "<Relationship Id=\"rId3\" Type=\"" + type + "styles\" Target=\"/xl/styles.xml\"/>";
  workbookRels += "</Relationships>";
  // [Content_Types].xml is an empty Types element with no Default or Override entries; writeZip
  // stores the parts in the order of this vector.
  std::vector<ZipEntry> parts = {
      {"[Content_Types].xml",
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
      {"_rels/.rels", "<Relationships " + rel + "><Relationship Id=\"rId1\" Type=\"" + type +
                          "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {"xl/workbook.xml",
       "<workbook " + ns +
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
           workbookPr +
           "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", workbookRels},
      {"xl/worksheets/sheet1.xml",
       "<worksheet " + ns + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
  };
  // Appended after the five fixed parts, each under the same condition as its relationship above.
  if (!sharedStrings.isEmpty())
    parts.push_back({"xl/sharedStrings.xml", "<sst " + ns + ">" + sharedStrings + "</sst>"});
  if (!styles.isEmpty())
    parts.push_back({"xl/styles.xml", "<styleSheet " + ns + ">" + styles + "</styleSheet>"});
  return parts;
}

// The parts of a minimal .ods whose body is the given tables.
inline std::vector<ZipEntry> odsParts(const QByteArray& tables,
                                      const QByteArray& manifestEntries = {}) {
  // The mimetype part comes first in the list; `manifestEntries` is placed inside the content.xml
  // file-entry element as its children, and `tables` inside office:spreadsheet.
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"META-INF/manifest.xml",
       "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
       "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">" +
           manifestEntries + "</manifest:file-entry></manifest:manifest>"},
      {"content.xml",
       "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
       "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:"
       "spreadsheet>" +
           tables + "</office:spreadsheet></office:body></office:document-content>"},
  };
}

}  // namespace testsupport
