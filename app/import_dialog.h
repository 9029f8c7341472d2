// The import dialog: a table from a file or the clipboard, previewed, with the
// choices that make pairs of it (sheet, delimiter, decimal separator, header,
// the two columns, the quantity names, and what to do with more rows than the
// program holds), each detected and shown, and the rows that will be used and
// skipped counted at once.
#pragma once

#include <QtWidgets/QDialog>

#include <memory>
#include <optional>

#include "app/import_reading.h"
#include "import/import_source.h"
#include "import/pair_import.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QWidget;

namespace varnix {

class CellTableModel;

class ImportDialog : public QDialog {
  Q_OBJECT
 public:
  ImportDialog(OpenedImport opened, QWidget* parent);
  ~ImportDialog() override;

  // Reads the first table, in the detected format or as `remembered` was
  // made; false when that failed (the failure is shown) or was cancelled.
  bool load(const std::optional<ImportSource>& remembered = std::nullopt);

  // After acceptance: the pairs, and how they were made.
  const RawData& pairs() const { return *result_.data; }
  ImportSource source() const;

 protected:
  void accept() override;

 private:
  void buildWidgets();
  QGridLayout* buildChoices(QWidget* parent);
  QWidget* buildLimitBox();
  void fillTexts();
  // Reads the table of the chosen sheet or format; false when that failed.
  bool readTable();
  // After a new table: the column lists, the names, the preview and the count.
  void showTable(int x, int y);
  // The columns proposedColumns gives (and for a sheet the header detected).
  void proposeColumns(bool detectHeader);
  void fillColumnLists(int x, int y);
  // After a new column or header choice.
  void columnsChanged();
  void refreshNames();
  void recount();
  void showCount();
  void updateOk();
  ImportChoices choices() const;
  QString columnTitle(int column) const;
  // Runs `change` with the combos' and boxes' signals blocked.
  template <typename F>
  void quietly(F change);

  OpenedImport opened_;
  std::unique_ptr<CellTable> table_;
  ImportCount count_;
  ImportResult result_;
  bool nameEdited_[2] = {false, false};
  int shownSheet_ = 0;
  DelimitedFormat shownFormat_;

  QLabel *sourceLabel_ = nullptr, *sourceName_ = nullptr, *sheetLabel_ = nullptr,
         *delimiterLabel_ = nullptr, *decimalLabel_ = nullptr, *columnLabel_ = nullptr,
         *nameLabel_ = nullptr, *quantityLabel_[2] = {}, *previewLabel_ = nullptr,
         *countLabel_ = nullptr, *limitLabel_ = nullptr, *seedLabel_ = nullptr;
  QComboBox *sheetCombo_ = nullptr, *delimiterCombo_ = nullptr, *decimalCombo_ = nullptr,
            *columnCombo_[2] = {};
  QCheckBox* headerBox_ = nullptr;
  QLineEdit* nameEdit_[2] = {};
  QTableView* preview_ = nullptr;
  CellTableModel* previewModel_ = nullptr;
  QWidget* limitBox_ = nullptr;
  QRadioButton *headButton_ = nullptr, *sampleButton_ = nullptr;
  QButtonGroup* limitGroup_ = nullptr;
  QSpinBox* seedSpin_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton *okButton_ = nullptr, *cancelButton_ = nullptr;
};

}  // namespace varnix
