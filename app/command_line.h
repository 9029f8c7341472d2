// The program's command line: "Varnix [FILE]" opens the raw data file FILE
// once the window is shown (so the desktop's "Open with" works);
// "Varnix --version" prints the version and ends without opening a window.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace varnix {

struct CommandLine {
  bool version = false;  // --version / -v
  QString file;          // absolute path of the first file argument, or empty
};

// Reads the arguments after the program name; relative file names are taken
// from `currentFolder`. Options the program does not know are skipped; after
// "--" every argument is a file name.
CommandLine parseCommandLine(const QStringList& arguments, const QString& currentFolder);

// True when the raw arguments ask for the version, so that it is printed
// before any window system is needed.
bool asksForVersion(int argc, char** argv);

}  // namespace varnix
