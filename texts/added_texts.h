// Accessors of Composed interface texts (texts/interface_texts.h) in both
// languages: the chart toolbars, the tables' copy commands and the N that the
// correlation table describes.
#pragma once

#include <QtCore/QString>

namespace varnix {

enum class ChartToolText {
  ResetView,
  ZoomIn,
  ZoomOut,
  Front,
  Side,
  Top,
  Oblique,
  Copy,
  SaveImage,
  SaveDialogTitle,
  PngFilter,
  SvgFilter,
};
QString chartToolText(ChartToolText which, bool czechLanguage);

// The commands every table offers in its context menu.
enum class TableCommandText {
  Copy,
  SelectAll,
};
QString tableCommandText(TableCommandText which, bool czechLanguage);

// Heading cell (0, 0) of the correlation table: the interval count N of the
// histograms whose coefficients and indices the table shows.
QString correlationTableN(int N, bool czechLanguage);

}  // namespace varnix
