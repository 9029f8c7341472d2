// Windows whose stored places lie off the screen or exceed it: they start on
// the screen, no larger than it, and what they write back is that place.
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "settings/ini_file.h"
#include "window_fixture.h"

namespace {

using namespace varnix;

class WindowPlacement : public apptest::WindowTest {};

TEST_F(WindowPlacement, StoredPlacesOffOrBeyondTheScreenLandOnIt) {
  // A file from a larger screen and a second monitor since removed, with
  // values no screen has.
  writeConfig(
      "[--  Position  --]\n"
      "RootModul*Form1.left=3000\nRootModul*Form1.top=2000\n"
      "RootModul*Form1.width=1000000000\nRootModul*Form1.height=600\n"
      "VypocetKorelace-Form5.left=-3000\nVypocetKorelace-Form5.top=5000\n"
      "TabVypisIni-Form4.left=50000\nTabVypisIni-Form4.top=100\n"
      "TabVypisIni-Form4.Width=1000000000\nTabVypisIni-Form4.Height=-5\n"
      "Program-Form2.left=-2147483648\nProgram-Form2.top=2147483647\n");
  start();
  ASSERT_TRUE(window);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1280, 1024)) << "the tests run on a 1280x1024 screen";

  struct Shown {
    const char* name;
    QWidget* widget;
  };
  const Shown windows[] = {{"main", window.get()},
                           {"about", window->aboutWindow()},
                           {"listing", window->listingWindow()},
                           {"correlation", window->correlationWindow()}};
  for (const Shown& w : windows) {
    SCOPED_TRACE(w.name);
    w.widget->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.widget));
    const QRect frame = w.widget->frameGeometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    EXPECT_GT(frame.width(), 0);
    EXPECT_GT(frame.height(), 0);
  }
  // The main window keeps its least size and takes the screen's width;
  // stored to the right of and below the screen, it ends at its corner.
  EXPECT_EQ(window->geometry(), QRect(0, 424, 1280, 600));
  EXPECT_EQ(window->listingWindow()->pos(), QPoint(0, 100));
  EXPECT_EQ(window->correlationWindow()->x(), 0);
  EXPECT_EQ(window->correlationWindow()->frameGeometry().bottom(), screen.bottom());

  // What is written back is the place on the screen.
  window->listingWindow()->close();
  IniFile ini(dir.filePath("Varnix.INI"));
  EXPECT_EQ(ini.ReadInteger("--  Position  --", "TabVypisIni-Form4.left", -1), 0);
  EXPECT_EQ(ini.ReadInteger("--  Position  --", "TabVypisIni-Form4.Width", -1), 1280);
  for (const Shown& w : windows) w.widget->hide();
}

}  // namespace
