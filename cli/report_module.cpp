/*
 * Finds the report module's shared library by asking dladdr which file holds a libnumerva function
 * and looking in that file's folder. It loads the library with QLibrary and resolves its two entry
 * points into a ReportModule. On any failure, failure holds the reason and writeReport is null.
 * asksForReport inspects the raw arguments to decide whether any of this is needed.
 */
#include "cli/report_module.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <cstring>

#include <dlfcn.h>

#include "numerva/numerva.h"

namespace varnix {
namespace {

constexpr char kModuleName[] = "libvarnix_report.so";

// The folder of the loaded libnumerva.
QString libraryFolder() {
  Dl_info info{};
  // dladdr returns 0 for an address in no loaded object; the empty folder then leaves the bare
  // name to the loader's own search.
  if (dladdr(reinterpret_cast<void*>(&numerva::StrNaCarku1), &info) == 0 || !info.dli_fname)
    return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace

bool asksForReport(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    // After "--", the arguments are operands, so a later "--report" asks for nothing.
    if (std::strcmp(argv[k], "--") == 0) return false;
    if (std::strcmp(argv[k], "--report") == 0 || std::strncmp(argv[k], "--report=", 9) == 0)
      return true;
  }
  return false;
}

ReportModule loadReportModule() {
  ReportModule module;
  const QString folder = libraryFolder();
  QLibrary library(folder.isEmpty() ? QString::fromLatin1(kModuleName)
                                    : folder + u'/' + QString::fromLatin1(kModuleName));
  if (!library.load()) {
    module.failure = QStringLiteral("cannot load the report module: ") + library.errorString();
    return module;
  }
  module.makeApplication = reinterpret_cast<decltype(module.makeApplication)>(
      library.resolve("varnixReportApplication"));
  module.writeReport =
      reinterpret_cast<decltype(module.writeReport)>(library.resolve("varnixWriteReport"));
  if (!module.makeApplication || !module.writeReport) {
    module.failure = QStringLiteral("the report module is incomplete: ") + library.errorString();
    module.writeReport = nullptr;
  }
  // The module stays loaded until the program ends.
  return module;
}

}  // namespace varnix
