// What the windows share: their position and size in the configuration file,
// fitted to the screens there are now, and noticing that they lost activation.
#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include "settings/settings_keys.h"
#include "settings/window_geometry.h"

class QEvent;
class QWidget;

namespace varnix {

class IniFile;

// The available areas of the screens (without panels and docks), the primary one first.
QList<QRect> availableScreenAreas();
// Moves and sizes `window` to `stored`, fitted to the screens by
// fitWindowToScreens: never larger than its screen, never out of reach.
void placeWindow(QWidget* window, const StoredGeometry& stored, QSize minimum);

// Left and top from the window's keys (defaults 0, 0); the window keeps its size.
void readWindowPosition(const IniFile& config, const keys::WindowKeys& k, QWidget* window);
// Left, top, width and height from the window's keys (defaults 0, 0 and the
// window's default size).
void readWindowGeometry(const IniFile& config, const keys::WindowKeys& k, QWidget* window);
// Left, top, width and height to the window's keys.
void writeWindowPosition(IniFile& config, const keys::WindowKeys& k, const QWidget* window);
// True when `event` tells a shown window that it is no longer active: the
// user clicked another window of the program or another program. A window it
// opened itself (its own message box) becoming active does not count.
bool lostActivation(const QWidget* window, const QEvent* event);

}  // namespace varnix
