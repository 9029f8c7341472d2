// Helpers shared by the files of the main window: hints and colours.
#pragma once

#include <QtCore/QFileInfo>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QAction>
#include <QtGui/QColor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include "numerva/numerva.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/grid_view.h"

namespace varnix::window_detail {

inline const char* const kHintProperty = "varnixHint";

// True when no file `path` exists or the user agrees to replace it (Yes to the
// program's question); a dialog that could not be shown is no consent.
inline bool mayWriteFile(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle),
                                FormatMessage(TextCis(msg::kOverwriteQuestion), {path}),
                                numerva::mtConfirmation, numerva::mbYesNo, numerva::mrYes,
                                0) == numerva::mrYes;
}

inline QString lightYellowStyle(const char* widget) {
  return QStringLiteral("%1 { background-color: %2; }")
      .arg(QLatin1String(widget), QColor(kLightYellow).name());
}

// Gives an object its hint: the short part as tooltip, the long part as the
// status bar text; the whole hint is kept so that it can be copied.
inline void setHint(QObject* object, const QString& hint) {
  if (!object) return;
  object->setProperty(kHintProperty, hint);
  const HintParts parts = splitHint(hint);
  // A submenu is a widget too, but its hint belongs to the item that opens it:
  // like every menu command it shows only the long part, in the status bar.
  if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setStatusTip(parts.statusText);
    menu->menuAction()->setStatusTip(parts.statusText);
  } else if (auto* widget = qobject_cast<QWidget*>(object)) {
    widget->setToolTip(parts.tooltip.trimmed().isEmpty() ? QString() : parts.tooltip);
    widget->setStatusTip(parts.statusText);
  } else if (auto* act = qobject_cast<QAction*>(object)) {
    act->setToolTip(parts.tooltip);
    act->setStatusTip(parts.statusText);
  }
}

inline QString hintOf(const QObject* object) {
  return object ? object->property(kHintProperty).toString() : QString();
}

inline void copyHint(QObject* to, const QObject* from) {
  setHint(to, hintOf(from));
}

}  // namespace varnix::window_detail
