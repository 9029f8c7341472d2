// Numerva: message dialog, version and system texts, number formatting and
// conversion, descriptive statistics of discrete histograms.
//
// Every string result is a new QString owned by the caller; string parameters
// are only read during the call. The library keeps one state of its own, the
// language of the dialog buttons (DodejDoMessage), and its own copy of the
// user's regional settings, taken when the library is loaded.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <span>

#if defined(NUMERVA_LIBRARY)
#define NUMERVA_EXPORT Q_DECL_EXPORT
#else
#define NUMERVA_EXPORT Q_DECL_IMPORT
#endif

class QLabel;

namespace numerva {

// Dialog type: selects the icon of the message dialog.
enum TMsgDlgType : int {
  mtWarning = 0,
  mtError = 1,
  mtInformation = 2,
  mtConfirmation = 3,
  mtCustom = 4,
};

// Set of dialog buttons, one bit per button.
using TMsgDlgButtons = quint16;
inline constexpr TMsgDlgButtons mbYes = 1u << 0;
inline constexpr TMsgDlgButtons mbNo = 1u << 1;
inline constexpr TMsgDlgButtons mbOK = 1u << 2;
inline constexpr TMsgDlgButtons mbCancel = 1u << 3;
inline constexpr TMsgDlgButtons mbAbort = 1u << 4;
inline constexpr TMsgDlgButtons mbRetry = 1u << 5;
inline constexpr TMsgDlgButtons mbIgnore = 1u << 6;
inline constexpr TMsgDlgButtons mbAll = 1u << 7;
inline constexpr TMsgDlgButtons mbNoToAll = 1u << 8;
inline constexpr TMsgDlgButtons mbYesToAll = 1u << 9;
inline constexpr TMsgDlgButtons mbHelp = 1u << 10;
inline constexpr TMsgDlgButtons mbClose = 1u << 11;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;

// Modal results: the value of a button and of the dialog it closed.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 8;
inline constexpr int mrNoToAll = 9;
inline constexpr int mrYesToAll = 10;
inline constexpr int mrClose = 11;

// --- Frame, message dialog and system information -------------------------

// Czech (true) or English (false) captions on the dialog buttons.
NUMERVA_EXPORT void DodejDoMessage(bool Bol);
// Modal message dialog; returns the modal result of the button that closed it.
// DefButton is a modal result (6 Yes, 1 OK), not a button index. A dialog that
// cannot be shown (the widgets module does not load) is never consent: it
// returns mrCancel, whatever the buttons and the default, and writes one line
// with its title, its text and the reason to the standard error stream.
NUMERVA_EXPORT int DefMessageDlg(const QString& Title, const QString& Msg, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons, int DefButton, int HelpCtx);
// Product version stamped into the named file as "%d.%02d.%02d.%02d"; empty when
// the file does not exist or carries no version.
NUMERVA_EXPORT QString Verze(const QString& Filename);
// Name of the Windows version the library runs on; "????" elsewhere.
NUMERVA_EXPORT QString OperSystem();
// A duration in milliseconds as a time of day, or hours:minutes:seconds from 24 hours.
NUMERVA_EXPORT QString DobaTime(qint64 i);

// --- Number formatting and conversion -------------------------------------

NUMERVA_EXPORT QString StrBottomGraf(double X);
// Sets the label's left edge and width and centres its text within them.
NUMERVA_EXPORT void Centr(QLabel* Lab, int L, int W);
NUMERVA_EXPORT bool prevod_doub(const QString& ret, double& prev, const QString& txt);
NUMERVA_EXPORT bool prevod_long(const QString& ret, int& prev, const QString& txt);
NUMERVA_EXPORT bool prevod_extended(const QString& ret, long double& prev, const QString& txt);
NUMERVA_EXPORT QString TiskPrv(long double X);
NUMERVA_EXPORT QString StrNaCarku(double X);
NUMERVA_EXPORT QString StrNaCarku1(double X);
NUMERVA_EXPORT QString StrNaCarku2(double X);
NUMERVA_EXPORT QString StrNaCarku3(double X);
NUMERVA_EXPORT QString StrNaCarku4(double X);
NUMERVA_EXPORT QString StrNaCarku5(double X);
NUMERVA_EXPORT QString StrNaCarku6(double X);
NUMERVA_EXPORT QString StrNaInt(qint64 X);
NUMERVA_EXPORT QString StrNaInt1(qint64 X);
NUMERVA_EXPORT QString StrNaInt2(int i);
NUMERVA_EXPORT QString StrNa10(const QString& s);
NUMERVA_EXPORT QString StrNa5(double s);

// --- Descriptive statistics of a one-dimensional histogram ----------------
// Pole[k] (k = 0 .. n-1) is the probability of class k, whose value is
// min + k * (max - min) / (n - 1).

NUMERVA_EXPORT QString VypMedian(bool TypHist, std::span<const double> PoleA2, double min,
                                 double max, int n);
NUMERVA_EXPORT QString VypMode(std::span<const double> Pole, double min, double max, int n);
NUMERVA_EXPORT double PrumerX(std::span<const double> Pole, double min, double max, int n);
NUMERVA_EXPORT double StrHodX(std::span<const double> Pole, double min, double max, double PrumerX,
                              int n);
NUMERVA_EXPORT double RozptylX(std::span<const double> Pole, double min, double max, double PrumerX,
                               int n);
NUMERVA_EXPORT double Skewness(std::span<const double> Pole, double min, double max, double PrumerX,
                               double SumaCetn, int n);
NUMERVA_EXPORT double Kurtosis(std::span<const double> Pole, double min, double max, double PrumerX,
                               double SumaCetn, int n);
NUMERVA_EXPORT double KoefVariX(double PrumerX, double SigmaX);
NUMERVA_EXPORT QString KoefVariY(double MiY, double SigmaY);
NUMERVA_EXPORT double PrumerY(std::span<const double> Pole, int n);
NUMERVA_EXPORT double RozptylY(std::span<const double> Pole, double MiY, int n);
NUMERVA_EXPORT double PrumerXY(std::span<const double> Pole, double min, double max, double MiX,
                               double MiY, int n);
NUMERVA_EXPORT QString KoefKorel(double SigmaX, double SigmaY, double SigmaXY);
NUMERVA_EXPORT QString KoefRegreseX(double SigmaX, double SigmaX2, double SigmaXY);
NUMERVA_EXPORT QString KoefRegreseY(double SigmaY, double SigmaY2, double SigmaXY);
NUMERVA_EXPORT double VypocetCharTesnosti(int n, std::span<const double> Pole,
                                          std::span<const double> polePD, double PrumerMY,
                                          double SigmaMY2, double SigmaVY2);
NUMERVA_EXPORT QString TCetnost(int Mist, double SumaCetn);

}  // namespace numerva
