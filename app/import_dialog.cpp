/*
 * Runs the import dialog for an already opened file or the clipboard. It reads a table with the
 * chosen sheet or text format, proposes two columns and their names, previews the pairs, counts
 * usable and skipped rows and, on OK, imports the pairs. Each choice moves through a chain:
 * readTable replaces table_, proposeColumns or showTable refill the column lists, and
 * columnsChanged refreshes names, preview and count. showCount decides whether a row limit is
 * needed and sets OK. quietly blocks signals while code sets controls, so those changes do not
 * restart the chain.
 */
#include "app/import_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <climits>

#include "app/main_window_helpers.h"
#include "numerva/numerva.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/cell_table_model.h"

namespace varnix {

using namespace window_detail;

namespace {

// Composes the catalogue text for the key in the language that Cestina() gives.
QString text(const char* key) {
  return composedText(key, Cestina());
}

// Sets the caption and the hint ("import.<key>" and "import.<key>Hint").
void describe(QWidget* widget, const char* key) {
  // For the key "sheet", this reads "import.sheet" as the caption and "import.sheetHint" as the
  // hint. A widget that is neither a label nor a button gets only the hint.
  const std::string k = std::string("import.") + key;
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text(k.c_str()));
  if (auto* box = qobject_cast<QAbstractButton*>(widget)) box->setText(text(k.c_str()));
  setHint(widget, text((k + "Hint").c_str()));
}

// The count text lists at most this many row numbers for each skip reason.
constexpr int kListedPerReason = 5;

}  // namespace

// Blocks the signals of these six controls only, so name edits and radio buttons still signal.
// Calls must not nest, because an inner call would unblock the controls before the outer change
// ends.
template <typename F>
void ImportDialog::quietly(F change) {
  QObject* const widgets[] = {sheetCombo_, delimiterCombo_, decimalCombo_,
                              headerBox_,  columnCombo_[0], columnCombo_[1]};
  for (QObject* w : widgets) w->blockSignals(true);
  change();
  for (QObject* w : widgets) w->blockSignals(false);
}

// Only the widgets and texts are made here. table_ stays empty until load reads a table.
ImportDialog::ImportDialog(OpenedImport opened, QWidget* parent)
    : QDialog(parent), opened_(std::move(opened)) {
  setObjectName(QStringLiteral("ImportDialog"));
  buildWidgets();
  fillTexts();
}

ImportDialog::~ImportDialog() {
  // The preview reads the table: it forgets it first.
  previewModel_->show(nullptr, false, 0, 0);
}

void ImportDialog::buildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buildChoices(this));

  previewLabel_ = new QLabel(this);
  previewLabel_->setObjectName(QStringLiteral("previewLabel"));
  layout->addWidget(previewLabel_);
  preview_ = new QTableView(this);
  preview_->setObjectName(QStringLiteral("previewTable"));
  previewModel_ = new CellTableModel(this);
  preview_->setModel(previewModel_);
  preview_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setMinimumHeight(200);
  // The stretch factor gives the preview all the extra height when the dialog grows.
  layout->addWidget(preview_, 1);

  countLabel_ = new QLabel(this);
  countLabel_->setObjectName(QStringLiteral("countLabel"));
  countLabel_->setWordWrap(true);
  countLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(countLabel_);
  layout->addWidget(buildLimitBox());

  // Buttons of our own, not the standard ones: Qt's translation would give
  // those its own captions at a language change.
  buttons_ = new QDialogButtonBox(this);
  buttons_->setObjectName(QStringLiteral("buttonBox"));
  okButton_ = buttons_->addButton(QString(), QDialogButtonBox::AcceptRole);
  okButton_->setObjectName(QStringLiteral("importButton"));
  okButton_->setDefault(true);
  cancelButton_ = buttons_->addButton(QString(), QDialogButtonBox::RejectRole);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  // accepted goes to the overriding accept, which imports first and keeps the dialog open if the
  // import fails.
  connect(buttons_, &QDialogButtonBox::accepted, this, &ImportDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &ImportDialog::reject);
  layout->addWidget(buttons_);
  resize(780, 620);
}

