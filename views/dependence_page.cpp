#include "views/dependence_page.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <limits>

#include "data/table_models.h"
#include "numerva/numerva.h"
#include "texts/dependence_texts.h"
#include "views/grid_view.h"
#include "views/text_fit.h"

namespace varnix {
namespace {

constexpr int kRowHeight = 17;

QLabel* caption(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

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
  rawCaption_->setFixedWidth(rawGrid_->width());
  tableCaption_->setFixedWidth(rawGrid_->width());
  warning_->setFixedWidth(rawGrid_->width());
  binsCaption_->setFixedWidth(binGrid_->width());

  connect(take_, &QPushButton::clicked, this, [this] { take(); });
  connect(monteCarlo_, &QPushButton::clicked, this, [this] {
    if (computeMonteCarlo) computeMonteCarlo();
  });
  connect(binGrid_, &QAbstractItemView::doubleClicked, this, [this] { take(); });
  warning_->hide();
}

namespace {

// A p-value below the smallest double is shown as "< 2.22507E-308", never as 0.
QString pText(double p, const DependenceTexts& texts) {
  if (std::isnan(p)) return texts.notDefined;
  if (p == 0)
    return texts.belowSmallest.arg(
        numerva::StrNaCarku1(std::numeric_limits<double>::min()).trimmed());
  return numerva::StrNaCarku1(p);
}

QString methodText(PMethod method, const DependenceTexts& texts) {
  if (method == PMethod::NotDefined) return QString();
  return texts.methods.at(static_cast<size_t>(method) - 1);
}

}  // namespace

void DependencePage::show(const Dependence& d, const std::vector<BinRuleRow>& rules,
                          const QString& name1, const QString& name2, bool czech) {
  const DependenceTexts& texts = dependenceTexts(czech);
  auto value = [&](double v) { return std::isnan(v) ? texts.notDefined : numerva::StrNaCarku1(v); };
  auto whole = [&](double v) {
    return std::isnan(v) ? texts.notDefined : QStringLiteral(" ") + QString::number(v, 'f', 0);
  };
  auto interval = [&](double low, double high) {
    if (std::isnan(low) || std::isnan(high)) return texts.notDefined;
    return QStringLiteral(" [") + numerva::StrNaCarku4(low).trimmed() + QStringLiteral(" ; ") +
           numerva::StrNaCarku4(high).trimmed() + u']';
  };

  // Pearson's p by t; Spearman's and Kendall's as R's cor.test gives them by
  // default (exact for small samples without ties).
  const RawDependence& r = d.raw;
  rawCaption_->setText(texts.rawCaption.arg(r.n));
  for (int c = 0; c < 5; ++c) raw_->setCell(c, 0, texts.rawHeadings[c]);
  const struct {
    double coefficient, p;
    PMethod method;
    double low, high;
  } rows[] = {
      {r.pearsonR, r.pearsonP, std::isnan(r.pearsonP) ? PMethod::NotDefined : PMethod::StudentT,
       r.pearsonCiLow, r.pearsonCiHigh},
      {r.spearmanRho, r.spearmanPDefault, r.spearmanPMethod, r.spearmanCiLow, r.spearmanCiHigh},
      {r.kendallTauB, r.kendallPDefault, r.kendallPMethod, r.kendallCiLow, r.kendallCiHigh},
  };
  for (int k = 0; k < 3; ++k) {
    raw_->setCell(0, k + 1, texts.rawRows[k]);
    raw_->setCell(1, k + 1, value(rows[k].coefficient));
    raw_->setCell(2, k + 1, pText(rows[k].p, texts));
    raw_->setCell(3, k + 1, methodText(rows[k].method, texts));
    raw_->setCell(4, k + 1, interval(rows[k].low, rows[k].high));
  }

  const TableDependence& t = d.table;
  tableCaption_->setText(texts.tableCaption.arg(t.N).arg(t.rows).arg(t.columns));
  // As wide as the table above it at most, in lines of equal length.
  tableCaption_->setFixedWidth(
      balancedWidth(tableCaption_->fontMetrics(), tableCaption_->text(), rawCaption_->width()));
  table_->clearData();
  for (int c = 0; c < 4; ++c) table_->setCell(c, 0, texts.tableHeadings[c]);
  for (int k = 0; k < 9; ++k) table_->setCell(0, k + 1, texts.tableRows[k]);
  const PMethod chi2Method = std::isnan(t.chi2P) ? PMethod::NotDefined : PMethod::ChiSquared;
  table_->setCell(1, 1, value(t.chi2));
  table_->setCell(2, 1, pText(t.chi2P, texts));
  table_->setCell(3, 1, methodText(chi2Method, texts));
  table_->setCell(1, 3, whole(t.chi2Dof));
  table_->setCell(1, 4, value(t.g));
  table_->setCell(2, 4, pText(t.gP, texts));
  table_->setCell(3, 4, methodText(chi2Method, texts));
  table_->setCell(1, 5, value(t.cramersV));
  table_->setCell(1, 6, value(t.cramersVCorrected));
  table_->setCell(1, 7, value(t.mutualInformation));
  table_->setCell(1, 8, value(t.normalizedMutualInformation));
  table_->setCell(1, 9,
                  std::isnan(t.lowExpectedCells)
                      ? texts.notDefined
                      : texts.lowCells.arg(t.lowExpectedCells, 0, 'f', 0).arg(t.cells()));
  warning_->setText(texts.warning);
  warning_->setFixedWidth(
      balancedWidth(warning_->fontMetrics(), warning_->text(), rawCaption_->width()));
  warning_->setVisible(t.lowExpectedWarning());
  monteCarloShown_ = false;
  chi2Defined_ = !std::isnan(t.chi2);

  rules_ = rules;
  binsCaption_->setText(texts.binsCaption);
  bins_->setCell(0, 0, texts.binsHeadings[0]);
  bins_->setCell(1, 0, texts.binsHeadings[1].arg(name1));
  bins_->setCell(2, 0, texts.binsHeadings[2]);
  bins_->setCell(3, 0, texts.binsHeadings[3].arg(name2));
  bins_->setCell(4, 0, texts.binsHeadings[4]);
  for (size_t k = 0; k < rules.size() && k < 7; ++k) {
    const int row = static_cast<int>(k) + 1;
    bins_->setCell(0, row, texts.ruleNames[static_cast<size_t>(rules[k].rule)]);
    bins_->setCell(1, row, whole(rules[k].count[1]));
    bins_->setCell(2, row, whole(rules[k].N[1]));
    bins_->setCell(3, row, whole(rules[k].count[2]));
    bins_->setCell(4, row, whole(rules[k].N[2]));
  }
  setHistogramShown(true);
}

void DependencePage::setHistogramShown(bool shown) {
  tableCaption_->setVisible(shown);
  tableGrid_->setVisible(shown);
  if (!shown) warning_->hide();
  monteCarlo_->setVisible(shown && chi2Defined_ && !monteCarloShown_);
}

void DependencePage::showMonteCarlo(const MonteCarloChi2& result, bool czech) {
  const DependenceTexts& texts = dependenceTexts(czech);
  if (result.stopped) return;
  table_->setCell(
      1, 2,
      std::isnan(result.standardError)
          ? QString()
          : texts.monteCarloError.arg(numerva::StrNaCarku2(result.standardError).trimmed()));
  table_->setCell(2, 2, pText(result.p, texts));
  table_->setCell(
      3, 2, methodText(std::isnan(result.p) ? PMethod::NotDefined : PMethod::MonteCarlo, texts));
  monteCarloShown_ = true;
  monteCarlo_->hide();
}

bool DependencePage::monteCarloDue() const {
  return histogramShown() && chi2Defined_ && !monteCarloShown_ && !warning_->isHidden();
}

bool DependencePage::histogramShown() const {
  return !tableGrid_->isHidden();
}

// The view's cells are the grid's cells without the heading row and the
// label column.
void DependencePage::chooseBinCell(int column, int row) {
  binGrid_->setCurrentIndex(binGrid_->model()->index(row - 1, column - 1));
}

int DependencePage::chosenN() const {
  const QModelIndex index = binGrid_->currentIndex();
  if (!index.isValid()) return 0;
  const int rule = index.row();
  if (rule < 0 || rule >= static_cast<int>(rules_.size())) return 0;
  const double N = rules_[static_cast<size_t>(rule)].N[index.column() < 2 ? 1 : 2];
  return std::isnan(N) ? 0 : static_cast<int>(N);
}

void DependencePage::take() {
  const int N = chosenN();
  if (N > 0 && takeN) takeN(N);
}

}  // namespace varnix
