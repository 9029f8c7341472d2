/*
 * Reads the program's arguments in two ways. asksForVersion scans the raw argc/argv, and
 * parseCommandLine reads the QStringList into a CommandLine. Both stop treating arguments as
 * options after "--".
 */
#include "app/command_line.h"

#include <QtCore/QDir>

#include <cstring>

namespace varnix {

CommandLine parseCommandLine(const QStringList& arguments, const QString& currentFolder) {
  CommandLine line;
  bool onlyFiles = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!onlyFiles && argument == QLatin1String("--")) {
      onlyFiles = true;
    } else if (!onlyFiles && argument.startsWith(u'-') && argument.size() > 1) {
      if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
        line.version = true;
    } else if (line.file.isEmpty() && !argument.isEmpty()) {
      // Only the first non-empty file argument is kept, and every later one is ignored.
      line.file = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(argument));
    }
  }
  return line;
}

bool asksForVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) return true;
  }
  return false;
}

}  // namespace varnix
