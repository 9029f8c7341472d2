// Program entry of Varnix.
#include <QtWidgets/QApplication>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnix"));
  QApplication::setApplicationDisplayName(QStringLiteral("Varnix"));
  varnix::TForm1 window(varnix::WindowEnvironment::standard());
  if (window.ended()) return 0;
  window.createSecondaryWindows();
  window.show();
  return QApplication::exec();
}
