/*
 * Turns a WriteFailure into the message the user reads. withWriteReason picks one reason text by
 * the failure's code and fills in the folder, and also the system's text for the general case.
 * writeErrorOf builds the write-error message for the file's name and then appends that reason.
 */
#include "output/write_failure.h"

#include <QtCore/QFileInfo>

#include <cerrno>

namespace varnix {

CoreFailure withWriteReason(const CoreFailure& message, const WriteFailure& failure) {
  // The program's own codes and errno values share one switch, so a code that no case matches
  // falls to the system-error reason, which carries the system's own text.
  switch (failure.code) {
    case WriteFailure::kNotRegularFile:
      return message.because(msg::kReasonNotRegularFile);
    case WriteFailure::kShortWrite:
      return message.because(msg::kReasonShortWrite, {failure.folder});
    case WriteFailure::kBusy:
      return message.because(msg::kReasonSettingsBusy);
    case ENOSPC:
#ifdef EDQUOT
    // A quota exhausted reads the same as a full disk, on platforms that define EDQUOT.
    case EDQUOT:
#endif
      return message.because(msg::kReasonDiskFull, {failure.folder});
    case ENOENT:
    case ENOTDIR:
      return message.because(msg::kReasonFolderMissing, {failure.folder});
    case EACCES:
    case EPERM:
      return message.because(msg::kReasonNoPermission, {failure.folder});
    case EROFS:
      return message.because(msg::kReasonReadOnlyDisk, {failure.folder});
    case ENAMETOOLONG:
      return message.because(msg::kReasonNameTooLong, {failure.folder});
    case EFBIG:
      return message.because(msg::kReasonFileTooLarge, {failure.folder});
    default:
      return message.because(msg::kReasonSystemError, {failure.folder, failure.systemText});
  }
}

// Only the file's name goes into the message; the folder reaches the user through the reason's
// argument.
CoreFailure writeErrorOf(const QString& path, const WriteFailure& failure) {
  return withWriteReason(CoreFailure::plain(msg::kWriteError, {QFileInfo(path).fileName()}),
                         failure);
}

}  // namespace varnix