QGridLayout* ImportDialog::buildChoices(QWidget* parent) {
  auto* grid = new QGridLayout;
  auto label = [&](const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto combo = [&](const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // AdjustToContents lets a combo grow to its longest item, such as a long sheet name.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
  };
  sourceLabel_ = label("sourceLabel");
  sourceName_ = label("sourceName");
  sourceName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(sourceLabel_, 0, 0);
  grid->addWidget(sourceName_, 0, 1, 1, 4);

  // Workbooks choose a sheet, texts a delimiter and a decimal separator.
  sheetLabel_ = label("sheetLabel");
  sheetCombo_ = combo("sheetCombo");
  delimiterLabel_ = label("delimiterLabel");
  delimiterCombo_ = combo("delimiterCombo");
  decimalLabel_ = label("decimalLabel");
  decimalCombo_ = combo("decimalCombo");
  auto* format = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(sheetLabel_), static_cast<QWidget*>(sheetCombo_),
                     static_cast<QWidget*>(delimiterLabel_), static_cast<QWidget*>(delimiterCombo_),
                     static_cast<QWidget*>(decimalLabel_), static_cast<QWidget*>(decimalCombo_)})
    format->addWidget(w);
  headerBox_ = new QCheckBox(parent);
  headerBox_->setObjectName(QStringLiteral("headerBox"));
  format->addSpacing(12);
  format->addWidget(headerBox_);
  format->addStretch(1);
  grid->addLayout(format, 1, 0, 1, 5);

  columnLabel_ = label("columnLabel");
  nameLabel_ = label("nameLabel");
  grid->addWidget(columnLabel_, 2, 1);
  grid->addWidget(nameLabel_, 2, 2);
  for (int q = 0; q < 2; ++q) {
    quantityLabel_[q] = label(q == 0 ? "quantity1Label" : "quantity2Label");
    columnCombo_[q] = combo(q == 0 ? "xColumnCombo" : "yColumnCombo");
    columnCombo_[q]->setMinimumWidth(160);
    nameEdit_[q] = new QLineEdit(parent);
    nameEdit_[q]->setObjectName(q == 0 ? QStringLiteral("name1Edit") : QStringLiteral("name2Edit"));
    nameEdit_[q]->setMinimumWidth(200);
    grid->addWidget(quantityLabel_[q], 3 + q, 0);
    grid->addWidget(columnCombo_[q], 3 + q, 1);
    grid->addWidget(nameEdit_[q], 3 + q, 2);
    // Both column combos lead to the same refresh. fillColumnLists blocks them while it rebuilds
    // their items.
    connect(columnCombo_[q], &QComboBox::currentIndexChanged, this, [this] { columnsChanged(); });
    // Only typing (textEdited, not textChanged) marks a name as edited. refreshNames' own setText
    // leaves the flag false, so a later column change still renames the quantity.
    connect(nameEdit_[q], &QLineEdit::textEdited, this, [this, q] { nameEdited_[q] = true; });
  }
  grid->setColumnStretch(4, 1);

  // Shared by the three format controls. newSheet is true only for the sheet combo, and then the
  // header is detected again.
  auto reread = [this](bool newSheet) {
    if (!readTable()) {
      // The table shown stays, and with it the choice it was read with.
      quietly([this] {
        sheetCombo_->setCurrentIndex(shownSheet_);
        delimiterCombo_->setCurrentIndex(int(shownFormat_.delimiter));
        decimalCombo_->setCurrentIndex(int(shownFormat_.decimal));
      });
      return;
    }
    // The old columns stay when the new table still has them. With x = 3 and a new delimiter that
    // gives only two columns, the columns are proposed again.
    const int x = columnCombo_[0]->currentIndex(), y = columnCombo_[1]->currentIndex();
    const int columns = table_->columnCount();
    if (newSheet || x < 0 || y < 0 || x >= columns || y >= columns) {
      // Another sheet, or columns the new table lacks: proposed as at the start.
      nameEdited_[0] = nameEdited_[1] = false;
      proposeColumns(newSheet);
    } else {
      showTable(x, y);
    }
  };
  connect(sheetCombo_, &QComboBox::currentIndexChanged, this, [reread] { reread(true); });
  connect(delimiterCombo_, &QComboBox::currentIndexChanged, this, [reread] { reread(false); });
  connect(decimalCombo_, &QComboBox::currentIndexChanged, this, [reread] { reread(false); });
  // A header toggle does not read the table again. It retitles the column lists, keeps the chosen
  // indices and refreshes names, preview and count.
  connect(headerBox_, &QCheckBox::toggled, this, [this] {
    const int x = columnCombo_[0]->currentIndex(), y = columnCombo_[1]->currentIndex();
    fillColumnLists(x, y);
    columnsChanged();
  });
  return grid;
}

