/*
 * Replaces files all or nothing through one PendingFile per target: prepare writes the bytes to a
 * temporary file beside the target, and commit renames it over the target. A PendingFile's
 * destructor removes any temporary that was not committed. On Unix this is done with POSIX calls,
 * syncing both the file and its folder. Elsewhere QSaveFile does the writing and std::filesystem
 * renames an adopted file. writeFilesSafely prepares every file before it commits any, and
 * replaceWithFinishedFile adopts a temporary written by someone else and only flushes and renames
 * it.
 */
#include "storage/safe_write.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <memory>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QtCore/QSaveFile>

#include <filesystem>
#endif

namespace varnix {
namespace {

// A symbolic link is written through: the file it points to is replaced and
// the link stays.
QString resolvedTarget(const QString& path) {
  // For a link that cannot be resolved the canonical path is empty, so the link's own path is
  // used.
  const QFileInfo info(path);
  if (info.isSymLink()) {
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
  }
  return info.absoluteFilePath();
}

#if defined(Q_OS_UNIX)

// The temporary file of one target, removed unless it replaced the target.
class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  // This runs on every return from prepare and commit, so an early failure leaves no descriptor
  // open and no temporary behind. temporary_ is cleared only after a successful rename.
  ~PendingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  }

  // Writes, flushes and checks the temporary file of `path`.
  std::optional<WriteFailure> prepare(const QString& path, const QByteArray& bytes) {
    target_ = resolvedTarget(path);
    if (!isReplaceableTarget(target_)) return writeFailureFor(target_, WriteFailure::kNotRegularFile);
    if (auto failure = create()) return failure;
    // write may take fewer bytes than asked, so the loop continues from done. EINTR retries, and a
    // return of zero counts as a short write so the loop cannot spin forever.
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return fail(errno);
      if (n == 0) return fail(WriteFailure::kShortWrite);
      done += n;
    }
    // The data must be on the disk before the rename makes it the target.
    if (::fsync(fd_) != 0) return fail(errno);
    struct stat written {};
    if (::fstat(fd_, &written) != 0) return fail(errno);
    // The size the system recorded must equal the bytes given.
    if (written.st_size != bytes.size()) return fail(WriteFailure::kShortWrite);
    // fd_ is reset before close, so the destructor never closes the descriptor twice, even when
    // close fails.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail(errno);
    return std::nullopt;
  }

  // Replaces the target with the prepared file.
  std::optional<WriteFailure> commit() {
    // On failure temporary_ stays set, so the destructor removes the temporary file and the target
    // keeps its bytes.
    if (::rename(temporary_.constData(), QFile::encodeName(target_).constData()) != 0)
      return fail(errno);
    temporary_.clear();
    syncFolder();
    return std::nullopt;
  }

  // Takes over a file another writer finished.
  void adopt(const QString& temporary, const QString& target) {
    // This only records the names; nothing is opened until flushAdopted.
    temporary_ = QFile::encodeName(temporary);
    target_ = resolvedTarget(target);
  }

  std::optional<WriteFailure> flushAdopted() {
    if (!isReplaceableTarget(target_)) return writeFailureFor(target_, WriteFailure::kNotRegularFile);
    // The file is opened only so it can be fsynced and given the target's mode before the rename.
    fd_ = ::open(temporary_.constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) return fail(errno);
    keepModeOfTarget();
    if (::fsync(fd_) != 0) return fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail(errno);
    return std::nullopt;
  }

 private:
  std::optional<WriteFailure> fail(int code) const { return writeFailureFor(target_, code); }

  // A new file beside the target, with the permissions a new file gets (the
  // umask applies) or those of the file it replaces.
  std::optional<WriteFailure> create() {
    const QByteArray base = QFile::encodeName(target_);
    // O_EXCL with a random base-36 suffix never takes over an existing file. Only EEXIST is
    // retried, for up to 100 names, and running out is reported as EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QByteArray name =
          base + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
      fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        temporary_ = name;
        keepModeOfTarget();
        return std::nullopt;
      }
      if (errno != EEXIST) return fail(errno);
    }
    return fail(EEXIST);
  }

  void keepModeOfTarget() const {
    struct stat existing {};
    // When the target does not exist, stat fails and the file keeps 0666 less the umask.
    if (::stat(QFile::encodeName(target_).constData(), &existing) == 0)
      ::fchmod(fd_, existing.st_mode & 07777);
  }

  // The rename itself reaches the disk only with its folder.
  void syncFolder() const {
    const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder sync gives no result, because the rename has already happened.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

  QString target_;
  QByteArray temporary_;
  int fd_ = -1;
};

