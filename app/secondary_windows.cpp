/*
 * Reads window positions and sizes from the position section of the configuration file, writes
 * them back, and fits them to the screens present now. placeWindow measures the window's frame
 * margins and gathers the screen areas with the primary one first. It hands both to
 * fitWindowToScreens, then moves the window and resizes it when the size differs. The readers
 * differ only in what they take from the file: position alone, or full geometry. lostActivation
 * filters activation events down to a real loss of focus.
 */
#include "app/secondary_windows.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "settings/ini_file.h"

namespace varnix {

QList<QRect> availableScreenAreas() {
  QList<QRect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  // The primary screen is added first and skipped in the loop, so it appears exactly once; with no
  // primary screen the list holds only the other screens.
  if (primary) areas << primary->availableGeometry();
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) areas << screen->availableGeometry();
  return areas;
}

void placeWindow(QWidget* window, const StoredGeometry& stored, QSize minimum) {
  // The frame is known once the window system has framed a shown window.
  const QRect frame = window->frameGeometry(), inside = window->geometry();
  // Each margin is the frame's edge minus the client edge, e.g. a frame top of 100 and a client
  // top of 130 give a top margin of 30 for the title bar.
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom());
  const QRect fitted = fitWindowToScreens(stored, availableScreenAreas(), minimum, margins);
  window->move(fitted.topLeft());
  // Resizing only on a real change avoids a needless resize when fitting kept the size.
  if (fitted.size() != window->size()) window->resize(fitted.size());
}

void readWindowPosition(const IniFile& config, const keys::WindowKeys& k, QWidget* window) {
  // The stored size is the window's current size, so fitting can shift the window but only shrink
  // it to fit.
  placeWindow(window,
              {config.ReadInteger(keys::kPosition, k.left, 0),
               config.ReadInteger(keys::kPosition, k.top, 0), window->width(), window->height()},
              window->minimumSize());
}

void readWindowGeometry(const IniFile& config, const keys::WindowKeys& k, QWidget* window) {
  placeWindow(window,
              {config.ReadInteger(keys::kPosition, k.left, 0),
               config.ReadInteger(keys::kPosition, k.top, 0),
               config.ReadInteger(keys::kPosition, k.width, k.defaultWidth),
               config.ReadInteger(keys::kPosition, k.height, k.defaultHeight)},
              window->minimumSizeHint().expandedTo(window->minimumSize()));
}

void writeWindowPosition(IniFile& config, const keys::WindowKeys& k, const QWidget* window) {
  config.WriteInteger(keys::kPosition, k.left, window->x());
  config.WriteInteger(keys::kPosition, k.top, window->y());
  // Width and height are written even for windows that readWindowPosition restores, which ignores
  // them.
  config.WriteInteger(keys::kPosition, k.width, window->width());
  config.WriteInteger(keys::kPosition, k.height, window->height());
}

bool lostActivation(const QWidget* window, const QEvent* event) {
  // Events other than activation changes, hidden windows and windows still active never count.
  if (event->type() != QEvent::ActivationChange || !window->isVisible() || window->isActiveWindow())
    return false;
  // Activation went to another program (no window of ours is active) or to
  // another window of ours; a message box the window opened itself keeps it.
  for (const QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
    if (w == window) return false;
  return true;
}

}  // namespace varnix
