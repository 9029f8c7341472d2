/*
 * Builds the message for a skipped row: the catalogue's skipped-row text with the row number and
 * the reason's own text filled in.
 */
#include "import/pair_import.h"
#include "texts/message_catalogue.h"

namespace varnix {

QString skippedRowText(const SkippedRow& skipped) {
  return FormatMessage(TextCis(msg::kSkippedRow),
                       {QString::number(skipped.row), skipReasonText(skipped.reason)});
}

}  // namespace varnix