QWidget* ImportDialog::buildLimitBox() {
  // The box stays hidden until showCount finds more usable rows than kMaxPrvku.
  limitBox_ = new QWidget(this);
  limitBox_->setObjectName(QStringLiteral("limitBox"));
  auto* layout = new QVBoxLayout(limitBox_);
  layout->setContentsMargins(0, 0, 0, 0);
  limitLabel_ = new QLabel(limitBox_);
  limitLabel_->setObjectName(QStringLiteral("limitLabel"));
  limitLabel_->setWordWrap(true);
  layout->addWidget(limitLabel_);
  auto* row = new QHBoxLayout;
  headButton_ = new QRadioButton(limitBox_);
  headButton_->setObjectName(QStringLiteral("headButton"));
  sampleButton_ = new QRadioButton(limitBox_);
  sampleButton_->setObjectName(QStringLiteral("sampleButton"));
  // The group is exclusive, so at most one of head and sample is checked. Neither is checked at
  // the start, and OK then waits for a choice.
  limitGroup_ = new QButtonGroup(limitBox_);
  limitGroup_->addButton(headButton_);
  limitGroup_->addButton(sampleButton_);
  seedLabel_ = new QLabel(limitBox_);
  seedLabel_->setObjectName(QStringLiteral("seedLabel"));
  seedSpin_ = new QSpinBox(limitBox_);
  seedSpin_->setObjectName(QStringLiteral("seedSpin"));
  // The range 0 to INT_MAX keeps any int seed. A remembered seed above that is clamped in load.
  seedSpin_->setRange(0, INT_MAX);
  seedSpin_->setValue(1);
  row->addWidget(headButton_);
  row->addSpacing(16);
  row->addWidget(sampleButton_);
  row->addWidget(seedLabel_);
  row->addWidget(seedSpin_);
  row->addStretch(1);
  layout->addLayout(row);
  // Every check or uncheck in the group runs updateOk again.
  connect(limitGroup_, &QButtonGroup::buttonToggled, this, [this] { updateOk(); });
  limitBox_->hide();
  return limitBox_;
}

void ImportDialog::fillTexts() {
  setWindowTitle(text("import.title"));
  describe(sourceLabel_, "source");
  // An empty path means the data came from the clipboard, which the caption then names.
  sourceName_->setText(opened_.path().isEmpty() ? text("import.clipboard") : opened_.path());
  describe(sheetLabel_, "sheet");
  setHint(sheetCombo_, hintOf(sheetLabel_));
  describe(delimiterLabel_, "delimiter");
  setHint(delimiterCombo_, hintOf(delimiterLabel_));
  describe(decimalLabel_, "decimal");
  setHint(decimalCombo_, hintOf(decimalLabel_));
  describe(headerBox_, "header");
  describe(columnLabel_, "column");
  describe(nameLabel_, "name");
  for (int q = 0; q < 2; ++q) {
    describe(quantityLabel_[q], q == 0 ? "quantity1" : "quantity2");
    setHint(columnCombo_[q], hintOf(columnLabel_));
    setHint(nameEdit_[q], hintOf(nameLabel_));
  }
  describe(previewLabel_, "preview");
  setHint(preview_, hintOf(previewLabel_));
  setHint(countLabel_, text("import.countHint"));
  describe(seedLabel_, "seed");
  setHint(seedSpin_, hintOf(seedLabel_));
  setHint(headButton_, text("import.headHint"));
  setHint(sampleButton_, text("import.sampleHint"));
  // The order of the items must match the values of Delimiter and DecimalMark, because the combo
  // indices convert to and from them directly.
  quietly([this] {
    delimiterCombo_->clear();
    for (const char* key : {"import.delimiter.comma", "import.delimiter.semicolon",
                            "import.delimiter.tab", "import.delimiter.space"})
      delimiterCombo_->addItem(text(key));
    decimalCombo_->clear();
    for (const char* key : {"import.decimal.point", "import.decimal.comma"})
      decimalCombo_->addItem(text(key));
  });
  okButton_->setText(text("import.ok"));
  cancelButton_->setText(text("import.cancel"));
}

