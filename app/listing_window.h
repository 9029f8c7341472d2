// The configuration listing window: the lines of the configuration file as a
// name and value table. It stays on top and keeps its position in the file.
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTableWidget;

namespace varnix {

class IniFile;

class TForm4 : public QWidget {
 public:
  TForm4(IniFile& config, QWidget* parent = nullptr);

  // Loads the lines of `path` (the text before the first "=" is the name, the
  // rest the value; a section line has an empty value) and shows the window,
  // with `note` above the table when it is not empty.
  void showFile(const QString& path, const QString& note = QString());
  QTableWidget* ValueListEditor1() const { return grid_; }
  // Reads the four position keys (at creation) and writes them (at close).
  void readPosition();
  void writePosition();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  IniFile& config_;
  QTableWidget* grid_;
  QLabel* note_;
};

}  // namespace varnix