#else

// Elsewhere QSaveFile, flushed and checked before it is committed.
class PendingFile {
 public:
  std::optional<WriteFailure> prepare(const QString& path, const QByteArray& bytes) {
    target_ = resolvedTarget(path);
    if (!isReplaceableTarget(target_)) return writeFailureFor(target_, WriteFailure::kNotRegularFile);
    file_ = std::make_unique<QSaveFile>(target_);
    // QSaveFile writes to its own temporary file, and only commit replaces the target; a QSaveFile
    // destroyed uncommitted leaves the target as it was.
    if (!file_->open(QIODevice::WriteOnly)) return fail();
    if (file_->write(bytes) != bytes.size() || !file_->flush()) return fail();
    if (file_->error() != QFileDevice::NoError) return fail();
    return std::nullopt;
  }
  std::optional<WriteFailure> commit() {
    // file_ is set only by prepare; without it the file was adopted and is moved by
    // std::filesystem::rename.
    if (file_) {
      if (!file_->commit()) return fail();
      return std::nullopt;
    }
    std::error_code error;
    std::filesystem::rename(adopted_.toStdWString(), target_.toStdWString(), error);
    if (error) return writeFailureFor(target_, error.value());
    // This is cleared only after the rename, so the destructor never deletes the file that is now
    // the target.
    adopted_.clear();
    return std::nullopt;
  }
  void adopt(const QString& temporary, const QString& target) {
    adopted_ = temporary;
    target_ = resolvedTarget(target);
  }
  std::optional<WriteFailure> flushAdopted() { return std::nullopt; }
  ~PendingFile() {
    if (!adopted_.isEmpty()) QFile::remove(adopted_);
  }

 private:
  std::optional<WriteFailure> fail() const {
    WriteFailure failure = writeFailureFor(target_, errno);
    // When a QSaveFile exists, its own message replaces the errno text.
    if (file_) failure.systemText = file_->errorString();
    return failure;
  }
  QString target_, adopted_;
  std::unique_ptr<QSaveFile> file_;
};

#endif

}  // namespace

bool isReplaceableTarget(const QString& path) {
  const QFileInfo target(path);
  // A missing target is accepted, so a first write can create it. QFileInfo follows a symbolic
  // link, so a link to a regular file counts as a file.
  return !target.exists() || target.isFile();
}

WriteFailure writeFailureFor(const QString& path, int code) {
  WriteFailure failure;
  failure.code = code;
  failure.folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
  // Only positive codes are errno values; zero and the negative WriteFailure codes get no system
  // text.
  if (code > 0) failure.systemText = QString::fromLocal8Bit(std::strerror(code));
  return failure;
}

std::optional<WriteFailure> writeFileSafely(const QString& path, const QByteArray& bytes) {
  if (auto failed = writeFilesSafely({{path, bytes}})) return failed->failure;
  return std::nullopt;
}

std::optional<MultiWriteFailure> writeFilesSafely(const std::vector<FileToWrite>& files) {
  // The pointers are needed because PendingFile cannot be copied. Any return destroys them all,
  // which removes each uncommitted temporary file.
  std::vector<std::unique_ptr<PendingFile>> pending;
  for (std::size_t i = 0; i < files.size(); ++i) {
    pending.push_back(std::make_unique<PendingFile>());
    if (auto failure = pending.back()->prepare(files[i].path, files[i].bytes))
      return MultiWriteFailure{i, *failure};
  }
  // Commits begin only once every prepare has succeeded; they run in order, and the first failure
  // returns its index.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (auto failure = pending[i]->commit()) return MultiWriteFailure{i, *failure};
  }
  return std::nullopt;
}

std::optional<WriteFailure> replaceWithFinishedFile(const QString& temporary, const QString& target) {
  // On any failure the destructor removes the adopted temporary file.
  PendingFile pending;
  pending.adopt(temporary, target);
  if (auto failure = pending.flushAdopted()) return failure;
  return pending.commit();
}

}  // namespace varnix
