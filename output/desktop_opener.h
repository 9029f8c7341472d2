// Hands a file or a folder to the desktop's opener program (xdg-open on Linux
// and the BSDs, open on macOS) and tells whether it took it. The opener is run
// here rather than through the desktop services of the GUI library, because
// those report success as soon as the opener starts, even when it then gives
// up ("no method available").
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace varnix {

// The opener program and the arguments that open `path` with it.
struct OpenerCommand {
  QString program;
  QStringList arguments;
};
OpenerCommand desktopOpenerCommand(const QString& path);

// Runs the opener on `path` and waits at most `patienceMs` for it. True when
// it exited with 0, or is still running after that time (some openers stay
// until the program they started ends; it is then left to run); false when it
// could not be started or exited with an error.
bool openWithDesktop(const QString& path, int patienceMs = 5000);

}  // namespace varnix
