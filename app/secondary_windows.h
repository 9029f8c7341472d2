// What the secondary windows share: their position and size in the
// configuration file, and noticing that they lost activation.
#pragma once

#include "settings/settings_keys.h"

class QEvent;
class QWidget;

namespace varnix {

class IniFile;

// Left and top from the window's keys (defaults 0, 0).
void readWindowPosition(const IniFile& config, const keys::WindowKeys& k, QWidget* window);
// Left, top, width and height to the window's keys.
void writeWindowPosition(IniFile& config, const keys::WindowKeys& k, const QWidget* window);
// True when `event` tells a shown window that it is no longer active: the
// user clicked another window of the program or another program. A window it
// opened itself (its own message box) becoming active does not count.
bool lostActivation(const QWidget* window, const QEvent* event);

}  // namespace varnix
