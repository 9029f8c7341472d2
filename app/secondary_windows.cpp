#include "app/secondary_windows.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

#include <QtWidgets/QWidget>

#include "settings/ini_file.h"

namespace varnix {

void readWindowPosition(const IniFile& config, const keys::WindowKeys& k, QWidget* window) {
  window->move(config.ReadInteger(keys::kPosition, k.left, 0),
               config.ReadInteger(keys::kPosition, k.top, 0));
}

void writeWindowPosition(IniFile& config, const keys::WindowKeys& k, const QWidget* window) {
  config.WriteInteger(keys::kPosition, k.left, window->x());
  config.WriteInteger(keys::kPosition, k.top, window->y());
  config.WriteInteger(keys::kPosition, k.width, window->width());
  config.WriteInteger(keys::kPosition, k.height, window->height());
}

bool lostActivation(const QWidget* window, const QEvent* event) {
  if (event->type() != QEvent::ActivationChange || !window->isVisible() || window->isActiveWindow())
    return false;
  // Activation went to another program (no window of ours is active) or to
  // another window of ours; a message box the window opened itself keeps it.
  for (const QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget())
    if (w == window) return false;
  return true;
}

}  // namespace varnix
