// The configuration file in the INI text format: "[section]" lines and
// "key=value" lines. Section and key names match without regard to letter
// case. Every read reads the file, every write reaches it at once; a write
// replaces a key where it stands, adds a new key at the end of its section and
// a new section at the end of the file. The file is replaced atomically, so a
// crash never leaves half a file.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace varnix {

class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }

  // Decimal, or hexadecimal after "0x"; anything else, or no key, gives `fallback`.
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  // An integer; any value but 0 is true.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;

  // Each returns false when the file could not be written.
  bool WriteInteger(const QString& section, const QString& key, int value);
  bool WriteBool(const QString& section, const QString& key, bool value);
  bool WriteString(const QString& section, const QString& key, const QString& value);

  // The file's lines as they are now (none when it does not exist).
  QStringList lines() const;

 private:
  bool find(const QString& section, const QString& key, QString& value) const;
  QString path_;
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

// A file in `folder` whose name equals `name` without regard to letter case;
// the plain path when there is none.
QString caseInsensitivePath(const QString& folder, const QString& name);

}  // namespace varnix
