// A message dialog that cannot be shown: the widgets module is looked for in a
// folder without it. Each case runs in a fresh process (the module is loaded
// once per process), which also keeps this process free of the failure.
#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdlib>

#include "numerva/numerva.h"

namespace {

using namespace numerva;

[[noreturn]] void askWithoutTheModule(TMsgDlgButtons buttons, int defButton) {
  qputenv("NUMERVA_WIDGETS_FOLDER", "/nonexistent/numerva-widgets");
  std::exit(DefMessageDlg(QStringLiteral("Save histogram"),
                          QStringLiteral("The file exists.\nReplace it"), mtConfirmation, buttons,
                          defButton, 0));
}

TEST(MessageDialogWithoutModule, IsNoConsentAndSaysWhyOnOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    TMsgDlgButtons buttons;
    int defButton;
  };
  const Case cases[] = {
      {mbYesNo, mrYes}, {mbOK, mrOk}, {mbYes | mbNo | mbCancel, mrNo}, {mbOK | mbCancel, mrOk}};
  // Title, text with its line break as a blank, and the module it could not load.
  const char* report =
      "numerva: message dialog \"Save histogram\" \\(\"The file exists. Replace it\"\\) not "
      "shown, answered Cancel: cannot load libnumerva_widgets[^\n]*\n";
  for (const Case& c : cases)
    EXPECT_EXIT(askWithoutTheModule(c.buttons, c.defButton), testing::ExitedWithCode(mrCancel),
                report)
        << c.buttons << " " << c.defButton;
}

}  // namespace
