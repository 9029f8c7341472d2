/*
 * Draws the program's icon from one shared set of constants, a square background with four bars
 * standing on a common baseline on a 32 by 32 grid. paintProgramIcon scales that grid to any pixel
 * size on a QPainter, and programIconSvg writes the same rectangles and colours as SVG text. Both
 * read the same bar table, so the bitmap and the SVG stay identical.
 */
#include "app/program_icon.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace varnix {

namespace {

// On a grid of 32 by 32: an olive square with four orange histogram bars.
constexpr int kGrid = 32;
const QColor kBackground(128, 128, 0);
const QColor kBar(255, 128, 0);
struct Bar {
  int x, height;
};
// Each bar is its left edge and height on the grid; it stands on kBase, so {16, 24} covers rows 4
// to 28.
constexpr Bar kBars[] = {{4, 8}, {10, 16}, {16, 24}, {22, 14}};
constexpr int kBarWidth = 5;
constexpr int kBase = 28;

}  // namespace

void paintProgramIcon(QPainter& painter, int size) {
  painter.save();
  // One scale maps the grid onto the target square, so 32 pixels draws at 1:1 and 64 doubles every
  // rectangle.
  painter.scale(size / double(kGrid), size / double(kGrid));
  painter.fillRect(QRectF(0, 0, kGrid, kGrid), kBackground);
  for (const Bar& bar : kBars)
    painter.fillRect(QRectF(bar.x, kBase - bar.height, kBarWidth, bar.height), kBar);
  // Undoes the scale, so the caller's painter state is left as it was.
  painter.restore();
}

QByteArray programIconSvg() {
  QByteArray svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
      "viewBox=\"0 0 32 32\">\n";
  // QColor::name() gives the colour as "#rrggbb", the form SVG's fill attribute accepts.
  svg += "  <rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"" +
         kBackground.name().toLatin1() + "\"/>\n";
  for (const Bar& bar : kBars)
    svg += "  <rect x=\"" + QByteArray::number(bar.x) + "\" y=\"" +
           QByteArray::number(kBase - bar.height) + "\" width=\"" + QByteArray::number(kBarWidth) +
           "\" height=\"" + QByteArray::number(bar.height) + "\" fill=\"" + kBar.name().toLatin1() +
           "\"/>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace varnix
