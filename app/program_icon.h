// The program's icon, drawn from one description: the window icon, the PNG
// files of every size and the scalable SVG file installed for the desktop's menu.
#pragma once

#include <QtCore/QByteArray>

class QPainter;

namespace varnix {

// Paints the icon into the square of `size` pixels at the painter's origin.
void paintProgramIcon(QPainter& painter, int size);

// The same icon as an SVG document.
QByteArray programIconSvg();

}  // namespace varnix
