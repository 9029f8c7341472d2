// Numerva's system texts: versions of stamped files, the operating system and
// durations. They need no display.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTime>

#include "numerva/numerva.h"

namespace {

using namespace numerva;

TEST(SystemTexts, VersionOfOurOwnFiles) {
  // The library and the program carry the one version stamp that the build defines.
  const QString version = QStringLiteral(VARNIX_TEST_VERSION);
  EXPECT_EQ(Verze(QStringLiteral(NUMERVA_LIBRARY_FILE)), version);
  EXPECT_EQ(Verze(QStringLiteral(VARNIX_PROGRAM_FILE)), version);
}

TEST(SystemTexts, VersionOfFilesWithoutStamp) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("plain.txt");
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a program");
  file.close();
  EXPECT_EQ(Verze(plain), "");
  EXPECT_EQ(Verze(dir.filePath("missing.exe")), "");
  EXPECT_EQ(Verze(QCoreApplication::applicationFilePath()), "");  // the test itself has no stamp
}

TEST(SystemTexts, OperatingSystemOutsideWindows) {
#if !defined(Q_OS_WIN)
  EXPECT_EQ(OperSystem(), "????");
#endif
}

TEST(SystemTexts, DurationTexts) {
  // Builds the expected text from the system's long time format, without the time-zone letter t
  // and the outer blanks.
  auto timeOfDay = [](int h, int m, int s) {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(u't');
    return QTime(h, m, s).toString(format.trimmed());
  };
  // 3723000 ms is 1 h 2 min 3 s; 86399999 ms shows 23:59:59, and the last 999 ms are dropped.
  EXPECT_EQ(DobaTime(3723000), timeOfDay(1, 2, 3));
  EXPECT_EQ(DobaTime(86399999), timeOfDay(23, 59, 59));
  const QString sep = QLocale::system().timeFormat(QLocale::LongFormat).contains(u'.') ? "." : ":";
  // From 25 hours on, the hours run past 24, joined by a dot or a colon as the locale's long
  // format uses.
  EXPECT_EQ(DobaTime(90000000), "25" + sep + "00" + sep + "00");
  EXPECT_EQ(DobaTime(65536LL * 3600000 + 61000), "65536" + sep + "01" + sep + "01");
  // A negative duration keeps a leading minus.
  EXPECT_EQ(DobaTime(-90000000), "-25" + sep + "00" + sep + "00");
}

}  // namespace
