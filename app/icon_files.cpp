// Writes the program's icon files for the desktop (run by the build):
//   icon_files FOLDER  ->  FOLDER/hicolor/<n>x<n>/apps/varnix.png for the usual
//                          sizes and FOLDER/hicolor/scalable/apps/varnix.svg
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>

#include "app/program_icon.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: icon_files FOLDER\n", stderr);
    // The exit status is 2 for wrong usage, 1 for any failed write and 0 when all files are
    // written.
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
    // The image is cleared to transparent, so the parts the icon does not cover stay see-through
    // in the PNG.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    varnix::paintProgramIcon(painter, size);
    // Ending the painter finishes the drawing before the image is saved.
    painter.end();
    // mkpath creates every missing folder of the path and also succeeds when the path already
    // exists, so the tool can run again over the same folder.
    if (!QDir().mkpath(folder) ||
        !image.save(QDir(folder).filePath(QStringLiteral("varnix.png")))) {
      std::fprintf(stderr, "icon_files: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  const QString scalable = root.filePath(QStringLiteral("hicolor/scalable/apps"));
  QFile svg(QDir(scalable).filePath(QStringLiteral("varnix.svg")));
  if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
      svg.write(varnix::programIconSvg()) < 0) {
    std::fprintf(stderr, "icon_files: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
