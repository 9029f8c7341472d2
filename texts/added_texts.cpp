/*
 * Turns the chart, table and correlation enums and numbers into keys of composed texts and fetches
 * them through composedText in the chosen language.
 */
#include "texts/added_texts.h"

#include "texts/interface_texts.h"

namespace varnix {

QString chartToolText(ChartToolText which, bool czechLanguage) {
  // In the order of ChartToolText.
  static constexpr const char* keys[] = {
      "chart.resetView",       "chart.zoomIn",    "chart.zoomOut",
      "chart.front",           "chart.side",      "chart.top",
      "chart.oblique",         "chart.copy",      "chart.saveImage",
      "chart.saveDialogTitle", "chart.pngFilter", "chart.svgFilter",
  };
  // The enumerator's value indexes keys, so the array must list one key per enumerator, in the
  // enum's order.
  return composedText(keys[static_cast<int>(which)], czechLanguage);
}

QString tableCommandText(TableCommandText which, bool czechLanguage) {
  return composedText(which == TableCommandText::Copy ? "table.copy" : "table.selectAll",
                      czechLanguage);
}

QString correlationTableN(int N, bool czechLanguage) {
  return composedText("correlation.intervalCount", czechLanguage).arg(N);
}

}  // namespace varnix
