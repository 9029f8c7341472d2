#include "settings/ini_file.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace varnix {
namespace {

#if defined(Q_OS_WIN)
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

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

}  // namespace

QStringList IniFile::lines() const {
  // Only a regular file is read (opening a FIFO would wait for a writer).
  if (!QFileInfo(path_).isFile()) return {};
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A lone CR at the very end ends the last line; it is no part of its value.
  if (text.endsWith(u'\r')) text.chop(1);
  QStringList result = text.split(u'\n');
  if (!result.isEmpty() && result.back().isEmpty()) result.removeLast();
  // Carriage returns that end a line belong to its line end ("\r\r\n" as well),
  // so a value never ends in one and reads the same after the file is rewritten.
  for (QString& line : result)
    while (line.endsWith(u'\r')) line.chop(1);
  return result;
}

bool IniFile::find(const QString& section, const QString& key, QString& value) const {
  bool inSection = false;
  for (const QString& line : lines()) {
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

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  QString text;
  if (!find(section, key, text)) return fallback;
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
  return find(section, key, value) ? value : fallback;
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) {
  return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  QStringList text = lines();
  const QString entry = key + u'=' + value;
  qsizetype sectionStart = -1, sectionEnd = text.size();
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString name;
    if (isSectionLine(text[i], &name)) {
      if (sectionStart >= 0) {
        sectionEnd = i;
        break;
      }
      if (sameName(name, section)) sectionStart = i;
      continue;
    }
    QString k, v;
    if (sectionStart >= 0 && splitKeyValue(text[i], k, v) && sameName(k, key)) {
      text[i] = k + u'=' + value;  // the key keeps its spelling
      sectionStart = -2;           // replaced
      break;
    }
  }
  if (sectionStart == -1) {
    text << u'[' + section + u']' << entry;
  } else if (sectionStart >= 0) {
    // After the last non-empty line of the section.
    qsizetype at = sectionEnd;
    while (at > sectionStart + 1 && text[at - 1].trimmed().isEmpty()) --at;
    text.insert(at, entry);
  }

  // Never replace what is not a regular file (a FIFO, a device, a directory);
  // a symbolic link is written through.
  const QFileInfo target(path_);
  if (target.exists() && !target.isFile()) return false;
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& line : text) bytes += line.toUtf8() + kLineEnd;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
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
