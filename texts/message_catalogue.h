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

// The numbers of the messages the program shows, by what they say; callers
// name them here instead of writing the number.
namespace msg {
// Titles of the four kinds of message dialog.
inline constexpr int kConfirmationTitle = 1;
inline constexpr int kInformationTitle = 2;
inline constexpr int kErrorTitle = 3;
inline constexpr int kWarningTitle = 4;
// The screen check at start (%s: the screen's dpi or width).
inline constexpr int kScreenDpiWarning = 6;
inline constexpr int kScreenWidthWarning = 7;
// Reading raw data: the head of a row error, its details, and the others.
inline constexpr int kQuantityNameMissing = 9;  // %s: quantity number, name given
inline constexpr int kInvalidQuantityCount = 126;
inline constexpr int kCountBelowTwo = 113;
inline constexpr int kCountAboveTwo = 114;
inline constexpr int kTooManyPairs = 128;  // the maximum follows
inline constexpr int kOnRow = 130;         // the row number follows
inline constexpr int kRowOfDataFile = 131;
inline constexpr int kInvalidNumber = 115;
inline constexpr int kRangeTooLarge = 116;
inline constexpr int kFileMissing = 112;
inline constexpr int kLineTooLong = 160;  // head of a row error; names the longest line
// Questions and notices of the commands.
inline constexpr int kOverwriteQuestion = 21;
inline constexpr int kWriteError = 22;
inline constexpr int kDefaultValuesQuestion = 26;
inline constexpr int kConfigurationMissing = 29;
inline constexpr int kExitQuestion = 33;
inline constexpr int kDirectories = 34;  // %s: program, raw data and histogram folders
inline constexpr int kBreakSweepQuestion = 57;
inline constexpr int kSettingsNotSaved = 117;
// The about window.
inline constexpr int kMailProgramError = 61;
inline constexpr int kVersion = 62;
// The chart of the correlation coefficients over N (page 4).
inline constexpr int kCoefficientChartTitle = 37;
inline constexpr int kCoefficientAxisTitle = 38;
inline constexpr int kCoefficientIntervalAxisTitle = 39;
inline constexpr int kRawDataTitlePrefix = 41;  // the file name and " )" follow
// The chart of the numerical correlation indices over N (page 5).
inline constexpr int kIndexChartTitle = 51;
inline constexpr int kIndexIntervalAxisTitle = 52;
inline constexpr int kIndexAxisTitle = 53;
inline constexpr int kDependentSeries = 54;
inline constexpr int kIndependentSeries = 55;
// A coefficient the library could not compute.
inline constexpr int kLimitOverflow = 56;
// Headings of the histogram tables and charts.
inline constexpr int kProbabilityHeading = 121;
inline constexpr int kFrequencyHeading = 122;
inline constexpr int kDependentVariableAxis = 123;
inline constexpr int kSimpleHistogramPrefix = 125;  // the quantity's name follows
inline constexpr int kTotal = 127;
inline constexpr int kRealValueSuffix = 129;  // after a quantity's name: its raw values
inline constexpr int kProbabilityAxisTitle = 132;
inline constexpr int kQuantity = 133;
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
// Why a file could not be written (%s: the folder; kReasonSystemError: the
// folder and the system's own text).
inline constexpr int kReasonDiskFull = 144;
inline constexpr int kReasonFolderMissing = 145;
inline constexpr int kReasonNoPermission = 146;
inline constexpr int kReasonReadOnlyDisk = 147;
inline constexpr int kReasonNameTooLong = 148;
inline constexpr int kReasonFileTooLarge = 149;
inline constexpr int kReasonSystemError = 150;
inline constexpr int kReasonShortWrite = 151;
inline constexpr int kReasonSettingsBusy = 152;
// %s: the workbook library's own text (its sheet name or cell rules).
inline constexpr int kReasonWorkbookRefused = 154;
// %s: the settings file beside the program, the file the changes go to.
inline constexpr int kSettingsGoElsewhere = 153;
// varnix-batch's refused outputs (%s: the options and the file as given).
inline constexpr int kOutputIsInput = 161;     // %s: option, file
inline constexpr int kOutputNamedTwice = 162;  // %s: option, option, file
// Import of pairs from a table.
inline constexpr int kImportTooLarge = 170;
inline constexpr int kNoUsableRows = 171;
inline constexpr int kNamesTooLong = 172;
// Why a row of a table is not used (SkipReason, in its order).
inline constexpr int kSkipEmptyCell = 173;
inline constexpr int kSkipNotANumber = 174;
inline constexpr int kSkipDateOrTime = 175;
inline constexpr int kSkipFormulaWithoutValue = 176;
// One listed row that is not used (%s: the row number, the reason).
inline constexpr int kSkippedRow = 177;
// After message 128 for a table (%s: its usable rows).
inline constexpr int kUsableRowCount = 178;
// Workbooks (.xlsx, .ods) that cannot be imported (%s: the file first).
inline constexpr int kWorkbookDamaged = 185;
inline constexpr int kWorkbookEncryptedOrOld = 186;  // a compound file: encrypted or .xls
inline constexpr int kWorkbookEncrypted = 187;
inline constexpr int kWorkbookPartTooLarge = 188;   // %s: file, part, megabytes
inline constexpr int kWorkbookSheetTooLarge = 189;  // %s: file, sheet, cells
inline constexpr int kWorkbookNoSheet = 190;
inline constexpr int kWorkbookUnreadable = 191;
inline constexpr int kWorkbookSheetMissing = 192;  // %s: file, sheet number
// The window's import of tables and its raw data files.
inline constexpr int kClipboardHoldsNoText = 200;
inline constexpr int kImportFileTooLarge = 201;   // %s: file, the limit in MB
inline constexpr int kImportSheetMissing = 202;   // %s: sheet, workbook
inline constexpr int kImportColumnMissing = 203;  // %s: column, file
inline constexpr int kRawDataFileSaved = 204;     // %s: file
inline constexpr int kReportSaved = 205;          // %s: file
}  // namespace msg

}  // namespace varnix
