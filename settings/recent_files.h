// The raw data files opened last, newest first, at most ten. The list lives in
// the configuration file in a section of its own ("--  Recent files  --",
// keys "File1" to "File10"), which the main window writes after its other
// settings, so that on a first run it follows the three sections of those.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace varnix {

class IniFile;

class RecentFiles {
 public:
  static constexpr int kMaximum = 10;

  const QStringList& files() const { return files_; }
  bool isEmpty() const { return files_.isEmpty(); }

  // Puts `path` (made absolute) at the front; a path already in the list
  // moves there; the oldest beyond ten drops out.
  void add(const QString& path);
  void remove(const QString& path);
  // The same for an entry that is no path (an import with its choices): kept
  // as it is written.
  void addEntry(const QString& entry);
  void removeEntry(const QString& entry);

  // Reads the list; empty values and repeated paths are skipped.
  void read(const IniFile& config);
  // Writes the list: "File1" onwards, and empties the keys of files that
  // dropped out. Writes nothing while the list is empty and the file has no
  // such keys. False when the file could not be written.
  bool write(IniFile& config) const;

 private:
  QStringList files_;
};

}  // namespace varnix
