// The configuration file: reading with defaults, writing in place, letter case.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "settings/date_time_settings.h"
#include "settings/ini_file.h"
#include "support/full_disk.h"

namespace {

using varnix::IniFile;

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Ini : public ::testing::Test {
 protected:
  void write(const QByteArray& text) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QString path() const { return dir.filePath("Varnix.INI"); }
  QTemporaryDir dir;
};

TEST_F(Ini, ReadsValuesWithDefaults) {
  write("[S]\r\nnum=42\r\nhex=0x1F\r\nbad=abc\r\nflag=2\r\noff=0\r\ntext= two  blanks \r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("S", "num", 0), 42);
  EXPECT_EQ(ini.ReadInteger("s", "NUM", 0), 42);  // letter case does not matter
  EXPECT_EQ(ini.ReadInteger("S", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("S", "bad", 1000), 1000);
  EXPECT_EQ(ini.ReadInteger("S", "missing", 7), 7);
  EXPECT_EQ(ini.ReadInteger("Other", "num", 7), 7);
  EXPECT_TRUE(ini.ReadBool("S", "flag", false));
  EXPECT_FALSE(ini.ReadBool("S", "off", true));
  EXPECT_TRUE(ini.ReadBool("S", "missing", true));
  EXPECT_EQ(ini.ReadString("S", "text", ""), " two  blanks ");
  EXPECT_EQ(IniFile(dir.filePath("none.ini")).ReadInteger("S", "num", 5), 5);
}

TEST_F(Ini, WritesInPlaceAtTheEndOfTheSectionOrAsANewSection) {
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteInteger("A", "one", 1));
  ASSERT_TRUE(ini.WriteInteger("B", "two", 2));
  ASSERT_TRUE(ini.WriteInteger("a", "three", 3));  // the existing section
  ASSERT_TRUE(ini.WriteBool("A", "ONE", true));    // the existing key, where it stands
  ASSERT_TRUE(ini.WriteString("B", "text", "x=y"));
  EXPECT_EQ(read(path()), "[A]\none=1\nthree=3\n[B]\ntwo=2\ntext=x=y\n");
  EXPECT_EQ(ini.ReadString("B", "text", ""), "x=y");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}

TEST_F(Ini, CarriageReturnsAtALineEndAreNotPartOfTheValue) {
  write("[S]\r\nk=v\r\r\nj=1\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
  ASSERT_TRUE(ini.WriteInteger("S", "j", 2));  // a rewrite keeps what the other keys read
  EXPECT_EQ(ini.ReadString("S", "k", ""), "v");
  EXPECT_EQ(read(path()), "[S]\nk=v\nj=2\n");
}

TEST_F(Ini, AFileThatCannotBeWrittenIsReported) {
  QDir(dir.path()).mkdir("Varnix.INI");
  IniFile ini(path());
  EXPECT_FALSE(ini.WriteInteger("A", "one", 1));
}

TEST_F(Ini, ALoneCrAtTheVeryEndIsNoPartOfTheLastValue) {
  write("[S]\r\nfirst=1\r\ntext=abc\r");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadString("S", "text", ""), "abc");
  EXPECT_EQ(ini.ReadInteger("S", "first", 0), 1);
  ASSERT_TRUE(ini.WriteInteger("S", "first", 2));
  EXPECT_EQ(read(path()), "[S]\nfirst=2\ntext=abc\n");
}

TEST_F(Ini, WhatIsNotARegularFileIsNeverReplaced) {
  ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
  IniFile fifo(path());
  EXPECT_FALSE(fifo.WriteInteger("A", "one", 1));
  EXPECT_FALSE(QFileInfo(path()).isFile()) << "the FIFO is still a FIFO";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 1);
  // A link to a regular file is written through; the link stays.
  const QString real = dir.filePath("real.ini");
  const QString link = dir.filePath("link.ini");
  ASSERT_TRUE(QFile(real).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(real, link));
  IniFile linked(link);
  ASSERT_TRUE(linked.WriteInteger("A", "one", 1));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(read(real), "[A]\none=1\n");
}

// A full disk (or a file size limit) must leave the old file byte for byte;
// trusting a save file's commit once renamed an empty file over it.
TEST_F(Ini, AFullDiskLeavesTheFileAsItWasAndSaysWhy) {
  const QByteArray before = "[--  Recent files  --]\nFile1=/data/a.txt\n[S]\nN=77\n";
  write(before);
  IniFile ini(path());
  {
    testsupport::FullDisk full;
    EXPECT_FALSE(ini.WriteInteger("S", "N", 12));
    EXPECT_FALSE(ini.WriteString("New", "key", "value"));
  }
  EXPECT_EQ(read(path()), before);
  ASSERT_TRUE(ini.lastWriteFailure());
  EXPECT_EQ(ini.lastWriteFailure()->code, EFBIG);
  EXPECT_EQ(ini.lastWriteFailure()->folder, QDir::toNativeSeparators(dir.path()));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "no temporary or lock file left";
  ini.clearWriteFailure();
  ASSERT_TRUE(ini.WriteInteger("S", "N", 12));  // with room again
  EXPECT_FALSE(ini.lastWriteFailure());
  EXPECT_EQ(ini.ReadInteger("S", "N", 0), 12);
}

// Values from an older file in a Windows code page, and comments in it, are
// not UTF-8: a write elsewhere keeps their bytes.
TEST_F(Ini, LinesThatAreNotUtf8KeepTheirBytes) {
  const QByteArray cp1250 = "; koment\xe1\xf8\n[S]\nname=\x9e\xe1k\nN=1\n";
  write(cp1250);
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteInteger("S", "N", 2));
  ASSERT_TRUE(ini.WriteString("S", "text", QString::fromUtf16(u"žluť")));
  EXPECT_EQ(read(path()), "; koment\xe1\xf8\n[S]\nname=\x9e\xe1k\nN=2\ntext=\xc5\xbelu\xc5\xa5\n");
  EXPECT_EQ(ini.ReadString("S", "name", ""), QString::fromLatin1("\x9e\xe1k"));
  EXPECT_EQ(ini.ReadString("S", "text", ""), QString::fromUtf16(u"žluť"));
  // A key whose line is not UTF-8 is replaced with its own key bytes.
  ASSERT_TRUE(ini.WriteString("S", "name", "plain"));
  EXPECT_TRUE(read(path()).contains("\nname=plain\n"));
  EXPECT_TRUE(read(path()).startsWith("; koment\xe1\xf8\n"));
}

