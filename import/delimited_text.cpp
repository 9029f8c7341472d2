#include "import/delimited_text.h"

namespace varnix {

DelimitedFormat detectFormat(const QByteArray&) {
  return {};
}

DelimitedResult readDelimitedText(QByteArray, const DelimitedFormat&, const ImportProgress&) {
  return {nullptr, CoreFailure::plain(0)};
}

}  // namespace varnix
