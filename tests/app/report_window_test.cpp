// File > Export report… in the window: the command follows the state, writes
// the report the window shows in its language, asks before replacing a file,
// and a failed write keeps the old file and says why.
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>

#include "support/full_disk.h"
#include "views/report.h"
#include "window_fixture.h"

namespace {

using apptest::SeenDialog;
using namespace varnix;

class ReportCommand : public apptest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start();
  }
  QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(ReportCommand, FollowsTheStateAndTheLanguage) {
  auto* command = child<QAction>("exportReport1");
  EXPECT_FALSE(command->isEnabled());
  EXPECT_EQ(command->text(), "Expor&t report…");
  window->openRawDataFile(writeRaw("Load Deflection\r\n1 2\r\n2 1\r\n3 4\r\n4 3\r\n5 6\r\n"));
  EXPECT_FALSE(command->isEnabled());  // loaded, not computed
  window->VypocetClick();
  EXPECT_TRUE(command->isEnabled());

  const QString english = dir.filePath("report.html");
  window->exportReport(english);
  const QString html = QString::fromUtf8(bytesOf(english));
  EXPECT_TRUE(html.contains("raw.txt")) << html.left(400).toStdString();
  EXPECT_EQ(child<QLabel>("StatusPanel1")->text(), "Report saved to the file " + english);

  window->CestinaClick();
  EXPECT_EQ(command->text(), QString::fromUtf16(u"&Exportovat zprávu…"));
  const QString pdf = dir.filePath("zprava.pdf");
  window->exportReport(pdf);
  EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
  EXPECT_EQ(child<QLabel>("StatusPanel1")->text(),
            QString::fromUtf16(u"Zpráva uložena do souboru ") + pdf);
}

// An existing file: No keeps it; a full disk after Yes keeps it too and the
// message names the file and the reason.
TEST_F(ReportCommand, AnExistingFileIsReplacedOnlyWhenAskedAndWhole) {
  window->openRawDataFile(writeRaw("X Y\r\n1 2\r\n2 1\r\n3 4\r\n4 3\r\n"));
  window->VypocetClick();
  const QString path = writeRaw("old report", "report.pdf");
  SeenDialog no;
  answer(no, "&No");
  window->exportReport(path);
  EXPECT_TRUE(no.seen);
  EXPECT_EQ(bytesOf(path), "old report");

  SeenDialog yes, error;
  testsupport::answerNextModal([&](QWidget* dialog) {
    yes.seen = true;
    testsupport::press(dialog, "&Yes");
    answer(error, "OK");
  });
  {
    testsupport::FullDisk full;
    window->exportReport(path);
  }
  EXPECT_TRUE(yes.seen);
  EXPECT_TRUE(error.text.startsWith("Write error ! File report.pdf")) << error.text.toStdString();
  EXPECT_EQ(bytesOf(path), "old report");
}

}  // namespace
