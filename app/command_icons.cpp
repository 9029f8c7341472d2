/*
 * Maps each CommandIcon to a QIcon. The desktop theme's icon of a fixed name is used when the
 * theme has one, and otherwise a 20-pixel drawing made here. drawn prepares a transparent,
 * antialiased pixmap with the ink pen and passes the painter to one drawing function, which sets
 * brushes, and sometimes pens, of its own. commandIcon reads its table by the enum's value, so the
 * rows must keep the enum's order. An empty theme name means the drawing is always used.
 */
#include "app/command_icons.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>

namespace varnix {
namespace {

// Every drawing function uses coordinates inside this square.
constexpr int kSize = 20;

const QColor kInk(40, 60, 110);
const QColor kAccent(255, 128, 0);
const QColor kPaper(250, 250, 245);

using Drawing = void (*)(QPainter&);

QIcon drawn(Drawing draw) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.4));
  draw(p);
  return QIcon(pixmap);
}

void folder(QPainter& p) {
  p.setBrush(QColor(250, 210, 110));
  QPainterPath path;
  path.moveTo(2, 5);
  path.lineTo(8, 5);
  path.lineTo(10, 7);
  path.lineTo(18, 7);
  path.lineTo(18, 16);
  path.lineTo(2, 16);
  path.closeSubpath();
  p.drawPath(path);
}

void compute(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(3, 2, 14, 16), 2, 2);
  p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
  // The glyph is centred in the page rectangle, one pixel below the page's top edge.
  p.drawText(QRectF(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("Σ"));
}

void save(QPainter& p) {
  p.setBrush(QColor(90, 120, 200));
  p.drawRect(QRectF(3, 3, 14, 14));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6, 3, 8, 5));
  p.drawRect(QRectF(5, 11, 10, 6));
}

void correlation(QPainter& p) {
  p.drawLine(QPointF(3, 17), QPointF(17, 17));
  p.drawLine(QPointF(3, 17), QPointF(3, 3));
  p.setBrush(kAccent);
  p.setPen(Qt::NoPen);
  for (const QPointF& point :
       {QPointF(6, 14), QPointF(9, 11), QPointF(11, 12), QPointF(13, 8), QPointF(15, 6)})
    p.drawEllipse(point, 1.5, 1.5);
}

void coefficientGraph(QPainter& p) {
  p.drawLine(QPointF(3, 17), QPointF(17, 17));
  p.drawLine(QPointF(3, 17), QPointF(3, 3));
  p.setPen(QPen(Qt::blue, 1.6));
  p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(8, 8), QPointF(12, 6), QPointF(17, 5)}));
  p.setPen(QPen(Qt::red, 1.6));
  p.drawPolyline(QPolygonF({QPointF(4, 15), QPointF(8, 11), QPointF(12, 9), QPointF(17, 8)}));
}

void indexGraph(QPainter& p) {
  p.setBrush(kAccent);
  p.drawRect(QRectF(3, 11, 3, 6));
  p.drawRect(QRectF(8, 7, 3, 10));
  p.drawRect(QRectF(13, 4, 3, 13));
}

void spreadsheet(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 3.5, 15, 13));
  // The half-pixel positions match the outline's edges, so the grid lines meet the frame.
  for (double y : {7.5, 11.5}) p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
  for (double x : {7.5, 12.5}) p.drawLine(QPointF(x, 3.5), QPointF(x, 16.5));
}

void exitDoor(QPainter& p) {
  p.setBrush(QColor(200, 70, 60));
  p.drawRect(QRectF(4, 2.5, 10, 15));
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(11.5, 10), 1, 1);
}

void defaults(QPainter& p) {
  p.setPen(QPen(kInk, 2));
  // Qt counts arc angles in sixteenths of a degree. The arc starts at 60° and runs 280°
  // counter-clockwise, which leaves a gap at the upper right where the arrowhead sits.
  p.drawArc(QRectF(4, 4, 12, 12), 60 * 16, 280 * 16);
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(16, 5), QPointF(11, 7)}));
}

void about(QPainter& p) {
  p.setBrush(QColor(90, 140, 220));
  p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(10, 9), QPointF(10, 15));
  // The point is the dot over the stem of the "i".
  p.drawPoint(QPointF(10, 6));
}

// A table with an arrow into it.
void importTable(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(QRectF(6.5, 3.5, 11, 13));
  for (double y : {7.5, 10.5, 13.5}) p.drawLine(QPointF(6.5, y), QPointF(17.5, y));
  p.drawLine(QPointF(12, 3.5), QPointF(12, 16.5));
  p.setPen(QPen(kAccent, 2));
  p.drawLine(QPointF(1.5, 10), QPointF(8, 10));
  p.drawLine(QPointF(5.5, 7), QPointF(8.5, 10));
  p.drawLine(QPointF(5.5, 13), QPointF(8.5, 10));
}

}  // namespace

QIcon commandIcon(CommandIcon icon) {
  struct Entry {
    const char* theme;
    Drawing draw;
  };
  // The rows follow the enum from Open = 0 to Import = 11. Open and Folders share the folder
  // drawing but ask the theme for different names. The four empty names always take the drawing.
  static const Entry entries[] = {
      {"document-open", folder},
      {"system-run", compute},
      {"document-save", save},
      {"", correlation},
      {"", coefficientGraph},
      {"", indexGraph},
      {"x-office-spreadsheet", spreadsheet},
      {"application-exit", exitDoor},
      {"edit-undo", defaults},
      {"help-about", about},
      {"folder", folder},
      {"", importTable},
  };
  // The enum's value selects the row directly, so every new enumerator needs a row in the same
  // place.
  const Entry& e = entries[static_cast<int>(icon)];
  const QIcon fallback = drawn(e.draw);
  // The fallback is built even when a theme name exists, because QIcon::fromTheme returns it when
  // the theme lacks that icon. *e.theme is false only for the empty names.
  return *e.theme ? QIcon::fromTheme(QString::fromLatin1(e.theme), fallback) : fallback;
}

}  // namespace varnix
