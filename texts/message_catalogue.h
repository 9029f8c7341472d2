// The program's numbered message catalogue and the current interface language.
#pragma once

#include <QtCore/QString>

namespace varnix {

// The interface language: Czech when true, English otherwise (the start value).
// The main window's language menu shows and changes it; every text lookup reads
// it at the moment of the call.
bool Cestina();
void NastavCestinu(bool value);

// Message i in the current language; "TextCis[i] no exist !" (in Czech
// "TextCis[i] neexistuje !") for a number without an entry.
QString TextCis(int i);

// Numbers of the messages that the program composes with data.
namespace msg {
inline constexpr int kConfirmationTitle = 1;
inline constexpr int kInformationTitle = 2;
inline constexpr int kErrorTitle = 3;
inline constexpr int kWarningTitle = 4;
inline constexpr int kInvalidNumber = 115;
inline constexpr int kRangeTooLarge = 116;
inline constexpr int kSettingsNotSaved = 117;
inline constexpr int kFileMissing = 112;
inline constexpr int kWriteError = 22;
// Reasons, appended after a message (CoreFailure::reasonMessage).
inline constexpr int kReasonDirectory = 135;
inline constexpr int kReasonUnreadable = 136;
inline constexpr int kReasonLoneCr = 137;
inline constexpr int kReasonNotRegularFile = 138;
inline constexpr int kReasonStandardOutput = 139;
inline constexpr int kWorkbookKept = 140;
inline constexpr int kOpenFolder = 141;
inline constexpr int kWorkbookSaved = 142;
inline constexpr int kRecentFileMissing = 143;
}  // namespace msg

}  // namespace varnix
