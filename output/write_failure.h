// A failed write as the user reads it: the program's message with the
// system's reason and the folder appended.
#pragma once

#include "storage/safe_write.h"
#include "texts/failure.h"

namespace varnix {

// `message` with the reason of `failure` appended, e.g. "Write error ! File
// x.dis ( the disk holding the folder /data is full )".
CoreFailure withWriteReason(const CoreFailure& message, const WriteFailure& failure);

// Message 22 ("Write error ! File %s") for the file's name, with the reason.
CoreFailure writeErrorOf(const QString& path, const WriteFailure& failure);

}  // namespace varnix
