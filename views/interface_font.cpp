#include "views/interface_font.h"

#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>

namespace varnix {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

QString& family() {
  static QString name = kTahoma;
  return name;
}

// Wine's Tahoma has Tahoma's widths and covers the Czech letters.
const char* const kWineTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                   "/usr/share/wine/fonts/tahomabd.ttf"};

}  // namespace

QStringList tahomaSubstitutes() {
  // Liberation Sans (and Arimo, the same design) comes within 1 % of Tahoma's
  // widths at 11 px; DejaVu Sans Condensed within 3 %; DejaVu Sans is 14 % wider.
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
}

void installInterfaceFont() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  if (!QFontDatabase::hasFamily(kTahoma)) {
    for (const char* file : kWineTahoma)
      if (QFileInfo::exists(QString::fromLatin1(file)))
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
  QFont::insertSubstitutions(kTahoma, tahomaSubstitutes());
}

void setInterfaceFamily(const QString& name) {
  family() = name;
}

QFont interfaceFont() {
  QFont font(family());
  font.setPixelSize(11);
  return font;
}

}  // namespace varnix
