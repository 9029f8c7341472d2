#include "output/raw_data_file.h"

namespace varnix {

QByteArray rawDataFileBytes(const RawData&) {
  return {};
}

}  // namespace varnix
