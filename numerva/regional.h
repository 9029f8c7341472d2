// The library's own copy of the user's regional settings, taken once when the
// library is loaded. Later changes of the calling program do not reach it.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

namespace numerva::detail {

struct RegionalSettings {
  QChar decimalSeparator;
  QChar timeSeparator;
  QString longTimeFormat;  // without a time-zone part
};

const RegionalSettings& regional();

}  // namespace numerva::detail
