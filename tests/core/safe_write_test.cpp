// Writing all or nothing: whatever stops a write, the old file keeps every
// byte, no temporary file stays, and the message says why and where.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include "output/write_failure.h"
#include "storage/safe_write.h"
#include "support/full_disk.h"
#include "texts/message_catalogue.h"

namespace {

using namespace varnix;

// A file that cannot be opened yields a marker text, not empty bytes, so it can never match an
// expected empty content.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The ASSERT in this void helper ends only the helper; the calling test carries on.
void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Hidden and system entries are listed too, so a leftover temporary file with a dot name would
// still show up.
QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(SafeWrite, EveryFailureKeepsTheOldFileAndNamesTheReason) {
  // The messages below are compared in English. The Czech check further down switches the language
  // on and then back off.
  NastavCestinu(false);
  QTemporaryDir dir;
  const QString target = dir.filePath("chart.png");
  const QByteArray old(10000, 'o');
  put(target, old);
  // The messages name folders with native separators, so the expected texts are built the same
  // way.
  const QString folder = QDir::toNativeSeparators(dir.path());

  {
    // The full disk lasts only for this block; the checks after it run once the object is gone.
    testsupport::FullDisk full;
    const auto failure = writeFileSafely(target, QByteArray(20000, 'n'));
    ASSERT_TRUE(failure);
    EXPECT_EQ(writeErrorOf(target, *failure).text(),
              "Write error ! File chart.png ( the file is larger than the system allows in the "
              "folder " +
                  folder + " )");
  }
  // After the failure the 10000 old bytes are intact and the folder holds only the target: no
  // temporary file remains.
  EXPECT_EQ(contents(target), old);
  EXPECT_EQ(filesIn(dir.path()), QStringList{"chart.png"});

  // 300 characters plus the extension exceed the 255-byte name limit of common file systems.
  const QString longName = dir.filePath(QString(300, u'x') + ".dis");
  const struct {
    const char* why;
    QString path;
    QString reason;
  } cases[] = {
      {"missing folder", dir.filePath("gone/a.dis"),
       "( the folder " + QDir::toNativeSeparators(dir.filePath("gone")) + " does not exist )"},
      {"name too long", longName, "( the name is too long for the folder " + folder + " )"},
      {"a folder in the way", dir.path(), "( it is not a regular file )"},
  };
  // Only the end of each message is compared, the part that gives the reason.
  for (const auto& c : cases) {
    const auto failure = writeFileSafely(c.path, "x");
    ASSERT_TRUE(failure) << c.why;
    EXPECT_TRUE(writeErrorOf(c.path, *failure).text().endsWith(c.reason))
        << c.why << ": " << writeErrorOf(c.path, *failure).text().toStdString();
  }
  EXPECT_EQ(filesIn(dir.path()), QStringList{"chart.png"});

  // A folder the user cannot write (root writes anywhere).
  if (geteuid() != 0) {
    // The owner may read and enter the folder but not write in it, so creating a.dis there fails
    // with EACCES.
    QDir(dir.path()).mkdir("locked");
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const auto failure = writeFileSafely(dir.filePath("locked/a.dis"), "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, EACCES);
    // The same failure is worded again after the switch, so the text follows the language at the
    // time writeErrorOf is called, not at the time of the write.
    NastavCestinu(true);
    EXPECT_TRUE(writeErrorOf("a.dis", *failure)
                    .text()
                    .endsWith(QString::fromUtf16(u"( chybí oprávnění zapisovat do složky ") +
                              QDir::toNativeSeparators(dir.filePath("locked")) + " )"));
    NastavCestinu(false);
  }
}

// The write goes through a symbolic link: the link must stay a link, and the file it points to
// gets the new bytes and keeps its mode.
TEST(SafeWrite, AReplacedFileKeepsItsPermissionsAndLinks) {
  QTemporaryDir dir;
  const QString target = dir.filePath("settings.ini");
  put(target, "old");
  const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(target, mode));
  const QString link = dir.filePath("link.ini");
  ASSERT_TRUE(QFile::link(target, link));
  // An empty result means success, so EXPECT_FALSE checks that the write went through.
  EXPECT_FALSE(writeFileSafely(link, "new"));
  EXPECT_EQ(contents(target), "new");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // 0x7077 selects the owner, group and other bits of QFileDevice::Permissions and leaves out the
  // user bits.
  const QFileDevice::Permissions ownerGroupOther(0x7077);
  EXPECT_EQ(QFile::permissions(target) & ownerGroupOther, mode);
}

// Several files: a full disk while writing the last leaves all of them as they were.
TEST(SafeWrite, SeveralFilesOnAFullDiskAllStayAsTheyWere) {
  QTemporaryDir dir;
  const QString first = dir.filePath("first.dis"), second = dir.filePath("second.dis");
  put(first, "old 1");
  put(second, "old 2");
  testsupport::FullDisk full;
  // The first file gets empty content and the second write fails. failedIndex 1 names the second
  // file, yet the first still keeps "old 1".
  const auto failure = writeFilesSafely({{first, ""}, {second, "new 2"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->failedIndex, 1u);
  EXPECT_EQ(contents(first), "old 1");
  EXPECT_EQ(contents(second), "old 2");
  // Exactly two files remain, so no temporary copy of either stays behind.
  EXPECT_EQ(filesIn(dir.path()).size(), 2);
}

// A file a library finished (the workbook) replaces the target only as a whole.
TEST(SafeWrite, AFinishedFileReplacesTheTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("book.xlsx"), finished = dir.filePath("book.xlsx.part");
  put(target, "old");
  put(finished, "new workbook");
  // On success the finished file is moved into place, so it no longer exists under its own name.
  EXPECT_FALSE(replaceWithFinishedFile(finished, target));
  EXPECT_EQ(contents(target), "new workbook");
  EXPECT_FALSE(QFile::exists(finished));
  // Onto a folder: refused, and the finished file goes.
  put(finished, "again");
  QDir(dir.path()).mkdir("folder.xlsx");
  // Replacing a folder reports a failure, and the finished file is still removed rather than left
  // behind.
  EXPECT_TRUE(replaceWithFinishedFile(finished, dir.filePath("folder.xlsx")));
  EXPECT_FALSE(QFile::exists(finished));
}

}  // namespace
