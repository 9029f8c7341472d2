// Page 6, "Dependence": the tests of dependence of the raw pairs, the tests
// of independence of the dependent two-dimensional histogram at the computed
// N, and the bin counts of the usual rules with their N, one of which the
// user can take into the N edit. The main window computes; the page shows.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

#include "correlation/bin_rules.h"
#include "correlation/dependence.h"

class QLabel;
class QPushButton;

namespace varnix {

struct DataModel;
class GridView;
class TextGridModel;

class DependencePage : public QWidget {
 public:
  explicit DependencePage(const DataModel& model, QWidget* parent = nullptr);

  // Fills the three tables in the given language; `names` are the two
  // quantity names (each ending in a blank).
  void show(const Dependence& dependence, const std::vector<BinRuleRow>& rules,
            const QString& name1, const QString& name2, bool czech);
  // The χ² p-value by Monte Carlo of the histogram part, in its row.
  void showMonteCarlo(const MonteCarloChi2& result, bool czech);
  // The Monte Carlo p is due when the histogram part shows the warning and
  // has none yet; otherwise the button computes it on request.
  bool monteCarloDue() const;
  bool monteCarloShown() const { return monteCarloShown_; }
  std::function<void()> computeMonteCarlo;
  // Hides or shows the histogram part alone (its N is no longer the edit's).
  void setHistogramShown(bool shown);
  bool histogramShown() const;

  // The N of the chosen cell of the bin-rule table: quantity 1 for its two
  // columns, quantity 2 for its two; 0 when no N is chosen or it is not defined.
  int chosenN() const;
  // Chooses the cell (column, row) of the bin-rule table (row 1 is the first rule).
  void chooseBinCell(int column, int row);
  // Called with the N taken by the button or by a double click.
  std::function<void(int)> takeN;

  TextGridModel* rawTable() const { return raw_; }
  TextGridModel* histogramTable() const { return table_; }
  TextGridModel* binTable() const { return bins_; }
  QLabel* rawCaption() const { return rawCaption_; }
  QLabel* histogramCaption() const { return tableCaption_; }
  QLabel* warning() const { return warning_; }
  QLabel* binsCaption() const { return binsCaption_; }
  QPushButton* takeButton() const { return take_; }
  QPushButton* monteCarloButton() const { return monteCarlo_; }

 private:
  void take();

  TextGridModel *raw_, *table_, *bins_;
  GridView *rawGrid_, *tableGrid_, *binGrid_;
  QLabel *rawCaption_, *tableCaption_, *warning_, *binsCaption_;
  QPushButton *take_, *monteCarlo_;
  std::vector<BinRuleRow> rules_;
  bool monteCarloShown_ = false;
  bool chi2Defined_ = false;  // the histogram part has a χ² to test
};

}  // namespace varnix
