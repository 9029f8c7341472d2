// Program entry of Varnix.
#include <QtWidgets/QApplication>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnix"));
  // No display name: the window manager would add it to every window title,
  // and the titles are the program's own texts.
  varnix::TForm1 window(varnix::WindowEnvironment::standard());
  if (window.ended()) return 0;
  window.createSecondaryWindows();
  window.show();
  return QApplication::exec();
}
