// The splash window shown while the program starts, and the about window with
// the version line and the mail buttons.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace varnix {

class IniFile;

// The program's logo and icon, drawn here.
QPixmap varnixLogo(int width, int height);
QIcon varnixIcon();

class TForm3 : public QWidget {
 public:
  explicit TForm3(QWidget* owner);
  // Labels centred on the band from x = 207, 304 wide.
  void centreLabels();
};

class TForm2 : public QWidget {
 public:
  TForm2(IniFile& config, QWidget* mainWindow);

  // The shell's open operation on a "mailto:" address; false when it failed.
  std::function<bool(const QUrl&)> openUrl;

  void fill(bool czech, const QString& versionText);
  void readPosition();
  void writePosition();
  QPushButton* mailButton(int index) const { return buttons_[index]; }
  void mail(int index);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void placeMailButtons();

  IniFile& config_;
  QWidget* mainWindow_;
  QPushButton* buttons_[3];
};

}  // namespace varnix
