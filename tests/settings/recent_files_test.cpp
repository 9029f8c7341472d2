// The list of the raw data files opened last, and how it is kept in the
// configuration file.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "settings/ini_file.h"
#include "settings/recent_files.h"
#include "settings/settings_keys.h"

namespace {

using varnix::IniFile;
using varnix::RecentFiles;

class Recent : public ::testing::Test {
 protected:
  QString file(int i) const { return dir.filePath(QStringLiteral("raw%1.txt").arg(i)); }
  QByteArray configText() const {
    QFile f(dir.filePath("Varnix.INI"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  IniFile config{dir.filePath("Varnix.INI")};
};

TEST_F(Recent, NewestFirstOnceEachAtMostTen) {
  RecentFiles recent;
  for (int i = 1; i <= 12; ++i) recent.add(file(i));
  ASSERT_EQ(recent.files().size(), RecentFiles::kMaximum);
  EXPECT_EQ(recent.files().front(), file(12));
  EXPECT_EQ(recent.files().back(), file(3));  // 1 and 2 dropped out
  recent.add(file(5));                        // again: moves to the front
  EXPECT_EQ(recent.files().size(), RecentFiles::kMaximum);
  EXPECT_EQ(recent.files()[0], file(5));
  EXPECT_EQ(recent.files()[1], file(12));
  EXPECT_EQ(recent.files().count(file(5)), 1);
  recent.remove(file(12));
  EXPECT_EQ(recent.files()[1], file(11));
  EXPECT_EQ(recent.files().size(), RecentFiles::kMaximum - 1);
}

// An import's entry is no path: it is kept as written, beside the paths, and
// comes back from the configuration file unchanged.
TEST_F(Recent, EntriesThatAreNoPathsStayAsWritten) {
  const QString entry = QStringLiteral("import:path=%2Fd%2Fa%20b.csv&delimiter=semicolon&x=0");
  RecentFiles recent;
  recent.add(file(1));
  recent.addEntry(entry);
  recent.add(file(2));
  recent.addEntry(entry);  // again: moves to the front, once
  EXPECT_EQ(recent.files(), QStringList({entry, file(2), file(1)}));
  ASSERT_TRUE(recent.write(config));
  RecentFiles read;
  read.read(IniFile(dir.filePath("Varnix.INI")));
  EXPECT_EQ(read.files(), recent.files());
  read.removeEntry(entry);
  EXPECT_EQ(read.files(), QStringList({file(2), file(1)}));
}

TEST_F(Recent, RelativeNamesAreKeptAbsolute) {
  RecentFiles recent;
  const QString current = QDir::currentPath();
  QDir::setCurrent(dir.path());
  recent.add("raw1.txt");
  QDir::setCurrent(current);
  EXPECT_EQ(recent.files(), QStringList{file(1)});
}

TEST_F(Recent, KeptInASectionOfItsOwn) {
  RecentFiles empty;
  ASSERT_TRUE(empty.write(config));
  EXPECT_EQ(configText(), "");  // an empty list writes nothing

  config.WriteInteger("--  Setting  --", "DateSeparator", 46);
  RecentFiles recent;
  for (int i = 1; i <= 3; ++i) recent.add(file(i));
  ASSERT_TRUE(recent.write(config));
  EXPECT_EQ(configText(), "[--  Setting  --]\nDateSeparator=46\n[--  Recent files  --]\nFile1=" +
                              file(3).toUtf8() + "\nFile2=" + file(2).toUtf8() +
                              "\nFile3=" + file(1).toUtf8() + "\n");
  RecentFiles read;
  read.read(config);
  EXPECT_EQ(read.files(), recent.files());

  // A shorter list empties the keys of the files that dropped out.
  recent.remove(file(2));
  recent.remove(file(1));
  ASSERT_TRUE(recent.write(config));
  EXPECT_EQ(config.ReadString(varnix::keys::kRecentFiles, "File1", "?"), file(3));
  EXPECT_EQ(config.ReadString(varnix::keys::kRecentFiles, "File2", "?"), "");
  EXPECT_EQ(config.ReadString(varnix::keys::kRecentFiles, "File3", "?"), "");
  read.read(config);
  EXPECT_EQ(read.files(), QStringList{file(3)});
}

TEST_F(Recent, ReadingSkipsEmptyAndRepeatedEntries) {
  QFile f(dir.filePath("Varnix.INI"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[--  Recent files  --]\nFile1=/a.txt\nFile2=\nFile3=/b.txt\nFile4=/a.txt\nFile11=/c\n");
  f.close();
  RecentFiles recent;
  recent.read(config);
  EXPECT_EQ(recent.files(), (QStringList{"/a.txt", "/b.txt"}));
}

}  // namespace
