// Numerva's message functions for the fuzz targets, which are built with the
// library's other sources instead of the library: no window, the dialog only
// counts what it was asked to say and answers as if OK were pressed.
#include "numerva_dialog_stub.h"
#include "numerva/numerva.h"

namespace fuzzstub {

int complaints = 0;
QString lastText;

}  // namespace fuzzstub

namespace numerva {

void DodejDoMessage(bool) {}

int DefMessageDlg(const QString&, const QString& Msg, TMsgDlgType, TMsgDlgButtons, int, int) {
  ++fuzzstub::complaints;
  fuzzstub::lastText = Msg;
  return mrOk;
}

}  // namespace numerva
