/*
 * Refuses output lists in which a file would overwrite the input or be written twice. identityOf
 * reduces each path to a FileIdentity and sameFile compares two of them. refusedOutputs checks
 * each output against the input and then against the earlier outputs, and returns the first clash.
 */
#include "cli/output_files.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <sys/stat.h>

#include "texts/failure.h"
#include "texts/message_catalogue.h"

namespace varnix {
namespace {

struct FileIdentity {
  QString path;  // canonical; of a file not there yet the canonical folder and the name
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
};

FileIdentity identityOf(const QString& path) {
  FileIdentity identity;
  struct stat status {};
  // stat follows symbolic links, so a link and its target get the same device and inode.
  if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
  }
  const QFileInfo info(path);
  identity.path = info.canonicalFilePath();
  // The canonical path is empty for a file that is not there yet. The canonical folder plus the
  // name is used instead, or the cleaned absolute path when the folder is missing too.
  if (identity.path.isEmpty()) {
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    identity.path = folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                     : folder + u'/' + info.fileName();
  }
  return identity;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b) {
  // Device and inode are compared only when both files exist, because missing files all keep the
  // zero values.
  return a.path == b.path || (a.exists && b.exists && a.device == b.device && a.inode == b.inode);
}

}  // namespace

std::optional<QString> refusedOutputs(const QString& input,
                                      const std::vector<NamedOutput>& outputs) {
  const FileIdentity inputFile = identityOf(input);
  std::vector<FileIdentity> outputFiles;
  for (const NamedOutput& output : outputs) {
    const FileIdentity file = identityOf(output.path);
    if (sameFile(file, inputFile))
      return FormatMessage(TextCis(msg::kOutputIsInput), {output.option, output.path});
    // outputFiles[i] belongs to outputs[i], since outputs are pushed in order and a clash returns
    // before the push.
    for (std::size_t i = 0; i < outputFiles.size(); ++i) {
      if (sameFile(file, outputFiles[i]))
        return FormatMessage(TextCis(msg::kOutputNamedTwice),
                             {outputs[i].option, output.option, output.path});
    }
    outputFiles.push_back(file);
  }
  return std::nullopt;
}

}  // namespace varnix
