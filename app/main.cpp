// Program entry of Varnix.
#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <cstdio>

#include "app/about_window.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "numerva/numerva.h"

int main(int argc, char* argv[]) {
  if (varnix::asksForVersion(argc, argv)) {
    // No window system needed: this also serves to check an installation.
    QCoreApplication core(argc, argv);
    const QString text =
        QStringLiteral("Varnix ") + numerva::Verze(QCoreApplication::applicationFilePath());
    std::printf("%s\n", text.toLocal8Bit().constData());
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnix"));
  // No display name: the window manager would add it to every window title,
  // and the titles are the program's own texts. The desktop file name ties
  // the windows to the installed menu entry (varnix.desktop) and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("varnix"));
  QApplication::setWindowIcon(varnix::varnixIcon());
  varnix::WindowEnvironment environment = varnix::WindowEnvironment::standard();
  environment.startFile =
      varnix::parseCommandLine(QApplication::arguments(), QDir::currentPath()).file;
  varnix::TForm1 window(std::move(environment));
  if (window.ended()) return 0;
  window.createSecondaryWindows();
  window.show();
  return QApplication::exec();
}
