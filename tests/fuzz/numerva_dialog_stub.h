// The message dialog of the fuzz build of Numerva: counts the complaints.
#pragma once

#include <QtCore/QString>

namespace fuzzstub {

extern int complaints;
extern QString lastText;

}  // namespace fuzzstub
