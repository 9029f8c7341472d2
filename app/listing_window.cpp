/*
 * Shows a name=value file as a two-column table in a tool window that stays above the others, with
 * an optional note above the table. showFile fills the table and widens the window to fit it. The
 * window's geometry is read from the configuration at creation and written back on every close.
 */
#include "app/listing_window.h"

#include <QtCore/QFile>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "app/secondary_windows.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "views/interface_font.h"
#include "views/table_copy.h"

namespace varnix {

TForm4::TForm4(IniFile& config, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), config_(config) {
  setObjectName(QStringLiteral("Form4"));
  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName(QStringLiteral("ValueListEditor1"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->setFont(interfaceFont());
  // Rows are six pixels taller than the font's line height.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  grid_->setWordWrap(false);
  grid_->setTextElideMode(Qt::ElideNone);
  new TableCopy(grid_, HeadingPlace::Headers);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("settingsNote"));
  note_->setWordWrap(true);
  note_->setContentsMargins(6, 4, 6, 4);
  note_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(note_);
  layout->addWidget(grid_);
}

void TForm4::showFile(const QString& path, const QString& note) {
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  QFile file(path);
  QStringList lines;
  if (file.open(QIODevice::ReadOnly)) {
    QString text = QString::fromUtf8(file.readAll());
    // CRLF is turned into LF before splitting, so no value ends in a carriage return.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines = text.split(u'\n');
    // This drops the empty piece left after a trailing newline. A file that cannot be opened gives
    // zero rows, which clears the table.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  }
  grid_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < lines.size(); ++row) {
    const QString& line = lines[row];
    // The split is at the first "=", so a value may itself contain "=": "a=b=c" shows name "a" and
    // value "b=c". A line without "=" becomes a name with an empty value.
    const qsizetype eq = line.indexOf(u'=');
    grid_->setItem(row, 0, new QTableWidgetItem(eq < 0 ? line : line.left(eq)));
    grid_->setItem(row, 1, new QTableWidgetItem(eq < 0 ? QString() : line.mid(eq + 1)));
  }
  // The keys show whole; the window widens when the values would not fit beside them.
  grid_->resizeColumnToContents(0);
  const int keys = grid_->columnWidth(0);
  grid_->resizeColumnToContents(1);
  const int values = grid_->columnWidth(1);
  // The needed width counts the frame on both sides and a vertical scroll bar.
  const int need = keys + values + 2 * grid_->frameWidth() +
                   grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
  // A long value widens it no further than its screen, and keeps it on it.
  if (width() < need) placeWindow(this, {x(), y(), need, height()}, minimumSize());
  show();
  raise();
}

void TForm4::readPosition() {
  // The listing window also takes its stored size.
  readWindowGeometry(config_, keys::kForm4, this);
}

void TForm4::writePosition() {
  writeWindowPosition(config_, keys::kForm4, this);
}

void TForm4::closeEvent(QCloseEvent* event) {
  // The position is saved before the base class handles the close, on every close.
  writePosition();
  QWidget::closeEvent(event);
}

}  // namespace varnix
