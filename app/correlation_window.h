// The correlation table window TForm5: Pearson and Spearman of the raw data
// and of the two two-dimensional histograms, and the numerical correlation
// indices. It stays on top, hides when it loses activation and keeps its
// position in the configuration file.
#pragma once

#include <QtWidgets/QWidget>

class QTableWidget;

namespace varnix {

class IniFile;
struct CorrelationTable;
struct CorrelationRows;

class TForm5 : public QWidget {
 public:
  TForm5(IniFile& config, QWidget* parent = nullptr);

  QTableWidget* StringGrid1() const { return grid_; }
  // Cell (column, row) of the grid; row 0 and column 0 hold the headings.
  QString cell(int column, int row) const;
  void setCell(int column, int row, const QString& text);

  // Columns 1 and 2 of rows 1 to 3.
  void showCoefficients(const CorrelationRows& rows);
  // Cells (3, 2) and (3, 3).
  void showIndices(const QString& dependent, const QString& independent);
  // Cell (0, 0): the N of the histograms the table describes.
  void showIntervalCount(int N, bool czech);
  int intervalCount() const { return intervalCount_; }

  void readPosition();
  void writePosition();

 protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void fitColumns();

  IniFile& config_;
  QTableWidget* grid_;
  int intervalCount_ = 0;
};

}  // namespace varnix
