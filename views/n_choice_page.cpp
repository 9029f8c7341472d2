/*
 * Builds the Choice of N page and fills it from an NChoice. show() stores the choice and calls
 * fill(), which writes every label, both table models, both charts and the entered-N mark;
 * setLanguage() runs fill() again in the other language. The grid's current row, the double click
 * and the three buttons all lead to take(), which passes a positive N to the takeN callback.
 */
#include "views/n_choice_page.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "correlation/sweep.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "texts/choice_texts.h"
#include "views/chart_toolbar.h"
#include "views/grid_view.h"
#include "views/n_choice_charts.h"

namespace varnix {
namespace {

// fillTable reads texts.headings[0] through texts.headings[kColumns - 1], and the constructor sets
// one width for each of these columns.
constexpr int kColumns = 13;
// There is one row for each N from kSweepFirstN to kSweepLastN inclusive (last - first + 1 rows),
// plus row 0 for the headings.
constexpr int kRows = kSweepLastN - kSweepFirstN + 2;  // heading and 147 rows

QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  // Only the label named choiceWarning wraps its text; the name is compared as raw bytes.
  l->setWordWrap(QByteArray(name) == "choiceWarning");
  return l;
}

QPushButton* button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// A chart under its toolbar.
QWidget* withToolbar(QWidget* chart, ChartToolbar* toolbar, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addWidget(chart, 1);
  return box;
}

// The heading row and a row for every N, the values in `format`.
void fillTable(TextGridModel& table, const NChoice& choice, const ChoiceTexts& texts,
               QString (*format)(double)) {
  // A NaN means the quantity is undefined at this N, so the language's not-defined text is shown
  // instead of a formatted NaN.
  auto value = [&](double v) { return std::isnan(v) ? texts.notDefined : format(v); };
  auto whole = [&](double v) {
    // Counts have no decimals and two leading blanks, so 12.0 becomes "  12".
    return std::isnan(v) ? texts.notDefined : QStringLiteral("  ") + QString::number(v, 'f', 0);
  };
  for (int c = 0; c < kColumns; ++c) table.setCell(c, 0, texts.headings[static_cast<size_t>(c)]);
  for (const NChoiceRow& r : choice.rows) {
    // Row 0 holds the headings, so the first N lands in row 1; in general N lands in row N -
    // kSweepFirstN + 1.
    const int row = r.N - kSweepFirstN + 1;
    const TableDependence& t = r.table;
    // These cells must follow the same order as texts.headings.
    const QString cells[kColumns] = {whole(r.N),
                                     whole(r.occupied),
                                     value(r.cvRisk),
                                     value(r.knuthLogPosterior),
                                     value(t.chi2),
                                     whole(t.chi2Dof),
                                     value(t.chi2P),
                                     value(t.g),
                                     value(t.gP),
                                     value(t.cramersV),
                                     value(t.mutualInformation),
                                     value(t.normalizedMutualInformation),
                                     whole(t.lowExpectedCells)};
    for (int c = 0; c < kColumns; ++c) table.setCell(c, row, cells[c]);
  }
}

}  // namespace

NChoicePage::NChoicePage(const DataModel& model, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("choicePanel"));
  criteria_ = new CriteriaChart(this);
  dependence_ = new DependenceOverNChart(this);
  criteriaTools_ = new ChartToolbar(criteria_, this);
  criteriaTools_->setObjectName(QStringLiteral("criteriaChartToolbar"));
  dependenceTools_ = new ChartToolbar(dependence_, this);
  dependenceTools_->setObjectName(QStringLiteral("dependenceChartToolbar"));

  // Both models have the same shape. Only table_ is shown in the grid; printTable_ is reached
  // through printTable().
  table_ = new TextGridModel(model, kColumns, kRows, this);
  printTable_ = new TextGridModel(model, kColumns, kRows, this);
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("choiceTable"));
  grid_->setGridModel(table_);
  // There are kColumns widths, one per column.
  grid_->setColumnWidths({30, 60, 64, 64, 64, 48, 64, 64, 64, 64, 64, 64, 60});
  grid_->setScrollsSideways();
  caption_ = label(this, "choiceCaption");
  suggestion_ = label(this, "choiceSuggestion");
  warning_ = label(this, "choiceWarning");
  warning_->setStyleSheet(QStringLiteral("QLabel { color: rgb(192, 0, 0); }"));
  takeCv_ = button(this, "takeCvNButton");
  takeKnuth_ = button(this, "takeKnuthNButton");
  takeRow_ = button(this, "takeRowNButton");

  // The charts side by side above, the table with its notes and buttons
  // below; the user can move the border between them.
  auto* charts = new QSplitter(Qt::Horizontal, this);
  charts->setObjectName(QStringLiteral("choiceChartSplitter"));
  charts->setChildrenCollapsible(false);
  charts->addWidget(withToolbar(criteria_, criteriaTools_, charts));
  charts->addWidget(withToolbar(dependence_, dependenceTools_, charts));
  // Below: what the table says and the buttons in a line, then the table.
  auto* line = new QHBoxLayout;
  line->addWidget(caption_);
  line->addSpacing(16);
  line->addWidget(suggestion_);
  line->addStretch(1);
  for (QPushButton* b : {takeCv_, takeKnuth_, takeRow_}) line->addWidget(b);
  auto* lower = new QWidget(this);
  auto* tableSide = new QVBoxLayout(lower);
  tableSide->setContentsMargins(0, 4, 0, 0);
  tableSide->addLayout(line);
  tableSide->addWidget(warning_);
  tableSide->addWidget(grid_, 1);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("choiceSplitter"));
  split->setChildrenCollapsible(false);
  split->addWidget(charts);
  split->addWidget(lower);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({300, 200});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(split);

  // When no rows are loaded, take(0) does nothing.
  connect(takeCv_, &QPushButton::clicked, this,
          [this] { take(choice_ ? choice_->suggestedByCv : 0); });
  connect(takeKnuth_, &QPushButton::clicked, this,
          [this] { take(choice_ ? choice_->suggestedByKnuth : 0); });
  connect(takeRow_, &QPushButton::clicked, this, [this] { take(chosenN()); });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { take(chosenN()); });
}

