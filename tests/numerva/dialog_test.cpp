// The message dialog, the conversions that use it, and label centring.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QFontInfo>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include "numerva/numerva.h"
#include "support/modal_answer.h"

namespace {

using namespace numerva;
using testsupport::answerNextModal;
using testsupport::buttonWithCaption;

// What the answering handler saw of the dialog; handCursor starts true and is ANDed over the
// buttons, so it stays true only if each button shows the pointing hand.
struct DialogSeen {
  QString title;
  QString text;
  QStringList captions;
  QString defaultCaption;
  QString focusCaption;
  QString font;
  int pointSize = 0;
  bool handCursor = true;
};

// Shows the dialog, records what it looked like and presses `press`.
int showAndPress(const QString& press, DialogSeen& seen, TMsgDlgButtons buttons, int defButton,
                 bool czech) {
  // Picks the caption language for this dialog; the tests below see &Ano, &Ne and &Storno when it
  // is true.
  DodejDoMessage(czech);
  // The handler is set up before DefMessageDlg because that call does not return until a button is
  // pressed.
  answerNextModal([&](QWidget* dialog) {
    seen.title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) seen.text = box->text();
    seen.font = dialog->font().family();
    seen.pointSize = dialog->font().pointSize();
    // Records each push button's caption, and which one is the default and which has the focus.
    for (auto* button : dialog->findChildren<QPushButton*>()) {
      seen.captions << button->text();
      if (button->isDefault()) seen.defaultCaption = button->text();
      if (dialog->focusWidget() == button) seen.focusCaption = button->text();
      seen.handCursor = seen.handCursor && button->cursor().shape() == Qt::PointingHandCursor;
    }
    // When no button carries the caption, nothing is clicked.
    if (auto* button = buttonWithCaption(dialog, press)) button->click();
  });
  const int result = DefMessageDlg("T i t l e", "Body", mtConfirmation, buttons, defButton, 0);
  // Resets to English captions so the next test does not inherit Czech.
  DodejDoMessage(false);
  return result;
}

TEST(MessageDialog, CzechCaptionsAndDefaultButton) {
  DialogSeen seen;
  EXPECT_EQ(showAndPress("&Ano", seen, mbYesNo, mrYes, true), mrYes);
  EXPECT_EQ(seen.title, "T i t l e");
  EXPECT_EQ(seen.text, "Body");
  EXPECT_TRUE(seen.captions.contains("&Ano"));
  EXPECT_TRUE(seen.captions.contains("&Ne"));
  EXPECT_EQ(seen.defaultCaption, "&Ano");
  EXPECT_EQ(seen.focusCaption, "&Ano");
  // The dialog uses Arial at 8 points.
  EXPECT_EQ(seen.font, "Arial");
  EXPECT_EQ(seen.pointSize, 8);
  EXPECT_TRUE(seen.handCursor);

  DialogSeen second;
  // Pressing &Ne returns mrNo even though mrYes is the default, so the result follows the button
  // pressed.
  EXPECT_EQ(showAndPress("&Ne", second, mbYesNo, mrYes, true), mrNo);
}

TEST(MessageDialog, EnglishCaptions) {
  DialogSeen seen;
  EXPECT_EQ(showAndPress("&No", seen, mbYesNo, mrNo, false), mrNo);
  EXPECT_TRUE(seen.captions.contains("&Yes"));
  EXPECT_TRUE(seen.captions.contains("&No"));
  EXPECT_EQ(seen.defaultCaption, "&No");
}

TEST(MessageDialog, CzechLeavesOtherCaptions) {
  DialogSeen seen;
  EXPECT_EQ(showAndPress("OK", seen, mbOK | mbCancel, mrOk, true), mrOk);
  EXPECT_TRUE(seen.captions.contains("OK"));
  EXPECT_TRUE(seen.captions.contains("&Storno"));
}

// mrOk names no button of mbYesNo, so no button becomes the default, and pressing &Yes still gives
// mrYes.
TEST(MessageDialog, UnknownDefaultLeavesNoDefaultButton) {
  DialogSeen seen;
  EXPECT_EQ(showAndPress("&Yes", seen, mbYesNo, mrOk, false), mrYes);
  EXPECT_EQ(seen.defaultCaption, "");
}

