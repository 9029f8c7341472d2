// Distribution files (".dis"): the frequencies of a one-dimensional histogram
// ("Type=Discrete") or of the joint histogram of both quantities
// ("Type=Discrete2D"), for other probabilistic programs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

#include "data/data_model.h"
#include "texts/failure.h"

namespace varnix {

// The bytes of the files: CR LF after every line, names in Windows-1250.
QByteArray disFile1D(const DataModel& model, int k);
QByteArray disFile2D(const DataModel& model);

// Writes through a temporary file that replaces `path` only when complete, so
// a failure leaves an existing file as it was. Failure: message 22 with the
// file name (without its folder).
std::optional<CoreFailure> writeDisFile(const QString& path, const QByteArray& bytes);

// A bound as the files write it: StrNaCarku4 without blanks.
QString disBound(double value);

}  // namespace varnix
