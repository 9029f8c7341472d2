// The two charts of the Choice of N page: the criteria over N (cross-validated
// risk and Knuth's log posterior, each on its own axis, with the N each
// suggests and the N entered marked), and the dependence over N (Cramér's V
// and normalised mutual information, with the range of N where the χ²
// approximation is poor shaded).
#pragma once

#include <QtCharts/QChartView>

#include <memory>
#include <vector>

#include "correlation/n_choice.h"
#include "texts/choice_texts.h"

class QAreaSeries;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace varnix {

// A vertical line at an N from the bottom to the top of the plot, with its
// name written at the top; hidden while it has no N.
class NMark {
 public:
  NMark(QChart* chart, QValueAxis* nAxis, const QColor& colour, Qt::PenStyle style, int line,
        const char* objectName);
  void set(int N, const QString& text);
  int N() const { return N_; }
  QString text() const;
  // Follows the plot area and the N axis' range.
  void place();

 private:
  QChart* chart_;
  QLineSeries* series_;
  QGraphicsRectItem* ground_;
  QGraphicsSimpleTextItem* label_;
  int N_ = 0;
  int line_;  // text line under the top of the plot, so close marks do not overlap
};

// What both charts have: a chart with its N axis (4 .. 150) and the mark of
// the N entered.
class NChoiceChart : public QChartView {
 public:
  NChoiceChart(const char* objectName, QWidget* parent);
  void markEntered(int N, const QString& text);
  const NMark& enteredMark() const { return *entered_; }
  QValueAxis* nAxis() const { return nAxis_; }

 protected:
  QLineSeries* addLine(QValueAxis* axis, const QColor& colour, const char* objectName);
  NMark* addMark(const QColor& colour, Qt::PenStyle style, int line, const char* objectName);
  void placeMarks();

  QChart* chart_;
  QValueAxis* nAxis_;
  std::vector<std::unique_ptr<NMark>> marks_;
  NMark* entered_;
};

class CriteriaChart : public NChoiceChart {
 public:
  explicit CriteriaChart(QWidget* parent = nullptr);
  void show(const NChoice& choice, const ChoiceTexts& texts);
  QLineSeries* cvSeries() const { return cv_; }
  QLineSeries* knuthSeries() const { return knuth_; }
  const NMark& cvMark() const { return *cvMark_; }
  const NMark& knuthMark() const { return *knuthMark_; }

 private:
  QValueAxis *cvAxis_, *knuthAxis_;
  QLineSeries *cv_, *knuth_;
  NMark *cvMark_, *knuthMark_;
};

class DependenceOverNChart : public NChoiceChart {
 public:
  explicit DependenceOverNChart(QWidget* parent = nullptr);
  void show(const NChoice& choice, const ChoiceTexts& texts);
  QLineSeries* vSeries() const { return v_; }
  QLineSeries* nmiSeries() const { return nmi_; }
  QAreaSeries* poorShade() const { return shade_; }
  const NMark& poorMark() const { return *poorMark_; }

 private:
  QValueAxis* valueAxis_;
  QLineSeries *v_, *nmi_;
  QAreaSeries* shade_;
  NMark* poorMark_;
};

}  // namespace varnix
