// Sections and keys of the configuration file.
#pragma once

#include <QtCore/QString>

namespace varnix::keys {

// Section names are stored as they are written here. IniFile ignores letter case, but the dashes
// and double spaces belong to each name, so changing them leaves values stored under the old
// spelling unread.
inline const QString kPosition = QStringLiteral("--  Position  --");
inline const QString kComponent = QStringLiteral("--  Component  --");
inline const QString kSetting = QStringLiteral("--  Setting  --");

// Main window.
inline const QString kForm1Left = QStringLiteral("RootModul*Form1.left");
inline const QString kForm1Top = QStringLiteral("RootModul*Form1.top");
inline const QString kForm1Width = QStringLiteral("RootModul*Form1.width");
inline const QString kForm1Height = QStringLiteral("RootModul*Form1.height");
// Each main window key is the prefix RootModul*Form1. followed by a control's name. For example,
// SpEdMinIntTestH is the key the tests write in the Component section.
inline const QString kIntervals = QStringLiteral("RootModul*Form1.SpEdMinIntTestH");
inline const QString kMarks1D = QStringLiteral("RootModul*Form1.CBMarks1D");
inline const QString kMarks2D = QStringLiteral("RootModul*Form1.CBMarks2D");
inline const QString kAxis1D = QStringLiteral("RootModul*Form1.CBAxis1D");
inline const QString kAxis2D = QStringLiteral("RootModul*Form1.CBAxis2D");
// The index and the language are each kept as a pair of keys, one for each choice.
inline const QString kIndexYes = QStringLiteral("RootModul*Form1.Index Ano");
inline const QString kIndexNo = QStringLiteral("RootModul*Form1.Index Ne");
inline const QString kCzech = QStringLiteral("RootModul*Form1. jazyk cesky");
inline const QString kEnglish = QStringLiteral("RootModul*Form1. jazyk anglicky");
// These two keys carry no prefix.
inline const QString kDateSeparator = QStringLiteral("DateSeparator");
inline const QString kTimeSeparator = QStringLiteral("TimeSeparator");
// Page 3 shows the joint map (true) or the 3-D towers (false, the default).
inline const QString kMap2D = QStringLiteral("RootModul*Form1.Mapa2D");

// The raw data files opened last: "File1" (the newest) to "File10".
inline const QString kRecentFiles = QStringLiteral("--  Recent files  --");
// fileKey appends the number, so the prefix with 3 gives File3.
inline const QString kRecentFilePrefix = QStringLiteral("File");

// Secondary windows: the prefix of their four position keys and their default size.
struct WindowKeys {
  // These are the four key names of one secondary window, read and written by readWindowPosition
  // and writeWindowPosition.
  QString left, top, width, height;
  int defaultWidth, defaultHeight;
};
// Width and Height are capitalised, unlike left and top. Lookups ignore letter case, so all four
// keys still match the file.
inline const WindowKeys kForm2{QStringLiteral("Program-Form2.left"),
                               QStringLiteral("Program-Form2.top"),
                               QStringLiteral("Program-Form2.Width"),
                               QStringLiteral("Program-Form2.Height"),
                               340,
                               537};
inline const WindowKeys kForm4{QStringLiteral("TabVypisIni-Form4.left"),
                               QStringLiteral("TabVypisIni-Form4.top"),
                               QStringLiteral("TabVypisIni-Form4.Width"),
                               QStringLiteral("TabVypisIni-Form4.Height"),
                               500,
                               355};
inline const WindowKeys kForm5{QStringLiteral("VypocetKorelace-Form5.left"),
                               QStringLiteral("VypocetKorelace-Form5.top"),
                               QStringLiteral("VypocetKorelace-Form5.Width"),
                               QStringLiteral("VypocetKorelace-Form5.Height"),
                               515,
                               125};

}  // namespace varnix::keys