// Shows the sheet controls for a workbook and the text format controls otherwise. It sets them
// from the remembered source or from detection, reads the table, then proposes or restores the
// columns. It returns false when that first read fails or is cancelled.
bool ImportDialog::load(const std::optional<ImportSource>& remembered) {
  const bool workbook = opened_.isWorkbook();
  for (QWidget* w : {static_cast<QWidget*>(sheetLabel_), static_cast<QWidget*>(sheetCombo_)})
    w->setVisible(workbook);
  for (QWidget* w : {static_cast<QWidget*>(delimiterLabel_), static_cast<QWidget*>(delimiterCombo_),
                     static_cast<QWidget*>(decimalLabel_), static_cast<QWidget*>(decimalCombo_)})
    w->setVisible(!workbook);
  // A remembered format wins. Otherwise a workbook uses the default DelimitedFormat, and a text
  // uses the format detected when it was opened.
  const DelimitedFormat format =
      remembered ? remembered->format : (workbook ? DelimitedFormat{} : opened_.detectedFormat());
  quietly([&] {
    sheetCombo_->clear();
    sheetCombo_->addItems(opened_.sheetNames());
    if (remembered && remembered->isWorkbook())
      sheetCombo_->setCurrentIndex(remembered->sheetIndex);
    delimiterCombo_->setCurrentIndex(int(format.delimiter));
    decimalCombo_->setCurrentIndex(int(format.decimal));
    headerBox_->setChecked(remembered ? remembered->choices.header : format.header);
  });
  if (!readTable()) return false;
  if (!remembered) {
    proposeColumns(workbook);
    return true;
  }
  for (int q = 0; q < 2; ++q) {
    // A non-empty remembered name counts as edited, so column refreshes do not replace it. source
    // clears unedited names, so an empty one is derived again.
    nameEdited_[q] = !remembered->choices.names[q].isEmpty();
    nameEdit_[q]->setText(remembered->choices.names[q]);
  }
  showTable(remembered->choices.xColumn, remembered->choices.yColumn);
  if (remembered && remembered->choices.limit != RowLimit::None) {
    (remembered->choices.limit == RowLimit::Head ? headButton_ : sampleButton_)->setChecked(true);
    // The seed is clamped to the spin box's range, so a seed above INT_MAX shows as INT_MAX.
    seedSpin_->setValue(int(std::min<quint64>(remembered->choices.seed, INT_MAX)));
  }
  return true;
}

bool ImportDialog::readTable() {
  ImportProgressWindow progress(this, text("import.reading"));
  DelimitedFormat format;
  format.delimiter = Delimiter(delimiterCombo_->currentIndex());
  format.decimal = DecimalMark(decimalCombo_->currentIndex());
  format.header = headerBox_->isChecked();
  TableRead read = opened_.read(sheetCombo_->currentIndex(), format, progress.callback());
  // A cancellation, whether reported by the read or by the progress window, shows no message.
  if (read.failure) {
    if (!isCancellation(*read.failure) && !progress.cancelled())
      numerva::DefMessageDlg(read.failure->title(), read.failure->text(), numerva::mtError,
                             numerva::mbOK, numerva::mrOk, 0);
    return false;
  }
  // The preview is detached before table_ is replaced, so it never reads a table that has been
  // freed.
  previewModel_->show(nullptr, false, 0, 0);
  table_ = std::move(read.table);
  // These record the choices the current table was read with. reread restores them when a later
  // read fails.
  shownSheet_ = sheetCombo_->currentIndex();
  shownFormat_ = format;
  return true;
}

