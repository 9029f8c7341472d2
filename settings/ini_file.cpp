#include "settings/ini_file.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStringDecoder>

namespace varnix {
namespace {

#if defined(Q_OS_WIN)
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

// How long a write waits for another copy's lock, and when a lock left by a
// copy that died counts as stale.
constexpr int kLockWaitMs = 3000;
constexpr int kStaleLockMs = 10000;

bool isSectionLine(const QString& line, QString* name = nullptr) {
  const QString t = line.trimmed();
  if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']')) return false;
  if (name) *name = t.mid(1, t.size() - 2);
  return true;
}

bool sameName(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// "key=value" with the key before the first "=".
bool splitKeyValue(const QString& line, QString& key, QString& value) {
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return false;
  key = line.left(eq);
  value = line.mid(eq + 1);
  return true;
}

// A line as text: UTF-8, or byte for byte (Latin-1) when it is not UTF-8, as
// an older file written in a Windows code page can hold.
QString decoded(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The lines of a file as bytes, without their line ends.
QList<QByteArray> rawLinesOf(const QString& path) {
  // Only a regular file is read (opening a FIFO would wait for a writer).
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray text = file.readAll();
  text.replace("\r\n", "\n");
  // A lone CR at the very end ends the last line; it is no part of its value.
  if (text.endsWith('\r')) text.chop(1);
  QList<QByteArray> result = text.split('\n');
  if (!result.isEmpty() && result.back().isEmpty()) result.removeLast();
  // Carriage returns that end a line belong to its line end ("\r\r\n" as well),
  // so a value never ends in one and reads the same after the file is rewritten.
  for (QByteArray& line : result)
    while (line.endsWith('\r')) line.chop(1);
  return result;
}

bool findIn(const QList<QByteArray>& lines, const QString& section, const QString& key,
            QString& value) {
  bool inSection = false;
  for (const QByteArray& bytes : lines) {
    const QString line = decoded(bytes);
    QString name;
    if (isSectionLine(line, &name)) {
      inSection = sameName(name, section);
      continue;
    }
    QString k, v;
    if (inSection && splitKeyValue(line, k, v) && sameName(k, key)) {
      value = v;
      return true;
    }
  }
  return false;
}

// Sets the key in the lines: where it stands (the key keeps its spelling and
// bytes), else after the last non-empty line of its section, else in a new
// section at the end.
void setKey(QList<QByteArray>& text, const QString& section, const QString& key,
            const QString& value) {
  const QByteArray valueBytes = value.toUtf8();
  qsizetype sectionStart = -1, sectionEnd = text.size();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QString line = decoded(text[i]);
    QString name;
    if (isSectionLine(line, &name)) {
      if (sectionStart >= 0) {
        sectionEnd = i;
        break;
      }
      if (sameName(name, section)) sectionStart = i;
      continue;
    }
    QString k, v;
    if (sectionStart >= 0 && splitKeyValue(line, k, v) && sameName(k, key)) {
      text[i] = text[i].left(text[i].indexOf('=') + 1) + valueBytes;
      return;
    }
  }
  const QByteArray entry = key.toUtf8() + '=' + valueBytes;
  if (sectionStart < 0) {
    text << '[' + section.toUtf8() + ']' << entry;
    return;
  }
  qsizetype at = sectionEnd;
  while (at > sectionStart + 1 && text[at - 1].trimmed().isEmpty()) --at;
  text.insert(at, entry);
}

}  // namespace

QStringList IniFile::lines() const {
  QStringList result;
  for (const QByteArray& line : rawLinesOf(path_)) result << decoded(line);
  return result;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  const QString missing = QStringLiteral("\x01");
  QString text = ReadString(section, key, missing);
  if (text == missing) return fallback;
  text = text.trimmed();
  bool ok = false;
  int value;
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    value = static_cast<int>(text.mid(2).toUInt(&ok, 16));
  } else {
    value = text.toInt(&ok, 10);
  }
  return ok ? value : fallback;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& fallback) const {
  QString value;
  if (findIn(rawLinesOf(path_), section, key, value)) return value;
  if (!defaults_.isEmpty() && findIn(rawLinesOf(defaults_), section, key, value)) return value;
  return fallback;
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) {
  return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  // Never replace what is not a regular file (a FIFO, a device, a directory);
  // a symbolic link is written through.
  if (!isReplaceableTarget(path_)) {
    lastFailure_ = writeFailureFor(path_, WriteFailure::kNotRegularFile);
    return false;
  }
  // Read, change and write under the lock, so that another copy's write in
  // between is neither lost nor undone. A lock that cannot be made for other
  // reasons (a full disk, no permission) leaves the write to say why.
  QLockFile lock(path_ + QStringLiteral(".lock"));
  lock.setStaleLockTime(kStaleLockMs);
  if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) {
    lastFailure_ = writeFailureFor(path_, WriteFailure::kBusy);
    return false;
  }
  const bool started = QFileInfo::exists(path_);
  QList<QByteArray> text = rawLinesOf(started || defaults_.isEmpty() ? path_ : defaults_);
  setKey(text, section, key, value);
  QByteArray bytes;
  for (const QByteArray& line : text) bytes += line + kLineEnd;
  if (auto failure = writeFileSafely(path_, bytes)) {
    lastFailure_ = failure;
    return false;
  }
  return true;
}

QString caseInsensitivePath(const QString& folder, const QString& name) {
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return dir.filePath(name);
}

QString configurationPathFor(const QString& programFile) {
  const QFileInfo info(programFile);
  return caseInsensitivePath(info.absolutePath(), info.completeBaseName() + QStringLiteral(".INI"));
}

bool canWriteFile(const QString& path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir() || !folder.isWritable()) return false;
  return !file.exists() || (file.isFile() && file.isWritable());
}

QString chooseConfigurationPath(const QString& programFile, const QString& userFolder,
                                const std::function<bool(const QString&)>& writable) {
  const QString beside = configurationPathFor(programFile);
  if (writable(beside)) return beside;
  return caseInsensitivePath(userFolder, QFileInfo(beside).fileName());
}

}  // namespace varnix

namespace varnix {

ConfigurationPlace chooseConfigurationPlace(const QString& programFile, const QString& userFolder,
                                            const std::function<bool(const QString&)>& writable) {
  ConfigurationPlace place;
  place.path = chooseConfigurationPath(programFile, userFolder, writable);
  const QString beside = configurationPathFor(programFile);
  if (place.path != beside && QFileInfo(beside).isFile() && QFileInfo(beside).isReadable())
    place.readOnlyDefaults = beside;
  return place;
}

}  // namespace varnix
