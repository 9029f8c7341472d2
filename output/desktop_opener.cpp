#include "output/desktop_opener.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>

namespace varnix {

OpenerCommand desktopOpenerCommand(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
#if defined(Q_OS_MACOS)
  return {QStringLiteral("open"), {native}};
#elif defined(Q_OS_WIN)
  // The empty argument is the window title that "start" expects first.
  return {QStringLiteral("cmd"),
          {QStringLiteral("/c"), QStringLiteral("start"), QString(), native}};
#else
  return {QStringLiteral("xdg-open"), {native}};
#endif
}

bool openWithDesktop(const QString& path, int patienceMs) {
  const OpenerCommand command = desktopOpenerCommand(path);
  // On the heap: an opener that is still running when the patience ends must
  // not be killed with its QProcess; it then deletes itself when it ends.
  auto* process = new QProcess;
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start(command.program, command.arguments);
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  if (!process->waitForFinished(patienceMs)) {
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  delete process;
  return opened;
}

}  // namespace varnix
