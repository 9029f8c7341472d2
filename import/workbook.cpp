#include "import/workbook.h"

namespace varnix {

WorkbookResult openWorkbook(const QString&) {
  return {nullptr, CoreFailure::plain(0)};
}

bool isWorkbookName(const QString& path) {
  return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
         path.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
}

}  // namespace varnix
