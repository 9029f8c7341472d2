/*
 * Keeps the recently opened list in memory, newest first, and moves it to and from the
 * recent-files section under the keys fileKey builds. add and remove work on absolute paths, while
 * addEntry and removeEntry keep entries as written. Each insertion at the front drops an equal
 * entry first and trims the list to kMaximum. read rebuilds the list from File1 onward, and write
 * mirrors it back and empties stale keys.
 */
#include "settings/recent_files.h"

#include <QtCore/QFileInfo>

#include "settings/ini_file.h"
#include "settings/settings_keys.h"

namespace varnix {

namespace {

QString fileKey(int i) {
  return keys::kRecentFilePrefix + QString::number(i);
}

}  // namespace

void RecentFiles::add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files_.removeAll(absolute);
  files_.prepend(absolute);
  while (files_.size() > kMaximum) files_.removeLast();
}

void RecentFiles::addEntry(const QString& entry) {
  files_.removeAll(entry);
  files_.prepend(entry);
  while (files_.size() > kMaximum) files_.removeLast();
}

void RecentFiles::removeEntry(const QString& entry) {
  files_.removeAll(entry);
}

void RecentFiles::remove(const QString& path) {
  files_.removeAll(QFileInfo(path).absoluteFilePath());
}

void RecentFiles::read(const IniFile& config) {
  files_.clear();
  for (int i = 1; i <= kMaximum; ++i) {
    const QString path = config.ReadString(keys::kRecentFiles, fileKey(i), QString());
    if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
  }
}

bool RecentFiles::write(IniFile& config) const {
  bool ok = true;
  for (int i = 1; i <= kMaximum; ++i) {
    const QString key = fileKey(i);
    if (i <= files_.size()) {
      // ok collects the result of each write, so one failure makes the whole write false while the
      // remaining keys are still tried.
      ok &= config.WriteString(keys::kRecentFiles, key, files_[i - 1]);
    } else if (!config.ReadString(keys::kRecentFiles, key, QString()).isEmpty()) {
      ok &= config.WriteString(keys::kRecentFiles, key, QString());
    }
  }
  return ok;
}

}  // namespace varnix
