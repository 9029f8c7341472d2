// The Choice of N page: for every N = 4 .. 150 the criteria of the
// two-dimensional histogram as a density estimate and its dependence, as two
// charts and a table, and the N the criteria suggest, which the user can take
// into the N edit (as any row's N). The main window computes; the page shows.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

#include "correlation/n_choice.h"

class QLabel;
class QPushButton;

namespace varnix {

struct DataModel;
class ChartToolbar;
class CriteriaChart;
class DependenceOverNChart;
class GridView;
class TextGridModel;

class NChoicePage : public QWidget {
 public:
  explicit NChoicePage(const DataModel& model, QWidget* parent = nullptr);

  // Shows the rows of `choice` for `pairs` pairs in the given language.
  void show(const NChoice& choice, int pairs, bool czech);
  // The same rows in another language.
  void setLanguage(bool czech);
  // Forgets the rows (another data set comes).
  void clear();
  bool filled() const { return choice_.has_value(); }
  // Marks the N of the N edit on both charts.
  void markEnteredN(int N);

  // The N of the table's current row (0 when none is chosen).
  int chosenN() const;
  void chooseN(int N);
  // Called with the N taken by a button or by a double click.
  std::function<void(int)> takeN;

  // The table as shown (three digits) and as printed (six).
  TextGridModel* table() const { return table_; }
  TextGridModel* printTable() const { return printTable_; }
  GridView* grid() const { return grid_; }
  QLabel* caption() const { return caption_; }
  QLabel* suggestion() const { return suggestion_; }
  QLabel* warning() const { return warning_; }
  QPushButton* takeCvButton() const { return takeCv_; }
  QPushButton* takeKnuthButton() const { return takeKnuth_; }
  QPushButton* takeRowButton() const { return takeRow_; }
  CriteriaChart* criteriaChart() const { return criteria_; }
  DependenceOverNChart* dependenceChart() const { return dependence_; }

 private:
  void fill();
  void take(int N);

  TextGridModel *table_, *printTable_;
  GridView* grid_;
  QLabel *caption_, *suggestion_, *warning_;
  QPushButton *takeCv_, *takeKnuth_, *takeRow_;
  CriteriaChart* criteria_;
  DependenceOverNChart* dependence_;
  ChartToolbar *criteriaTools_, *dependenceTools_;
  std::optional<NChoice> choice_;
  int pairs_ = 0;
  bool czech_ = false;
  int enteredN_ = 0;
};

}  // namespace varnix
