// The files varnix-batch is asked to write, checked before anything is read,
// computed or written: no output may be the input file, and no file may be
// the output of two options.
#pragma once

#include <QtCore/QString>

#include <optional>
#include <vector>

namespace varnix {

struct NamedOutput {
  QString option;  // as the user wrote it, e.g. "--dis1"
  QString path;
};

// The refusal in the current language (message 161 or 162), or nothing when
// the outputs are fine. Two names are the same file when their canonical paths
// are (for a file not there yet: the canonical folder and the name) or when
// they share device and inode (hard links, symbolic links).
std::optional<QString> refusedOutputs(const QString& input,
                                      const std::vector<NamedOutput>& outputs);

}  // namespace varnix
