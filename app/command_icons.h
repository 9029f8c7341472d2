// Icons of the command panel: the desktop's icon theme where it has a fitting
// icon, otherwise a simple one drawn here.
#pragma once

#include <QtGui/QIcon>

namespace varnix {

enum class CommandIcon {
  Open,
  Compute,
  Save,
  Correlation,
  CoefficientGraph,
  IndexGraph,
  Spreadsheet,
  Exit,
  Defaults,
  About,
  Folders,
  Import,
};

QIcon commandIcon(CommandIcon icon);

}  // namespace varnix