void NChoicePage::show(const NChoice& choice, int pairs, bool czech) {
  // The choice is stored first because fill() reads it through choice_.
  choice_ = choice;
  pairs_ = pairs;
  czech_ = czech;
  fill();
  // This selects the row of the CV-suggested N. chooseN ignores a suggestion of 0, which means
  // none, so the current row stays as it was.
  chooseN(choice.suggestedByCv);
}

void NChoicePage::setLanguage(bool czech) {
  czech_ = czech;
  // fill() dereferences choice_. Without rows, only the stored language changes, and it takes
  // effect at the next show().
  if (choice_) fill();
}

void NChoicePage::clear() {
  // Afterwards filled() is false, and setLanguage() no longer refills.
  choice_.reset();
  table_->clearData();
  printTable_->clearData();
}

void NChoicePage::fill() {
  const ChoiceTexts& texts = choiceTexts(czech_);
  const NChoice& choice = *choice_;
  // A value of 0 or less means the criterion suggested no N. Its text replaces the number in the
  // labels and buttons, and the matching button is disabled below.
  auto suggested = [&](int N) { return N > 0 ? QString::number(N) : texts.noSuggestion; };

  caption_->setText(texts.caption.arg(pairs_));
  suggestion_->setText(
      texts.suggestion.arg(suggested(choice.suggestedByCv), suggested(choice.suggestedByKnuth)));
  warning_->setText(texts.poorFrom.arg(choice.poorApproximationFrom));
  // The warning is shown only when poorApproximationFrom is positive, that is, when some N has a
  // poor χ² approximation.
  warning_->setVisible(choice.poorApproximationFrom > 0);
  takeCv_->setText(texts.takeCv.arg(suggested(choice.suggestedByCv)));
  takeKnuth_->setText(texts.takeKnuth.arg(suggested(choice.suggestedByKnuth)));
  takeCv_->setEnabled(choice.suggestedByCv > 0);
  takeKnuth_->setEnabled(choice.suggestedByKnuth > 0);

  // Three digits fit every column into the page; the printout has six.
  fillTable(*table_, choice, texts, numerva::StrNaCarku2);
  fillTable(*printTable_, choice, texts, numerva::StrNaCarku1);
  criteria_->show(choice, texts);
  dependence_->show(choice, texts);
  // The charts have just been refilled, so the entered N's mark is set again with its text in the
  // current language.
  markEnteredN(enteredN_);
}

void NChoicePage::markEnteredN(int N) {
  // The N is remembered so that fill() can restore the mark after a refill or a change of
  // language.
  enteredN_ = N;
  const QString text = choiceTexts(czech_).enteredMark.arg(N);
  criteria_->markEntered(N, text);
  dependence_->markEntered(N, text);
}

// The view's rows are the grid's rows without the heading row.
int NChoicePage::chosenN() const {
  const QModelIndex index = grid_->currentIndex();
  // A result of 0 means no N: no rows are loaded, no cell is current, or the row lies outside the
  // sweep.
  if (!choice_ || !index.isValid()) return 0;
  // For example, the grid's first row (index 0) gives N = kSweepFirstN.
  const int N = index.row() + kSweepFirstN;
  return N >= kSweepFirstN && N <= kSweepLastN ? N : 0;
}

void NChoicePage::chooseN(int N) {
  if (N < kSweepFirstN || N > kSweepLastN) return;
  // This is the inverse of chosenN(): N maps to row N - kSweepFirstN of the grid's model.
  const QModelIndex index = grid_->model()->index(N - kSweepFirstN, 0);
  grid_->setCurrentIndex(index);
  grid_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void NChoicePage::take(int N) {
  // A non-positive N (a missing suggestion or no chosen row) is ignored, and so is an unset takeN.
  if (N > 0 && takeN) takeN(N);
}

}  // namespace varnix
