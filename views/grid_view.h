// A read-only table showing a GridModel the way the program lays its tables
// out: the heading row and the label column as fixed, light yellow headers,
// the corner cell's text drawn in the corner, rows 17 pixels high.
#pragma once

#include <QtWidgets/QTableView>

#include <initializer_list>

namespace varnix {

class GridModel;

// The light yellow of fixed cells and input boxes.
inline constexpr QRgb kLightYellow = qRgb(254, 252, 188);

class GridView : public QTableView {
 public:
  explicit GridView(QWidget* parent = nullptr);

  void setGridModel(GridModel* model);
  GridModel* gridModel() const { return model_; }
  // Widths of the grid's columns, the label column first.
  void setColumnWidths(std::initializer_list<int> widths);
  void setRowHeight(int height);
  // The text shown in the corner (cell 0, 0 of the grid).
  QString cornerText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  GridModel* model_ = nullptr;
};

}  // namespace varnix
