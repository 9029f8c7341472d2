// The raw data file of a data set: the title line with the two names and one
// line per pair, in the program's own format, so that an import can be kept,
// shared and opened again. Every number is written with the fewest digits
// that read back to the same double (with a point, in every locale).
#pragma once

#include <QtCore/QByteArray>

#include "data/raw_data_reader.h"

namespace varnix {

// UTF-8 (a byte order mark only when a name needs more than ASCII), CR LF
// line ends.
QByteArray rawDataFileBytes(const RawData& data);

}  // namespace varnix
