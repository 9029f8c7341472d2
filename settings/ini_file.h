// The configuration file in the INI text format: "[section]" lines and
// "key=value" lines. Section and key names match without regard to letter
// case. Every read reads the file, every write reaches it at once; a write
// replaces a key where it stands, adds a new key at the end of its section and
// a new section at the end of the file. The file is replaced all or nothing
// (a full disk or a crash never leaves half a file), under a lock beside it,
// so that of two copies of the program writing at once the last write of each
// key wins and no key is lost. Lines that are not UTF-8 are kept byte for byte.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

#include "storage/safe_write.h"

namespace varnix {

class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}
  // Reads a key that `path` lacks from `readOnlyDefaults` (a settings file
  // that cannot be written); the first write starts `path` as its copy.
  IniFile(QString path, QString readOnlyDefaults)
      : path_(std::move(path)), defaults_(std::move(readOnlyDefaults)) {}

  const QString& path() const { return path_; }
  const QString& readOnlyDefaults() const { return defaults_; }

  // Decimal, or hexadecimal after "0x"; anything else, or no key, gives `fallback`.
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  // An integer; any value but 0 is true.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;

  // Each returns false when the file could not be written; lastWriteFailure()
  // then says why, until clearWriteFailure().
  bool WriteInteger(const QString& section, const QString& key, int value);
  bool WriteBool(const QString& section, const QString& key, bool value);
  bool WriteString(const QString& section, const QString& key, const QString& value);

  const std::optional<WriteFailure>& lastWriteFailure() const { return lastFailure_; }
  void clearWriteFailure() { lastFailure_.reset(); }

  // The file's lines as they are now (none when it does not exist).
  QStringList lines() const;

 private:
  QString path_;
  QString defaults_;
  std::optional<WriteFailure> lastFailure_;
};

// The configuration file of a program file: its path with the extension
// replaced by ".INI", or a file of that name in another letter case that
// already exists in the same folder.
QString configurationPathFor(const QString& programFile);

// Whether a file can be written at `path`: an existing file must be writable,
// and its folder too, because a write replaces the file through a new one.
bool canWriteFile(const QString& path);

// Where the program keeps its settings: beside the program file
// (configurationPathFor) when the file can be written there; otherwise a file
// of the same name in `userFolder`, the user's configuration folder, so that a
// program installed into a folder the user cannot write still keeps them.
QString chooseConfigurationPath(const QString& programFile, const QString& userFolder,
                                const std::function<bool(const QString&)>& writable = canWriteFile);

// The settings file and, when a settings file beside the program exists but
// cannot be written, that file as the read-only defaults.
struct ConfigurationPlace {
  QString path;
  QString readOnlyDefaults;
};
ConfigurationPlace chooseConfigurationPlace(
    const QString& programFile, const QString& userFolder,
    const std::function<bool(const QString&)>& writable = canWriteFile);

// A file in `folder` whose name equals `name` without regard to letter case;
// the plain path when there is none.
QString caseInsensitivePath(const QString& folder, const QString& name);

}  // namespace varnix