// A token as long as the longest the reader may quote: no blank to wrap at.
QString longToken() {
  // Built from a 20-character chunk repeated until the text has at least 4094 characters (205
  // chunks, 4100 characters), then cut to 4094.
  QString token;
  while (token.size() < 4094) token += QStringLiteral("Abcdefghij0123456789");
  return token.left(4094);
}

// Messages far wider or taller than any screen: the dialog wraps them, lets
// them scroll when they are too tall, and stays on the screen with its
// buttons, whatever the language of the buttons.
TEST(MessageDialog, LongTextsStayOnTheScreen) {
  const QString token = longToken();
  const QString words = QStringLiteral("a long message of many short words ").repeated(120);
  const struct {
    const char* name;
    QString title;
    QString text;
  } cases[] = {
      {"token", "Error", "The file cannot be read:\n" + token},
      {"words", "Error", words},
      {"token after a tab", "Error", "File:\t" + token + "\nLine:\t12"},
      {"tabs after a token", "Error", token + "\tend\nLine:\t12"},
      {"long title", token, "Body"},
      {"many lines", "Error", QStringLiteral("line\n").repeated(400)},
      {"a long token on many lines", "Error", (token + u'\n').repeated(20)},
  };
  // Each case runs in both caption languages, since the Czech captions differ in width.
  for (const auto& c : cases)
    for (const bool czech : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (czech ? " (Czech)" : " (English)"));
      DodejDoMessage(czech);
      bool seen = false;
      answerNextModal(
          [&](QWidget* dialog) {
            // Pending events are handled first so that the geometry measured below is the one
            // shown.
            QApplication::processEvents();
            const QRect area = dialog->screen()->availableGeometry();
            const QRect frame = dialog->frameGeometry();
            // The frame may take at most two thirds of the available width, plus one pixel for the
            // rounding of the integer division.
            EXPECT_LE(frame.width(), area.width() * 2 / 3 + 1) << frame.width();
            EXPECT_TRUE(area.contains(frame))
                << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
            const auto buttons = dialog->findChildren<QPushButton*>();
            EXPECT_FALSE(buttons.isEmpty());
            // Each button, mapped to global coordinates, must lie on the screen as well as the
            // frame.
            for (const QPushButton* button : buttons)
              EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
            // All of the text is shown: nothing cut off at the right or the bottom.
            if (auto* text = dialog->findChild<QWidget*>("numerva_msgbox_text")) {
              // The text widget, found by its object name, must be at least as large as it asks to
              // be; if no such widget exists, these checks are skipped.
              EXPECT_GE(text->width(), text->sizeHint().width());
              EXPECT_GE(text->height(), text->sizeHint().height());
            }
            testsupport::press(dialog, "OK");
          },
          &seen);
      EXPECT_EQ(DefMessageDlg(c.title, c.text, mtError, mbOK, mrOk, 0), mrOk);
      // Makes sure the handler ran, so the checks above were not skipped by a dialog that never
      // appeared.
      EXPECT_TRUE(seen);
    }
  DodejDoMessage(false);
}

// Set VARNIX_SCREENSHOT_DIR to look at an ordinary message and a long one in
// both languages.
TEST(MessageDialog, Screenshots) {
  const QString folder = qEnvironmentVariable("VARNIX_SCREENSHOT_DIR");
  // PNG files are written only when the variable names a folder; otherwise the test is skipped.
  if (folder.isEmpty()) GTEST_SKIP() << "VARNIX_SCREENSHOT_DIR not set";
  const struct {
    const char* name;
    QString text;
  } messages[] = {
      {"message_ordinary",
       "The settings cannot be saved to the file /home/user/Varnix.INI\n\n"
       "Mean:\t1.5\nStandard deviation:\t0.25\n\tIndented line"},
      {"message_long_token", "The file cannot be read:\n" + longToken()},
      {"message_long_list", "Words:\t" + QStringLiteral("many short words ").repeated(40) +
                                "\nFile:\t" + longToken().left(600) + "\nLine:\t12"},
      {"message_many_lines", QStringLiteral("one of many lines\n").repeated(100) + "the last"},
  };
  for (const auto& m : messages)
    for (const bool czech : {false, true}) {
      DodejDoMessage(czech);
      answerNextModal([&](QWidget* dialog) {
        QApplication::processEvents();
        // Each file name takes the message name and the suffix _cs or _en.
        dialog->grab().save(folder + '/' + m.name + (czech ? "_cs.png" : "_en.png"));
        if (auto* no = buttonWithCaption(dialog, czech ? "&Ne" : "&No")) no->click();
      });
      // The result is not checked; the handler closes the dialog with No.
      DefMessageDlg("Confirmation", m.text, mtConfirmation, mbYesNo, mrYes, 0);
    }
  DodejDoMessage(false);
}

