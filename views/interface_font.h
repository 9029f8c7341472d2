// The program's face: Tahoma, 11 pixels high. Where Tahoma itself is missing
// (Linux desktops rarely have it), the face is chosen on purpose rather than
// left to the system's fallback: first a Tahoma of the same metrics (Wine's,
// from the Debian package fonts-wine, which lies outside the folders fontconfig
// searches), then faces of nearly the same widths, the wide DejaVu Sans last.
// Whatever face is found, columns, labels and windows grow to fit their texts.
#pragma once

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QFont>

namespace varnix {

// Registers Wine's Tahoma when the system has no Tahoma and sets the
// substitutes of Tahoma; needs a QGuiApplication. Safe to call more than once.
void installInterfaceFont();

// Tahoma 11 px (or the family set below).
QFont interfaceFont();

// The family that interfaceFont() asks for, "Tahoma" unless set; the layout
// tests set a wider face to see that every text still fits.
void setInterfaceFamily(const QString& family);

// The faces that stand in for Tahoma, in the order they are tried.
QStringList tahomaSubstitutes();

// The navy blue of the charts' titles.
inline const QColor kNavy(0, 0, 128);

}  // namespace varnix
