// Writing files all or nothing. The bytes go to a temporary file beside the
// target, which is written in full, flushed to the disk and checked before it
// replaces the target in one rename; on any failure the target keeps every
// byte it had and the temporary file is removed. A failure is a value that
// says what the system reported and in which folder.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>
#include <vector>

namespace varnix {

struct WriteFailure {
  // The system's error number (errno), or one of the codes below.
  int code = 0;
  // The folder the file was to be written into, in native separators.
  QString folder;
  // The system's own description of `code`, for errors without a text of ours.
  QString systemText;

  static constexpr int kNotRegularFile = -1;  // the target is a directory, FIFO, device, ...
  static constexpr int kShortWrite = -2;      // the disk took fewer bytes than were written
  static constexpr int kBusy = -3;            // another process holds the file's lock
};

struct FileToWrite {
  QString path;
  QByteArray bytes;
};

// Writes one file.
std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes);

// Writes several files: all temporary files are written first, and the targets
// are replaced only when every one of them is ready. `failedIndex` names the
// file that failed.
struct MultiWriteFailure {
  std::size_t failedIndex = 0;
  WriteFailure failure;
};
std::optional<MultiWriteFailure> writeFilesSafely(const std::vector<FileToWrite>& files);

// Moves a finished temporary file (written by a library into the target's
// folder) over the target after flushing it to the disk; the temporary file is
// removed when that fails.
std::optional<WriteFailure> replaceWithFinishedFile(const QString& temporary, const QString& target);

// True when `path` does not exist or is a regular file (also through a
// symbolic link): only such a target is ever replaced.
bool isReplaceableTarget(const QString& path);

// The failure a system error number gives for a file in `path`'s folder.
WriteFailure writeFailureFor(const QString& path, int code);

}  // namespace varnix
