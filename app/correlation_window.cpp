#include "app/correlation_window.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/secondary_windows.h"
#include "correlation/correlation.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "texts/added_texts.h"
#include "views/interface_font.h"
#include "views/table_copy.h"

namespace varnix {
namespace {

// The widest text of a coefficient or an index: a sign, six digits and a
// three-digit exponent.
const QString kWidestNumber = QStringLiteral("-0.00000E-000");

}  // namespace

TForm5::TForm5(IniFile& config, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      config_(config) {
  setObjectName(QStringLiteral("Form5"));
  grid_ = new QTableWidget(4, 4, this);
  grid_->setObjectName(QStringLiteral("StringGrid1"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setWordWrap(false);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setFont(interfaceFont());
  grid_->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
  const int heights[] = {17, 14, 17, 17};
  for (int r = 0; r < 4; ++r) grid_->setRowHeight(r, heights[r] + 6);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem();
      if (r == 0 || c == 0) item->setBackground(QColor(254, 252, 188));
      grid_->setItem(r, c, item);
    }
  // The headings are the first row and column of cells: they go with every copy.
  new TableCopy(grid_, HeadingPlace::FirstRowAndColumn);
  grid_->item(0, 1)->setText(QStringLiteral("     Pearson"));
  grid_->item(0, 2)->setText(QStringLiteral("    Spearman"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  fitColumns();
}

// The columns keep at least their design widths (213, 70, 66) and grow to
// their widest text; a coefficient column also has room for the widest number
// the table can show. The last column takes the rest of the window, which is
// at least 515 by 125 and as wide as the columns need.
void TForm5::fitColumns() {
  const QFontMetrics fm(grid_->font());
  const int margin =
      2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 2;
  const int least[] = {213, 70, 66, 0};
  int need[4];
  for (int c = 0; c < 4; ++c) {
    need[c] = least[c];
    for (int r = 0; r < 4; ++r)
      need[c] = std::max(need[c], fm.horizontalAdvance(cell(c, r)) + margin);
    if (c > 0) need[c] = std::max(need[c], fm.horizontalAdvance(kWidestNumber) + margin);
  }
  const int frame = 2 * grid_->frameWidth();
  const int width = std::max(515, need[0] + need[1] + need[2] + need[3] + frame);
  need[3] = width - frame - need[0] - need[1] - need[2];
  for (int c = 0; c < 4; ++c) grid_->setColumnWidth(c, need[c]);
  int height = frame;
  for (int r = 0; r < 4; ++r) height += grid_->rowHeight(r);
  setFixedSize(width, std::max(125, height));
}

QString TForm5::cell(int column, int row) const {
  const QTableWidgetItem* item = grid_->item(row, column);
  return item ? item->text() : QString();
}

void TForm5::setCell(int column, int row, const QString& text) {
  grid_->item(row, column)->setText(text);
  fitColumns();
}

void TForm5::showCoefficients(const CorrelationRows& rows) {
  for (int r = 1; r <= 3; ++r) {
    grid_->item(r, 1)->setText(rows.row[r].pearsonText());
    grid_->item(r, 2)->setText(rows.row[r].spearmanText());
  }
  fitColumns();
}

void TForm5::showIndices(const QString& dependent, const QString& independent) {
  grid_->item(2, 3)->setText(dependent);
  grid_->item(3, 3)->setText(independent);
  fitColumns();
}

void TForm5::showIntervalCount(int N, bool czech) {
  intervalCount_ = N;
  setCell(0, 0, correlationTableN(N, czech));
}

void TForm5::readPosition() {
  readWindowPosition(config_, keys::kForm5, this);
}
void TForm5::writePosition() {
  writeWindowPosition(config_, keys::kForm5, this);
}

void TForm5::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Clicking elsewhere hides the window.
  if (lostActivation(this, event)) hide();
}

void TForm5::hideEvent(QHideEvent* event) {
  writePosition();
  QWidget::hideEvent(event);
}

}  // namespace varnix