void ImportDialog::proposeColumns(bool detectHeader) {
  if (detectHeader) {
    // A sheet's header is detected from its cells: a first row with text
    // above the proposed columns.
    const auto [x, y] = proposedColumns(*table_, false);
    bool text = false;
    for (int c : {x, y})
      if (table_->rowCount() > 0 && c < table_->columnCount())
        text = text || table_->cell(0, c).kind == CellKind::Text;
    quietly([&] { headerBox_->setChecked(text); });
  }
  // Proposes again with the header setting now in force, since a header row can change which
  // columns are proposed.
  const auto [x, y] = proposedColumns(*table_, headerBox_->isChecked());
  showTable(x, y);
}

void ImportDialog::showTable(int x, int y) {
  fillColumnLists(x, y);
  columnsChanged();
}

QString ImportDialog::columnTitle(int column) const {
  if (headerBox_->isChecked() && table_->rowCount() > 0) {
    const QString header = table_->cell(0, column).text.trimmed();
    if (!header.isEmpty()) return header;
  }
  // This is used when there is no header or the header cell is blank; it builds the title from the
  // column's letter and its 1-based number.
  return text("import.columnByNumber").arg(columnLetter(column)).arg(column + 1);
}

void ImportDialog::fillColumnLists(int x, int y) {
  const int columns = table_->columnCount();
  quietly([&] {
    for (int q = 0; q < 2; ++q) {
      columnCombo_[q]->clear();
      for (int c = 0; c < columns; ++c) columnCombo_[q]->addItem(columnTitle(c));
    }
    // An index that the new list lacks selects nothing (−1), which leaves OK disabled.
    columnCombo_[0]->setCurrentIndex(x < columns ? x : -1);
    columnCombo_[1]->setCurrentIndex(y < columns ? y : -1);
  });
}

void ImportDialog::columnsChanged() {
  refreshNames();
  // The names are refreshed first, then the preview, and last recount, which ends in updateOk.
  previewModel_->show(table_.get(), headerBox_->isChecked(), columnCombo_[0]->currentIndex(),
                      columnCombo_[1]->currentIndex());
  preview_->resizeColumnsToContents();
  recount();
}

void ImportDialog::refreshNames() {
  for (int q = 0; q < 2; ++q) {
    if (nameEdited_[q]) continue;
    const int column = columnCombo_[q]->currentIndex();
    if (column < 0) {
      nameEdit_[q]->clear();
      continue;
    }
    // The raw header cell, untrimmed, goes to quantityName with the column index. Without a
    // header, quantityName gets an empty string.
    const QString header = headerBox_->isChecked() && table_->rowCount() > 0
                               ? table_->cell(0, column).text
                               : QString();
    nameEdit_[q]->setText(quantityName(header, column));
  }
}

ImportChoices ImportDialog::choices() const {
  ImportChoices c;
  c.xColumn = columnCombo_[0]->currentIndex();
  c.yColumn = columnCombo_[1]->currentIndex();
  c.header = headerBox_->isChecked();
  // Neither radio button checked means no limit.
  c.limit = headButton_->isChecked()     ? RowLimit::Head
            : sampleButton_->isChecked() ? RowLimit::Sample
                                         : RowLimit::None;
  c.limitCount = kMaxPrvku;
  c.seed = quint64(seedSpin_->value());
  for (int q = 0; q < 2; ++q) c.names[q] = nameEdit_[q]->text();
  return c;
}

