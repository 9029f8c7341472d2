// A zip file (the package of an .xlsx or .ods workbook) read with libzip: its
// parts are streamed in small chunks and counted, so a part never unpacks to
// more than the limit, whatever sizes the zip states.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

struct zip;

namespace varnix {

// One package serves one reader at a time (libzip archives are not shared
// between threads).
class ZipPackage {
 public:
  // The package of the file, or nullptr when libzip does not take it as a
  // zip (`notZip` tells that case from a file that cannot be read).
  static std::unique_ptr<ZipPackage> open(const QString& path, qint64 maxPartBytes, bool& notZip);
  ~ZipPackage();
  ZipPackage(const ZipPackage&) = delete;
  ZipPackage& operator=(const ZipPackage&) = delete;

  // Part names as in the zip, letter case ignored (as the package formats do).
  bool has(const QString& name) const;
  bool anyEncrypted() const;
  qint64 maxPartBytes() const { return maxPartBytes_; }

  enum class End {
    Done,      // the whole part was given
    Missing,   // no such part
    TooLarge,  // it unpacks to more than maxPartBytes (stated or counted)
    Damaged,   // libzip could not unpack it (bad data, wrong checksum)
    Stopped,   // `consume` returned false
  };
  // Gives the part's bytes chunk by chunk (at most 64 KB each) with the bytes
  // given so far and the size the zip states for it.
  using Consumer = std::function<bool(const QByteArray& chunk, qint64 done, qint64 stated)>;
  End stream(const QString& name, const Consumer& consume) const;
  // The whole part, when it is at most `maxBytes` long.
  End read(const QString& name, qint64 maxBytes, QByteArray& bytes) const;

 private:
  ZipPackage(zip* archive, qint64 maxPartBytes) : archive_(archive), maxPartBytes_(maxPartBytes) {}
  qint64 indexOf(const QString& name) const;

  zip* archive_;
  qint64 maxPartBytes_;
};

}  // namespace varnix
