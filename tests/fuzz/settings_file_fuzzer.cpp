// Fuzz target: a configuration file as found on disk. Every key of every
// section is read, then one key is written; the written value must read back
// and every other key must keep its value. Every fourth input is written on a
// disk that takes no bytes: the write must fail and leave the file as it was.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "settings/ini_file.h"
#include "tests/support/full_disk.h"

namespace {

using varnix::IniFile;

struct Key {
  QString section;
  QString key;
  QString value;  // as read before the write
};

bool sameName(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The keys a reader of the lines finds: "key=" lines below a "[section]" line.
std::vector<Key> keysOf(const QStringList& lines) {
  std::vector<Key> keys;
  QString section;
  bool inSection = false;
  for (const QString& line : lines) {
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']')) {
      section = t.mid(1, t.size() - 2);
      inSection = true;
    } else if (inSection && line.contains(u'=') && keys.size() < 32) {
      keys.push_back({section, line.left(line.indexOf(u'=')), {}});
    }
  }
  return keys;
}

// Every write syncs the file to disk; a folder in memory, where there is one,
// keeps the runs fast.
QString scratchFolderTemplate() {
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
  return base + QStringLiteral("/varnix-settings-fuzz-XXXXXX");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static QTemporaryDir folder(scratchFolderTemplate());
  const QString path = folder.filePath(QStringLiteral("Varnix.INI"));
  {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size)) ==
               static_cast<qint64>(size));
  }
  IniFile ini(path);
  std::vector<Key> keys = keysOf(ini.lines());
  const QString missing = QStringLiteral("\x01missing");
  for (Key& k : keys) {
    k.value = ini.ReadString(k.section, k.key, missing);
    FUZZ_CHECK(k.value != missing);
    (void)ini.ReadInteger(k.section, k.key, 7);
    (void)ini.ReadBool(k.section, k.key, true);
  }

  // Write over a key the file has, or a new key into a section it has, or a
  // new section; the value is one the file could not hold before.
  QString section = QStringLiteral("Fuzz");
  QString key = QStringLiteral("Written");
  if (!keys.empty()) {
    const Key& chosen = keys[size % keys.size()];
    section = chosen.section;
    if (size % 3 != 0) key = chosen.key;
  }
  const QString value = QStringLiteral("value %1 =x").arg(size);
  if (size % 4 == 3) {
    {
      testsupport::FullDisk full;
      FUZZ_CHECK(!ini.WriteString(section, key, value));
    }
    FUZZ_CHECK(ini.lastWriteFailure().has_value());
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    FUZZ_CHECK(file.readAll() == QByteArray(reinterpret_cast<const char*>(bytes),
                                            static_cast<qsizetype>(size)));
    return 0;
  }
  FUZZ_CHECK(ini.WriteString(section, key, value));
  FUZZ_CHECK(ini.ReadString(section, key, missing) == value);
  for (const Key& k : keys) {
    if (sameName(k.section, section) && sameName(k.key, key)) continue;
    FUZZ_CHECK(ini.ReadString(k.section, k.key, missing) == k.value);
  }
  return 0;
}