void ImportDialog::recount() {
  // With a column missing, nothing is counted and count_ is reset to zero counts.
  if (columnCombo_[0]->currentIndex() < 0 || columnCombo_[1]->currentIndex() < 0) {
    count_ = {};
    showCount();
    return;
  }
  ImportProgressWindow progress(this, text("import.counting"));
  // Counts over the whole table with the current choices, in a window that can be cancelled.
  if (auto counted = countRowsWithProgress(*table_, choices(), progress.callback()))
    count_ = *counted;
  else
    count_ = {};  // cancelled: nothing counted, OK waits for the next choice
  showCount();
}

void ImportDialog::showCount() {
  QString shown = text("import.count").arg(count_.usableRows).arg(count_.skippedRows);
  for (int r = 0; r < kSkipReasonCount; ++r) {
    if (count_.skippedBy[r] == 0) continue;
    QStringList rows;
    // Only the rows in firstSkipped can be listed, up to five for each reason.
    for (const SkippedRow& s : count_.firstSkipped)
      if (int(s.reason) == r && rows.size() < kListedPerReason) rows << QString::number(s.row);
    QString line =
        text("import.countReason").arg(skipReasonText(SkipReason(r))).arg(count_.skippedBy[r]);
    if (!rows.isEmpty()) {
      // If a reason skipped 7 rows and five are listed, the text ends in ", …" and uses countRows.
      // If it skipped exactly one row, that row is listed with countRow.
      const bool all = rows.size() == count_.skippedBy[r];
      const QString listed =
          rows.join(QStringLiteral(", ")) + (all ? QString() : QStringLiteral(", …"));
      line += text(all && rows.size() == 1 ? "import.countRow" : "import.countRows").arg(listed);
    }
    shown += u'\n' + line;
  }
  countLabel_->setText(shown);
  // Even one usable row more than kMaxPrvku shows the box, and OK then needs head or sample.
  const bool tooMany = count_.usableRows > kMaxPrvku;
  limitBox_->setVisible(tooMany);
  if (tooMany) {
    limitLabel_->setText(text("import.tooMany").arg(count_.usableRows).arg(kMaxPrvku));
    headButton_->setText(text("import.head").arg(kMaxPrvku));
    sampleButton_->setText(text("import.sample").arg(kMaxPrvku));
  }
  updateOk();
}

void ImportDialog::updateOk() {
  const bool columns = columnCombo_[0]->currentIndex() >= 0 && columnCombo_[1]->currentIndex() >= 0;
  // When the rows fit within kMaxPrvku, no limit choice is needed.
  const bool limitChosen =
      count_.usableRows <= kMaxPrvku || headButton_->isChecked() || sampleButton_->isChecked();
  okButton_->setEnabled(columns && limitChosen);
}

void ImportDialog::accept() {
  ImportChoices c = choices();
  // A limit chosen earlier is dropped when the rows now fit, so the import takes all of them.
  if (c.limit != RowLimit::None && count_.usableRows <= kMaxPrvku) c.limit = RowLimit::None;
  result_ = importPairs(*table_, c);
  // On failure, the message is shown and the dialog stays open with the user's choices.
  if (result_.failure) {
    numerva::DefMessageDlg(result_.failure->title(), result_.failure->text(), numerva::mtError,
                           numerva::mbOK, numerva::mrOk, 0);
    return;
  }
  QDialog::accept();
}

ImportSource ImportDialog::source() const {
  ImportSource s;
  s.path = opened_.path();
  if (opened_.isWorkbook()) {
    // The sheet is the one the table was read from, not the one the combo may show.
    s.sheetIndex = shownSheet_;
    s.sheetName = sheetCombo_->itemText(shownSheet_);
  }
  s.format = shownFormat_;
  s.format.header = headerBox_->isChecked();
  s.choices = choices();
  if (s.choices.limit != RowLimit::None && count_.usableRows <= kMaxPrvku)
    s.choices.limit = RowLimit::None;
  // Unedited names are stored empty, so a later load derives them again from the columns.
  for (int q = 0; q < 2; ++q)
    if (!nameEdited_[q]) s.choices.names[q].clear();
  return s;
}

}  // namespace varnix