// Copies of the program that write at the same moment: every key that any of
// them wrote is there, with the value its writer gave it, and of a key all of
// them wrote one whole value. Without the lock, keys went missing.
TEST_F(Ini, CopiesWritingAtOnceLoseNoKey) {
  write("[Common]\nlast=none\n");
  constexpr int kCopies = 4, kKeys = 12;
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      IniFile ini(path());
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        ok &= ini.WriteInteger(QStringLiteral("Copy%1").arg(copy), QStringLiteral("key%1").arg(k),
                               copy * 100 + k);
        ok &= ini.WriteInteger("Common", "last", copy);
      }
      _exit(ok ? 0 : 1);
    }
    copies.push_back(pid);
  }
  for (pid_t pid : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  IniFile ini(path());
  for (int copy = 0; copy < kCopies; ++copy)
    for (int k = 0; k < kKeys; ++k)
      EXPECT_EQ(ini.ReadInteger(QStringLiteral("Copy%1").arg(copy), QStringLiteral("key%1").arg(k), -1),
                copy * 100 + k)
          << "copy " << copy << " key " << k;
  const int last = ini.ReadInteger("Common", "last", -1);
  EXPECT_TRUE(last >= 0 && last < kCopies) << last;
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A copy that died while writing leaves its lock behind; the next write takes
// the stale lock over instead of failing.
TEST_F(Ini, ALockLeftByACopyThatDiedDoesNotStopTheWrite) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto* lock = new QLockFile(path() + ".lock");  // never released
    _exit(lock->tryLock(0) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(QFile::exists(path() + ".lock"));
  IniFile ini(path());
  EXPECT_TRUE(ini.WriteInteger("S", "N", 5));
  EXPECT_EQ(ini.ReadInteger("S", "N", 0), 5);
}

// A settings file beside the program that cannot be written is still read;
// the changes go to the user's file, which starts as its copy.
TEST_F(Ini, AReadOnlyFileBesideTheProgramGivesTheDefaults) {
  QTemporaryDir program, user;
  const QString beside = program.filePath("Varnix.INI");
  {
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[--  Setting  --]\njazyk=1\n[--  Component  --]\nN=77\n");
  }
  const auto place = varnix::chooseConfigurationPlace(program.filePath("Varnix"), user.path(),
                                                      [](const QString&) { return false; });
  EXPECT_EQ(place.path, user.filePath("Varnix.INI"));
  EXPECT_EQ(place.readOnlyDefaults, beside);
  IniFile ini(place.path, place.readOnlyDefaults);
  EXPECT_EQ(ini.ReadInteger("--  Component  --", "N", 32), 77);
  EXPECT_TRUE(ini.ReadBool("--  Setting  --", "jazyk", false));
  ASSERT_TRUE(ini.WriteInteger("--  Component  --", "N", 40));
  EXPECT_EQ(ini.ReadInteger("--  Component  --", "N", 32), 40);
  EXPECT_TRUE(ini.ReadBool("--  Setting  --", "jazyk", false));
  EXPECT_EQ(read(place.path), "[--  Setting  --]\njazyk=1\n[--  Component  --]\nN=40\n");
  EXPECT_EQ(read(beside), "[--  Setting  --]\njazyk=1\n[--  Component  --]\nN=77\n");
  // Where the file beside the program can be written, it is the only one.
  const auto writable = varnix::chooseConfigurationPlace(program.filePath("Varnix"), user.path(),
                                                         [](const QString&) { return true; });
  EXPECT_EQ(writable.path, beside);
  EXPECT_TRUE(writable.readOnlyDefaults.isEmpty());
}

TEST_F(Ini, ConfigurationFileBesideTheProgramFile) {
  EXPECT_EQ(varnix::configurationPathFor(dir.filePath("Varnix")), dir.filePath("Varnix.INI"));
  write("");
  QFile::rename(path(), dir.filePath("varnix.ini"));
  EXPECT_EQ(varnix::configurationPathFor(dir.filePath("Varnix.exe")), dir.filePath("varnix.ini"));
}

// Where the settings live, decided with a stated answer to "can this be written?".
struct PlaceCase {
  const char* name;
  bool besideWritable;
  const char* existingInUserFolder;  // a file already there, or nullptr
  const char* expected;              // "beside", or the file name in the user folder
};

TEST_F(Ini, SettingsBesideTheProgramWhenThatFolderCanBeWritten) {
  const PlaceCase cases[] = {
      {"writable program folder", true, nullptr, "beside"},
      {"read-only program folder", false, nullptr, "Varnix.INI"},
      {"read-only, a file of the user's in another letter case", false, "varnix.ini", "varnix.ini"},
      {"writable program folder wins over a file of the user's", true, "Varnix.INI", "beside"},
  };
  for (const PlaceCase& c : cases) {
    QTemporaryDir program, user;
    if (c.existingInUserFolder)
      QFile(user.filePath(c.existingInUserFolder)).open(QIODevice::WriteOnly);
    QString asked;
    const QString chosen = varnix::chooseConfigurationPath(program.filePath("Varnix"), user.path(),
                                                           [&](const QString& path) {
                                                             asked = path;
                                                             return c.besideWritable;
                                                           });
    EXPECT_EQ(asked, program.filePath("Varnix.INI")) << c.name;
    const QString expected = QString(c.expected) == "beside" ? program.filePath("Varnix.INI")
                                                             : user.filePath(c.expected);
    EXPECT_EQ(chosen, expected) << c.name;
  }
}

TEST_F(Ini, WhetherAFileCanBeWritten) {
  EXPECT_TRUE(varnix::canWriteFile(path()));  // a new file in a writable folder
  write("");
  EXPECT_TRUE(varnix::canWriteFile(path()));  // an existing file
  EXPECT_FALSE(varnix::canWriteFile(dir.filePath("missing/Varnix.INI")));
  QDir(dir.path()).mkdir("folder.INI");
  EXPECT_FALSE(varnix::canWriteFile(dir.filePath("folder.INI")));  // a folder in the way
  // Permissions stop a write only for a user other than root.
  QDir(dir.path()).mkdir("readonly");
  QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_EQ(varnix::canWriteFile(dir.filePath("readonly/Varnix.INI")), geteuid() == 0);
  QFile::setPermissions(dir.filePath("readonly"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DateTimeFormat, PatternsAndSeparators) {
  varnix::DateTimeSettings s;
  s.dateSeparator = u'-';
  s.shortDatePattern = varnix::datePatternFor(u'-');
  EXPECT_EQ(s.formatDate(QDate(2024, 3, 5)), "5-3-2024");
  s.shortDatePattern = QStringLiteral("dd/mm/yy");
  EXPECT_EQ(s.formatDate(QDate(2024, 3, 5)), "05-03-24");
  s.timeSeparator = u'.';
  EXPECT_EQ(s.formatTime(QTime(7, 4, 9)), "7.04.09");
}

}  // namespace
