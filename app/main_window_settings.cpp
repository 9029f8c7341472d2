// The main window TForm1: settings: the configuration file and the date and time separators.
#include "app/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "app/main_window_helpers.h"
#include "app/secondary_windows.h"
#include "app/spin_edit.h"
#include "numerva/numerva.h"
#include "settings/date_time_settings.h"
#include "settings/settings_keys.h"
#include "texts/message_catalogue.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"

namespace varnix {

using namespace window_detail;

// --- Settings ----------------------------------------------------------------

void TForm1::NaplnINI() {
  using namespace keys;
  // With no stored values the window goes to the origin at 1000 by 600.
  const int left = config_.ReadInteger(kPosition, kForm1Left, 0);
  const int top = config_.ReadInteger(kPosition, kForm1Top, 0);
  const int width = config_.ReadInteger(kPosition, kForm1Width, 1000);
  const int height = config_.ReadInteger(kPosition, kForm1Height, 600);
  // At least 1000 by 600, at most the screen, and on it.
  placeWindow(this, {left, top, width, height}, QSize(1000, 600));
  // N is stored as text and put straight into the spin edit, with "32" when it is absent.
  SpEdMinIntTestH->setText(config_.ReadString(kComponent, kIntervals, QStringLiteral("32")));
  page1D_->CBMarks1D()->setChecked(config_.ReadBool(kComponent, kMarks1D, false));
  page2D_->CBMarks2D()->setChecked(config_.ReadBool(kComponent, kMarks2D, false));
  page1D_->CBAxis1D()->setChecked(config_.ReadBool(kComponent, kAxis1D, true));
  page2D_->CBAxis2D()->setChecked(config_.ReadBool(kComponent, kAxis2D, false));
  // The two language flags are read separately; with no file, English is checked.
  Cestina->setChecked(config_.ReadBool(kSetting, kCzech, false));
  Anglictina->setChecked(config_.ReadBool(kSetting, kEnglish, true));
  NastavCestinu(Cestina->isChecked());
  index1->setChecked(config_.ReadBool(kComponent, kIndexYes, true));
  NonIndex->setChecked(config_.ReadBool(kComponent, kIndexNo, false));
  DateTimeSettings& settings = formatSettings();
  // Each separator is stored as an integer character code and turned back into a QChar.
  settings.dateSeparator = QChar(config_.ReadInteger(kSetting, kDateSeparator, 46));
  settings.timeSeparator = QChar(config_.ReadInteger(kSetting, kTimeSeparator, 58));
  // OpravSeparatory sets the menu check marks and the date and time patterns to match the
  // separators just read.
  OpravSeparatory();
  page2D_->showMap(config_.ReadBool(kSetting, kMap2D, false));
}

// Writes all settings and returns false if any write failed. Because of ok &=, a failure does not
// stop the later writes.
bool TForm1::Ulozit() {
  using namespace keys;
  // The failure flag is cleared first, so the result covers only this save.
  config_.clearWriteFailure();
  bool ok = true;
  ok &= config_.WriteInteger(kPosition, kForm1Left, x());
  ok &= config_.WriteInteger(kPosition, kForm1Top, y());
  ok &= config_.WriteInteger(kPosition, kForm1Width, width());
  ok &= config_.WriteInteger(kPosition, kForm1Height, height());
  // A sweep's passing N is not the user's: store the N it will restore.
  ok &= config_.WriteString(kComponent, kIntervals,
                            sweepSavedN_.isEmpty() ? SpEdMinIntTestH->text() : sweepSavedN_);
  ok &= config_.WriteBool(kComponent, kMarks1D, marks1D());
  ok &= config_.WriteBool(kComponent, kMarks2D, marks2D());
  ok &= config_.WriteBool(kComponent, kAxis1D, axis1D());
  ok &= config_.WriteBool(kComponent, kAxis2D, axis2D());
  ok &= config_.WriteBool(kSetting, kCzech, Cestina->isChecked());
  ok &= config_.WriteBool(kSetting, kEnglish, Anglictina->isChecked());
  ok &= config_.WriteBool(kComponent, kIndexYes, index1->isChecked());
  ok &= config_.WriteBool(kComponent, kIndexNo, NonIndex->isChecked());
  // The separators are saved as the character codes that NaplnINI reads back.
  ok &= config_.WriteInteger(kSetting, kDateSeparator, formatSettings().dateSeparator.unicode());
  ok &= config_.WriteInteger(kSetting, kTimeSeparator, formatSettings().timeSeparator.unicode());
  // The chart choice of page 3 is written once the map has been chosen, so a
  // file of a user who keeps the towers looks as it always did.
  if (page2D_->mapShown() || !config_.ReadString(kSetting, kMap2D, QString()).isEmpty())
    ok &= config_.WriteBool(kSetting, kMap2D, page2D_->mapShown());
  ok &= recent_.write(config_);  // its own section, after the three above
  return ok;
}

// A null window is skipped. Leaving maximized or minimized state first lets the new size and the
// origin position take effect.
void TForm1::DefDoplnek(int w, int h, QWidget* window) {
  if (!window) return;
  window->setWindowState(Qt::WindowNoState);
  window->resize(w, h);
  window->move(0, 0);
}

// Puts every setting back to its default after a yes, then recomputes if the state allows it.
void TForm1::BDefHodnClick() {
  const int answer =
      numerva::DefMessageDlg(TextCis(msg::kConfirmationTitle), TextCis(msg::kDefaultValuesQuestion),
                             numerva::mtConfirmation, numerva::mbYesNo, numerva::mrYes, 0);
  if (answer != numerva::mrYes) return;
  SpEdMinIntTestH->setText(QStringLiteral("32"));
  page1D_->CBMarks1D()->setChecked(false);
  page2D_->CBMarks2D()->setChecked(false);
  page1D_->CBAxis1D()->setChecked(true);
  page2D_->CBAxis2D()->setChecked(true);
  page2D_->CBZavVel()->setChecked(true);
  page2D_->showMap(false);
  DefDoplnek(1000, 600, this);
  // Each extra window gets the default size given in its keys entry.
  DefDoplnek(keys::kForm2.defaultWidth, keys::kForm2.defaultHeight, form2_);
  DefDoplnek(keys::kForm4.defaultWidth, keys::kForm4.defaultHeight, form4_);
  DefDoplnek(keys::kForm5.defaultWidth, keys::kForm5.defaultHeight, form5_);
  formatSettings().dateSeparator = u'.';
  formatSettings().timeSeparator = u':';
  OpravSeparatory();
  // This switches to English through the normal path; if English is already checked, nothing is
  // refilled.
  AnglictinaClick();
  if (session_.rules().computeEnabled) VypocetClick();
}

// The message names two paths: the read-only defaults file and the file the settings are written
// to.
QString TForm1::settingsGoElsewhereText() const {
  return FormatMessage(TextCis(msg::kSettingsGoElsewhere),
                       {QDir::toNativeSeparators(config_.readOnlyDefaults()),
                        QDir::toNativeSeparators(config_.path())});
}

void TForm1::VpisINIsouboru1Click() {
  // The file the settings are actually kept in; before the first change, the
  // read-only file beside the program they come from.
  const QFileInfo used(config_.path());
  // The configured file name is looked up in its folder through caseInsensitivePath.
  QString path = caseInsensitivePath(used.absolutePath(), used.fileName());
  if (!QFileInfo::exists(path)) path = config_.readOnlyDefaults();
  // The file is shown only if one of the two paths exists and form4_ is there; otherwise the
  // "configuration missing" message appears.
  if (!path.isEmpty() && QFileInfo::exists(path) && form4_) {
    form4_->showFile(path,
                     config_.readOnlyDefaults().isEmpty() ? QString() : settingsGoElsewhereText());
    return;
  }
  numerva::DefMessageDlg(TextCis(msg::kInformationTitle), TextCis(msg::kConfigurationMissing),
                         numerva::mtInformation, numerva::mbOK, numerva::mrOk, 0);
}

// --- Date and time separators ------------------------------------------------

void TForm1::OpravSeparatory() {
  // Matches the menu to the stored separators. A separator that no item stands for leaves every
  // item unchecked and keeps the old pattern; for example, '-' checks minus1 and takes
  // datePatternFor('-').
  DateTimeSettings& s = formatSettings();
  tecka1->setChecked(s.dateSeparator == u'.');
  minus1->setChecked(s.dateSeparator == u'-');
  lomitko1->setChecked(s.dateSeparator == u'/');
  tecka2->setChecked(s.timeSeparator == u'.');
  dvojtecka1->setChecked(s.timeSeparator == u':');
  if (tecka1->isChecked()) s.shortDatePattern = datePatternFor(u'.');
  if (minus1->isChecked()) s.shortDatePattern = datePatternFor(u'-');
  if (lomitko1->isChecked()) s.shortDatePattern = datePatternFor(u'/');
  if (tecka2->isChecked()) s.shortTimePattern = timePatternFor(u'.');
  if (dvojtecka1->isChecked()) s.shortTimePattern = timePatternFor(u':');
}

void TForm1::dateSeparatorCommand(QChar separator, bool hideResults) {
  // When hideResults is set, the result views are hidden before the change; the computation then
  // runs again if the state allows it.
  if (hideResults) VymazPage(false);
  tecka1->setChecked(separator == u'.');
  minus1->setChecked(separator == u'-');
  lomitko1->setChecked(separator == u'/');
  formatSettings().dateSeparator = separator;
  // The pattern is built from the new separator, so dates parsed and shown from now on use it.
  formatSettings().shortDatePattern = datePatternFor(separator);
  if (session_.rules().computeEnabled) VypocetClick();
}

void TForm1::timeSeparatorCommand(QChar separator, bool hideResults) {
  if (hideResults) VymazPage(false);
  tecka2->setChecked(separator == u'.');
  dvojtecka1->setChecked(separator == u':');
  formatSettings().timeSeparator = separator;
  formatSettings().shortTimePattern = timePatternFor(separator);
  if (session_.rules().computeEnabled) VypocetClick();
}

// Only the two dot commands hide the results first; the others change the separator with the
// results still showing.
void TForm1::tecka1Click() {
  dateSeparatorCommand(u'.', true);
}
void TForm1::minus1Click() {
  dateSeparatorCommand(u'-', false);
}
void TForm1::lomitko1Click() {
  dateSeparatorCommand(u'/', false);
}
void TForm1::tecka2Click() {
  timeSeparatorCommand(u'.', true);
}
void TForm1::dvojtecka1Click() {
  timeSeparatorCommand(u':', false);
}

}  // namespace varnix