// A text, whether prevod_doub should accept it, and the value it should then give.
struct ConversionCase {
  const char* text;
  bool ok;
  double value;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class DoubleConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(DoubleConversion, AcceptsOnlyWholeNumbers) {
  const ConversionCase& c = GetParam();
  bool dialogSeen = false;
  QString dialogTitle, dialogText;
  answerNextModal(
      [&](QWidget* dialog) {
        dialogTitle = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) dialogText = box->text();
        testsupport::press(dialog, "OK");
      },
      &dialogSeen, c.ok ? 200 : 5000);
  double value = -1;
  // A rejected text returns false and shows an error dialog titled E r r o r with the given
  // message.
  EXPECT_EQ(prevod_doub(c.text, value, "Not a number"), c.ok);
  QCoreApplication::processEvents();
  if (c.ok) {
    EXPECT_DOUBLE_EQ(value, c.value);
  } else {
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(dialogTitle, "E r r o r");
    EXPECT_EQ(dialogText, "Not a number");
  }
  long double extended = -1;
  if (c.ok) {
    EXPECT_TRUE(prevod_extended(c.text, extended, "x"));
    // The tolerance is relative to the expected value, and the long double is narrowed to double
    // first, so for -1e-999 the check needs a result of exactly zero.
    EXPECT_NEAR(static_cast<double>(extended), c.value, std::abs(c.value) * 1e-15);
  }
}

// Leading blanks, a leading plus sign, a bare point on either side of the digits and an underflow
// to zero are accepted; a decimal comma, trailing blanks, an empty text, a dangling exponent and
// an overflow such as 1e999 are rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleConversion,
    ::testing::Values(ConversionCase{"1.5", true, 1.5}, ConversionCase{"  -2.5e3", true, -2500},
                      ConversionCase{"+.5", true, 0.5}, ConversionCase{"7.", true, 7},
                      ConversionCase{"1,5", false, 0}, ConversionCase{"1.5 ", false, 0},
                      ConversionCase{"abc", false, 0}, ConversionCase{"", false, 0},
                      ConversionCase{"1e", false, 0}, ConversionCase{"1e999", false, 0},
                      ConversionCase{"-1e-999", true, 0}));

// prevod_long takes $ and 0x prefixes for hexadecimal, so $1F is 31; 2147483648, one above the int
// maximum, is rejected with a dialog.
TEST(IntegerConversion, DecimalAndHexadecimal) {
  int value = 0;
  EXPECT_TRUE(prevod_long(" -42", value, "x"));
  EXPECT_EQ(value, -42);
  EXPECT_TRUE(prevod_long("$1F", value, "x"));
  EXPECT_EQ(value, 31);
  EXPECT_TRUE(prevod_long("0x10", value, "x"));
  EXPECT_EQ(value, 16);
  bool seen = false;
  answerNextModal([](QWidget* dialog) { testsupport::press(dialog, "OK"); }, &seen);
  EXPECT_FALSE(prevod_long("2147483648", value, "too large"));
  EXPECT_TRUE(seen);
}

TEST(LabelCentring, SetsLeftEdgeWidthAndCentring) {
  QLabel label("Caption");
  label.setGeometry(3, 40, 50, 20);
  // Centr moves the label's left edge to 100 and sets its width to 300, keeping top 40 and height
  // 20, and centres its text.
  Centr(&label, 100, 300);
  EXPECT_EQ(label.geometry(), QRect(100, 40, 300, 20));
  EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
}

}  // namespace
