// Distribution files (".dis"): the frequencies of a one-dimensional histogram
// ("Type=Discrete") or of the joint histogram of both quantities
// ("Type=Discrete2D"), for other probabilistic programs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>
#include <vector>

#include "data/data_model.h"
#include "texts/failure.h"

namespace varnix {

// The bytes of the files: CR LF after every line, names in Windows-1250.
QByteArray disFile1D(const DataModel& model, int k);
QByteArray disFile2D(const DataModel& model);

// Writes through a temporary file that replaces `path` only when complete and
// on the disk, so a failure leaves an existing file as it was. Failure:
// message 22 with the file name (without its folder) and the reason.
std::optional<CoreFailure> writeDisFile(const QString& path, const QByteArray& bytes);

struct OutputFile {
  QString path;
  QByteArray bytes;
};
// Writes several files at once: each through a temporary file, and the files
// are replaced only once every temporary file is complete, so a failure while
// writing leaves all of them as they were. The replacements then happen one
// after another: should one of them fail, those before it are already done.
// Failure: message 22 with the name of the
// file that failed and the reason.
std::optional<CoreFailure> writeFiles(const std::vector<OutputFile>& files);

// False when `path` names something that a written file must never replace:
// a directory, a FIFO, a device or a socket (a symbolic link counts as what it
// points to; the file is then written through the link). Writing refuses such
// a target with message 22 and the reason, before anything is written.
bool replaceableTarget(const QString& path);

// A bound as the files write it: StrNaCarku4 without blanks.
QString disBound(double value);

// The significant digits of a bound written with an exponent.
inline constexpr int kExponentDigits = 12;

// A quantity's two bounds as a file writes them. Five decimals, as disBound,
// unless they would move a bound by more than a thousandth of a class width
// (values of order 1e-4 and smaller, which five decimals round to nothing):
// then both in the general form with up to 12 significant digits and an
// exponent where needed (3.6e-6 as "3.6E-6"), as values too large for five
// decimals are written.
struct DisBounds {
  QString min, max;
};
DisBounds disBounds(double min, double max, int classes);

}  // namespace varnix
