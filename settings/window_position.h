// Position and size of a secondary window in the configuration file.
#pragma once

#include "settings/settings_keys.h"

class QWidget;

namespace varnix {

class IniFile;

// Left and top from the window's keys (defaults 0, 0).
void readWindowPosition(const IniFile& config, const keys::WindowKeys& k, QWidget* window);
// Left, top, width and height to the window's keys.
void writeWindowPosition(IniFile& config, const keys::WindowKeys& k, const QWidget* window);

}  // namespace varnix
