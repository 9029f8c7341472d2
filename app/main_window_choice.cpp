// The main window TForm1: page 7, the choice of N. The page shows the
// session's table of criteria and dependence over N for the data set, filled
// when the page first comes to front after the data set was loaded; its N
// goes into the N edit, and the user then computes.
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/main_window.h"
#include "app/main_window_helpers.h"
#include "app/spin_edit.h"
#include "data/table_models.h"
#include "output/spreadsheet.h"
#include "texts/choice_texts.h"
#include "views/n_choice_page.h"

namespace varnix {

void TForm1::buildChoicePage() {
  page7_ = new NChoicePage(model(), choiceSheet);
  auto* layout = new QVBoxLayout(choiceSheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page7_);
  choicePanel = page7_;
  choicePanel->hide();
  page7_->takeN = [this](int N) { SpEdMinIntTestH->setText(QString::number(N)); };
  page7_->markEnteredN(SpEdMinIntTestH->value());
}

void TForm1::showChoiceIfDue() {
  if (PageControl1->currentWidget() != choiceSheet || choicePanel->isHidden() || page7_->filled())
    return;
  page7_->show(session_.nChoice(), model().PocetPrvku, Cestina->isChecked());
}

// The caption, the suggestions and the note, then the table with every column.
void TForm1::printChoice(SpreadsheetApplication& application) {
  application.setSheetName(choiceTexts(Cestina->isChecked()).sheetName);
  int row = 1;
  application.setCell(row++, 1, page7_->caption()->text());
  application.setCell(row++, 1, page7_->suggestion()->text());
  if (!page7_->warning()->isHidden()) application.setCell(row++, 1, page7_->warning()->text());
  ++row;
  const GridModel& grid = *page7_->printTable();
  for (int r = 0; r < grid.gridRowCount(); ++r, ++row)
    for (int c = 0; c < grid.gridColumnCount(); ++c)
      application.setCell(row, c + 1, grid.cell(c, r));
}

}  // namespace varnix
