// Numerva's private widgets module (numerva_widgets): the message dialog and
// the centring of a caption need Qt Widgets, which the rest of the library
// does not. The module is loaded, from the folder of the library file, the
// first time one of them is used.
#pragma once

#include <QtCore/QString>

class QLabel;

namespace numerva::detail {

struct WidgetsModule {
  int (*messageDialog)(const QString& title, const QString& message, int dialogType,
                       quint16 buttons, int defaultButton, int helpContext, bool czech);
  void (*centreLabel)(QLabel* label, int left, int width);
};

// The loaded module; null when it cannot be loaded (a notice then goes to the
// standard error stream once).
const WidgetsModule* widgetsModule();

}  // namespace numerva::detail
