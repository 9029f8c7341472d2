/*
 * Reads a workbook's zip package through libzip, handing out parts in 64 KB chunks and counting
 * the unpacked bytes so no part passes maxPartBytes, whatever size the zip states. stream is the
 * one read path, and read collects a whole part through it under a tighter cap.
 */
#include "import/zip_package.h"

#include <QtCore/QFile>

#include <zip.h>

namespace varnix {

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

// A part name as the zip spells it: no leading slash.
QByteArray zipName(const QString& name) {
  // For example, "/xl/workbook.xml" is looked up as "xl/workbook.xml".
  QString n = name;
  while (n.startsWith(u'/')) n.remove(0, 1);
  return n.toUtf8();
}

}  // namespace

std::unique_ptr<ZipPackage> ZipPackage::open(const QString& path, qint64 maxPartBytes,
                                             bool& notZip) {
  notZip = false;
  int error = 0;
  zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (!archive) {
    // These codes mean the file was read but is not a usable zip; other errors, such as a missing
    // file, leave notZip false.
    notZip = error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS || error == ZIP_ER_MULTIDISK ||
             error == ZIP_ER_COMPNOTSUPP || error == ZIP_ER_CRC;
    return nullptr;
  }
  return std::unique_ptr<ZipPackage>(new ZipPackage(archive, maxPartBytes));
}

ZipPackage::~ZipPackage() {
  zip_discard(archive_);
}

qint64 ZipPackage::indexOf(const QString& name) const {
  return zip_name_locate(archive_, zipName(name).constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

bool ZipPackage::has(const QString& name) const {
  return indexOf(name) >= 0;
}

bool ZipPackage::anyEncrypted() const {
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return true;
  }
  return false;
}

ZipPackage::End ZipPackage::stream(const QString& name, const Consumer& consume) const {
  const qint64 index = indexOf(name);
  if (index < 0) return End::Missing;
  const auto at = static_cast<zip_uint64_t>(index);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive_, at, 0, &st) != 0) return End::Damaged;
  // An unstated size counts as 0, which leaves the limit to the running count below.
  const qint64 stated = (st.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(st.size) : 0;
  if (stated > maxPartBytes_ || stated < 0) return End::TooLarge;

  zip_file_t* file = zip_fopen_index(archive_, at, 0);
  if (!file) return End::Damaged;
  QByteArray chunk(kChunkBytes, Qt::Uninitialized);
  qint64 done = 0;
  End end = End::Done;
  for (;;) {
    const zip_int64_t n = zip_fread(file, chunk.data(), static_cast<zip_uint64_t>(kChunkBytes));
    if (n < 0) {
      end = End::Damaged;
      break;
    }
    if (n == 0) break;
    done += n;
    // This is checked before the consumer is called, so it never sees bytes past the limit.
    if (done > maxPartBytes_) {
      end = End::TooLarge;
      break;
    }
    // Only a short last chunk is copied out with left.
    if (!consume(n == kChunkBytes ? chunk : chunk.left(static_cast<qsizetype>(n)), done, stated)) {
      end = End::Stopped;
      break;
    }
  }
  zip_fclose(file);
  return end;
}

ZipPackage::End ZipPackage::read(const QString& name, qint64 maxBytes, QByteArray& bytes) const {
  bytes.clear();
  bool tooLong = false;
  const End end = stream(name, [&](const QByteArray& chunk, qint64 done, qint64) {
    // done includes this chunk: with maxBytes 100000 and 65536-byte chunks, the second chunk (done
    // 131072) is refused, leaving bytes with the first chunk only.
    if (done > maxBytes) {
      tooLong = true;
      return false;
    }
    bytes.append(chunk);
    return true;
  });
  // The consumer's refusal comes back from stream as Stopped, so it is reported as TooLarge here.
  return tooLong ? End::TooLarge : end;
}

}  // namespace varnix
