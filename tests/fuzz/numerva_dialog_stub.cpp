// Numerva's message functions for the fuzz targets, which are built with the
// library's other sources instead of the library: no widgets module, the dialog
// only counts what it was asked to say and answers as if OK were pressed.
#include "numerva_dialog_stub.h"
#include "numerva/numerva.h"
#include "numerva/widgets_module.h"

namespace fuzzstub {

int complaints = 0;
QString lastText;

}  // namespace fuzzstub

namespace numerva {

namespace detail {

// Without the module, the caption centring does nothing.
const WidgetsModule* widgetsModule() {
  return nullptr;
}

}  // namespace detail

void DodejDoMessage(bool) {}

int DefMessageDlg(const QString&, const QString& Msg, TMsgDlgType, TMsgDlgButtons, int, int) {
  ++fuzzstub::complaints;
  fuzzstub::lastText = Msg;
  return mrOk;
}

}  // namespace numerva
