/*
 * Builds the dependence page from three TextGridModels, each shown in a GridView of fixed size,
 * with captions, a red warning label and two buttons, laid out in two columns. show() fills all
 * three tables through fillDependenceTables, keeps the bin rules and resets the Monte Carlo state,
 * and setHistogramShown then decides whether the Monte Carlo button appears. showMonteCarlo writes
 * its row once and hides that button. The current cell of the bin-rule grid, checked against the
 * kept rules, gives chosenN, which the take button or a double click passes to takeN; an unset
 * callback makes its button do nothing.
 */
#include "views/dependence_page.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "data/table_models.h"
#include "views/dependence_tables.h"
#include "views/grid_view.h"
#include "views/text_fit.h"

namespace varnix {
namespace {

// Matches the 17-pixel rows GridView sets for itself, so a grid of 4 rows is made 4 * 17 + 4 = 72
// pixels high and shows every row without scrolling.
constexpr int kRowHeight = 17;

QLabel* caption(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

// Sizes the grid to exactly its columns and rows, so both scroll bars can stay off; the raw
// table's widths give 90 + 88 + 100 + 70 + 130 + 4 = 482 pixels.
GridView* grid(QWidget* parent, const char* name, TextGridModel* model,
               std::initializer_list<int> widths) {
  auto* g = new GridView(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->setGridModel(model);
  g->setColumnWidths(widths);
  int width = 4;
  for (int w : widths) width += w;
  g->setFixedWidth(width);
  g->setFixedHeight(model->gridRowCount() * kRowHeight + 4);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return g;
}

}  // namespace

DependencePage::DependencePage(const DataModel& model, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("dependencePanel"));
  // Column and row counts of the raw (5 x 4), histogram (4 x 10) and bin-rule (5 x 8) tables; the
  // models are children of the page.
  raw_ = new TextGridModel(model, 5, 4, this);
  table_ = new TextGridModel(model, 4, 10, this);
  bins_ = new TextGridModel(model, 5, 8, this);

  rawCaption_ = caption(this, "rawTestsCaption");
  rawGrid_ = grid(this, "rawTestsTable", raw_, {90, 88, 100, 70, 130});
  tableCaption_ = caption(this, "histogramTestsCaption");
  tableGrid_ = grid(this, "histogramTestsTable", table_, {210, 90, 100, 84});
  warning_ = caption(this, "histogramTestsWarning");
  warning_->setStyleSheet(QStringLiteral("QLabel { color: rgb(192, 0, 0); }"));
  binsCaption_ = caption(this, "binRulesCaption");
  binGrid_ = grid(this, "binRulesTable", bins_, {125, 120, 32, 120, 32});
  // The bin-rule headings carry the quantity names, so they are capped at kNameHeadingWidth and
  // shortened beyond it.
  binGrid_->setWidestHeading(GridView::kNameHeadingWidth);
  take_ = new QPushButton(this);
  take_->setObjectName(QStringLiteral("takeNButton"));
  take_->setCursor(Qt::PointingHandCursor);
  monteCarlo_ = new QPushButton(this);
  monteCarlo_->setObjectName(QStringLiteral("monteCarloButton"));
  monteCarlo_->setCursor(Qt::PointingHandCursor);

  auto* left = new QVBoxLayout;
  left->addWidget(rawCaption_);
  left->addWidget(rawGrid_);
  left->addSpacing(12);
  left->addWidget(tableCaption_);
  left->addWidget(tableGrid_);
  left->addWidget(warning_);
  left->addWidget(monteCarlo_, 0, Qt::AlignLeft);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(binsCaption_);
  right->addWidget(binGrid_);
  right->addWidget(take_, 0, Qt::AlignLeft);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(left);
  layout->addSpacing(16);
  layout->addLayout(right);
  layout->addStretch(1);
  // Fixing the captions to the grids' widths makes their word wrap break at the table's edge; it
  // needs the grids' fixed widths set above.
  rawCaption_->setFixedWidth(rawGrid_->width());
  tableCaption_->setFixedWidth(rawGrid_->width());
  warning_->setFixedWidth(rawGrid_->width());
  binsCaption_->setFixedWidth(binGrid_->width());

  connect(take_, &QPushButton::clicked, this, [this] { take(); });
  connect(monteCarlo_, &QPushButton::clicked, this, [this] {
    if (computeMonteCarlo) computeMonteCarlo();
  });
  connect(binGrid_, &QAbstractItemView::doubleClicked, this, [this] { take(); });
  // The warning stays hidden until show() reports that it applies.
  warning_->hide();
}

void DependencePage::show(const Dependence& d, const std::vector<BinRuleRow>& rules,
                          const QString& name1, const QString& name2, bool czech) {
  const DependenceCaptions captions =
      fillDependenceTables(*raw_, *table_, *bins_, d, rules, name1, name2, czech);
  rawCaption_->setText(captions.raw);
  tableCaption_->setText(captions.table);
  // As wide as the table above it at most, in lines of equal length.
  tableCaption_->setFixedWidth(
      balancedWidth(tableCaption_->fontMetrics(), tableCaption_->text(), rawCaption_->width()));
  warning_->setText(captions.warning);
  warning_->setFixedWidth(
      balancedWidth(warning_->fontMetrics(), warning_->text(), rawCaption_->width()));
  warning_->setVisible(captions.warningShown);
  // A new result drops any earlier Monte Carlo p, so the button may show again.
  monteCarloShown_ = false;
  chi2Defined_ = captions.chi2Defined;
  // Kept for chosenN, which maps the bin grid's current row to a rule.
  rules_ = rules;
  binsCaption_->setText(captions.bins);
  // Re-evaluates the Monte Carlo button with the new chi2Defined_; the warning's visibility set
  // above is kept.
  setHistogramShown(true);
}

void DependencePage::setHistogramShown(bool shown) {
  tableCaption_->setVisible(shown);
  tableGrid_->setVisible(shown);
  // The warning comes back only with the next show(), not when the part is shown again.
  if (!shown) warning_->hide();
  monteCarlo_->setVisible(shown && chi2Defined_ && !monteCarloShown_);
}

void DependencePage::showMonteCarlo(const MonteCarloChi2& result, bool czech) {
  // A stopped run leaves the table and the button as they were.
  if (result.stopped) return;
  fillMonteCarloRow(*table_, result, czech);
  monteCarloShown_ = true;
  monteCarlo_->hide();
}

bool DependencePage::monteCarloDue() const {
  // isHidden reads the warning's own hidden flag, so this answers the same while the page itself
  // is off screen.
  return histogramShown() && chi2Defined_ && !monteCarloShown_ && !warning_->isHidden();
}

bool DependencePage::histogramShown() const {
  return !tableGrid_->isHidden();
}

// The view's cells are the grid's cells without the heading row and the
// label column.
void DependencePage::chooseBinCell(int column, int row) {
  // For example chooseBinCell(2, 1) chooses view cell (0, 1): the first rule, quantity 1's N.
  binGrid_->setCurrentIndex(binGrid_->model()->index(row - 1, column - 1));
}

int DependencePage::chosenN() const {
  const QModelIndex index = binGrid_->currentIndex();
  if (!index.isValid()) return 0;
  const int rule = index.row();
  if (rule < 0 || rule >= static_cast<int>(rules_.size())) return 0;
  // View columns 0 and 1 hold quantity 1's count and N, columns 2 and 3 quantity 2's; column 3
  // thus reads N[2].
  const double N = rules_[static_cast<size_t>(rule)].N[index.column() < 2 ? 1 : 2];
  // An undefined N gives 0, which take() ignores; a defined one is truncated to int.
  return std::isnan(N) ? 0 : static_cast<int>(N);
}

void DependencePage::take() {
  const int N = chosenN();
  if (N > 0 && takeN) takeN(N);
}

}  // namespace varnix
