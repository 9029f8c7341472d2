// Runs varnix-batch as a process: its exit status and what it printed.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

namespace clitest {

struct BatchRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// How standard output of a run is set up: a pipe that the test reads, a file
// such as /dev/full, or closed.
struct StandardOutput {
  QString file;
  bool closed = false;
};

inline BatchRun batch(const QStringList& arguments, const StandardOutput& output = {}) {
  QProcess process;
  if (!output.file.isEmpty()) process.setStandardOutputFile(output.file);
  if (output.closed) process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
  process.start(QStringLiteral(VARNIX_BATCH), arguments);
  process.waitForFinished(120000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` to the file `name` in `dir` and returns its path.
inline QString put(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

}  // namespace clitest
