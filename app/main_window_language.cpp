// The main window TForm1: language: switching, filling the texts, the screen check and the chart
// options.
#include "app/main_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include "app/about_window.h"
#include "app/correlation_window.h"
#include "app/listing_window.h"
#include "app/main_window_helpers.h"
#include "data/raw_data_reader.h"
#include "data/table_models.h"
#include "numerva/numerva.h"
#include "texts/interface_texts.h"
#include "texts/message_catalogue.h"
#include "views/chart_toolbar.h"
#include "views/histogram1d_page.h"
#include "views/histogram2d_page.h"
#include "views/n_choice_page.h"
#include "views/short_label.h"

namespace varnix {

using namespace window_detail;

// --- Language ----------------------------------------------------------------

void TForm1::switchLanguage(bool czech) {
  // The two language actions act as a pair of exclusive choices, kept that way by hand here.
  QAction* chosen = czech ? Cestina : Anglictina;
  QAction* other = czech ? Anglictina : Cestina;
  // Choosing the language already checked does nothing, so the texts are not filled again for no
  // reason.
  if (chosen->isChecked()) return;
  other->setChecked(false);
  chosen->setChecked(true);
  // The language is set in the program's own texts and in the numerva messages before any window
  // is filled.
  NastavCestinu(Cestina->isChecked());
  numerva::DodejDoMessage(czech);
  // Forms 1 to 5 are filled in order, and ended_ is tested before each one, so once it is set
  // nothing more is filled or shown.
  for (int form = 1; form <= 5 && !ended_; ++form) naplnJazyk(form, czech);
  if (ended_) return;
  // The sweep panels are hidden, so their graphs are not left showing texts in the old language.
  Panel6->hide();
  Panel7->hide();
  // The Dependence page comes back with the next computation, in the new language.
  if (Panel2->isHidden()) dependencePanel->hide();
  page7_->setLanguage(czech);
  // The histogram page opens when its results can be saved, otherwise the data page.
  showPage(SaveH->isEnabled() ? TabSheet3 : TabSheet1);
}

void TForm1::CestinaClick() {
  switchLanguage(true);
}
void TForm1::AnglictinaClick() {
  switchLanguage(false);
}

// The label mode of the bottom axis: the two menu items, the combo box and the chart.
void TForm1::chooseLabelMode(bool byIndex) {
  // Keeps the two menu items exclusive and does nothing if the chosen one is already checked.
  QAction* chosen = byIndex ? index1 : NonIndex;
  if (chosen->isChecked()) return;
  (byIndex ? NonIndex : index1)->setChecked(false);
  chosen->setChecked(true);
  // In the combo box, entry 0 means labels by index and entry 1 means labels by value;
  // CBJednHistChange then redraws the chart.
  page1D_->CBValInd()->setCurrentIndex(byIndex ? 0 : 1);
  page1D_->CBJednHistChange();
}

void TForm1::index1Click() {
  chooseLabelMode(true);
}
void TForm1::NonIndexClick() {
  chooseLabelMode(false);
}

// These four read the chart pages' check boxes, and Ulozit stores their answers.
bool TForm1::marks1D() const {
  return page1D_->CBMarks1D()->isChecked();
}
bool TForm1::marks2D() const {
  return page2D_->CBMarks2D()->isChecked();
}
bool TForm1::axis1D() const {
  return page1D_->CBAxis1D()->isChecked();
}
bool TForm1::axis2D() const {
  return page2D_->CBAxis2D()->isChecked();
}

namespace {

// These are the kinds that setCaption can label apart from tab pages, so a Caption row naming any
// other kind is reported instead.
bool takesCaption(const QObject* object) {
  return qobject_cast<const QLabel*>(object) || qobject_cast<const QAbstractButton*>(object) ||
         qobject_cast<const QAction*>(object) || qobject_cast<const QMenu*>(object);
}

// A page of `pages` takes its caption as its tab's text.
void setCaption(QTabWidget* pages, QObject* object, const QString& text) {
  // The tab-page test must come first: a page is also a QWidget, but only a page of `pages` gets a
  // tab text, and other widgets fall through to the typed branches.
  if (auto* page = qobject_cast<QWidget*>(object); page && pages->indexOf(page) >= 0)
    pages->setTabText(pages->indexOf(page), text);
  else if (auto* label = qobject_cast<QLabel*>(object))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(object))
    button->setText(text);
  else if (auto* act = qobject_cast<QAction*>(object))
    act->setText(text);
  else if (auto* menu = qobject_cast<QMenu*>(object))
    menu->setTitle(text);
}

// Names the kind for the missing-object warning; Composed and any value not listed read "composed
// text".
const char* kindName(TextKind kind) {
  switch (kind) {
    case TextKind::Caption:
      return "caption";
    case TextKind::Hint:
      return "hint";
    case TextKind::WindowCaption:
      return "window caption";
    case TextKind::Cell:
      return "heading cell";
    case TextKind::Composed:
      break;
  }
  return "composed text";
}

}  // namespace

// Form 3 and any other number give nullptr, so naplnJazyk fills no texts for them. The const_cast
// returns the main window itself from this const method.
QWidget* TForm1::formWindow(int form) const {
  switch (form) {
    case 1:
      return const_cast<TForm1*>(this);
    case 2:
      return form2_;
    case 4:
      return form4_;
    case 5:
      return form5_;
    default:
      return nullptr;
  }
}

// Turns one text-table row into the object it labels; nullptr means the row cannot be placed, and
// naplnJazyk warns about it.
QObject* TForm1::textTarget(const InterfaceText& entry) const {
  QWidget* window = formWindow(entry.form);
  // Composed texts are built where they are used and are never placed on an object.
  if (!window || entry.kind == TextKind::Composed) return nullptr;
  const QString name = QString::fromLatin1(entry.component);
  // A window caption row applies only if it names the window itself, not a child.
  if (entry.kind == TextKind::WindowCaption) return window->objectName() == name ? window : nullptr;
  // findChild searches the whole tree of children by default, not just direct children.
  QObject* object = window->findChild<QObject*>(name);
  switch (entry.kind) {
    case TextKind::Hint:
      return qobject_cast<QWidget*>(object) || qobject_cast<QAction*>(object) ? object : nullptr;
    case TextKind::Cell: {
      const auto* table = qobject_cast<QTableWidget*>(object);
      // The cell must lie inside the table; with 3 columns, column 3 is already outside.
      const bool inside = table && entry.column >= 0 && entry.column < table->columnCount() &&
                          entry.row >= 0 && entry.row < table->rowCount();
      // Cells are accepted only for form 5, because naplnJazyk writes every cell through form5_.
      return inside && entry.form == 5 ? object : nullptr;
    }
    case TextKind::Caption: {
      auto* page = qobject_cast<QWidget*>(object);
      // Tab pages count only in form 1, since setCaption is always given PageControl1.
      const bool isPage = entry.form == 1 && page && PageControl1->indexOf(page) >= 0;
      return isPage || takesCaption(object) ? object : nullptr;
    }
    default:
      return nullptr;
  }
}

// Fills the texts of window `form` in the language; a row whose object the
// window lacks is reported, not filled.
void TForm1::naplnJazyk(int form, bool czech) {
  // A window that is null skips only the table rows; the extra steps below still run for its form
  // number.
  QWidget* window = formWindow(form);
  // The spreadsheet command's texts first: the caption of KontTisk1 that the
  // text table gives replaces the one set here.
  if (form == 1) HintExcel();
  if (window) {
    for (const InterfaceText& entry : interfaceTexts()) {
      if (entry.form != form) continue;
      QObject* target = textTarget(entry);
      if (!target) {
        // A missing object is only logged, and the remaining rows are still filled.
        qWarning("Varnix: window %d has no object \"%s\" for its %s", form, entry.component,
                 kindName(entry.kind));
        continue;
      }
      const QString text = entry.text(czech);
      switch (entry.kind) {
        case TextKind::WindowCaption:
          window->setWindowTitle(text);
          break;
        case TextKind::Hint:
          setHint(target, text);
          break;
        case TextKind::Cell:
          // The cell is written through form5_, with column before row.
          form5_->setCell(entry.column, entry.row, text);
          break;
        case TextKind::Caption:
          setCaption(PageControl1, target, text);
          break;
        case TextKind::Composed:
          break;
      }
    }
  }
  // Form 1's extras come after its table rows, since Label4 copies the text Label2 has just
  // received.
  if (form == 1) {
    // Label4 of page 4 takes the caption Label2 has just received.
    if (auto* label4 = findChild<QLabel*>(QStringLiteral("Label4")))
      label4->setText(Label2->text());
    // Each chart toolbar translates its own texts.
    for (ChartToolbar* toolbar : findChildren<ChartToolbar*>()) toolbar->retranslate(czech);
    loadQtTranslation(czech);
  }
  // The interval count is written out again in the new wording, but only when there is one to
  // show.
  if (form == 5 && form5_ && form5_->intervalCount() > 0)
    form5_->showIntervalCount(form5_->intervalCount(), czech);
  if (form == 2 && form2_) copyHint(form2_->mailButton(1), form2_->mailButton(0));
  // DoplnShodne also runs the screen check for form 1, which can end the program and so make the
  // loop in switchLanguage stop.
  if (form == 1 || form == 2) DoplnShodne(form);
  // Form 5 is the last form filled. If results are on screen, the computation runs again to
  // rebuild them in the new language, and the selected item of page 2 is restored afterwards.
  if (form == 5 && !Panel2->isHidden()) {
    showPage(TabSheet3);
    PageControl1->show();
    const int item = page1D_->selectedItem();
    VypocetClick();
    page1D_->setSelectedItem(item);
    page1D_->CBJednHistChange();
  }
}

// Qt's own texts (file dialogs, standard buttons, context menus) come from its
// translation catalogue; English needs none.
void TForm1::loadQtTranslation(bool czech) {
  // The translator is installed exactly when Czech is chosen, so if that already holds nothing is
  // done; for example, a Czech request with a translator present returns at once.
  if (czech == (qtTranslator_ != nullptr)) return;
  if (qtTranslator_) {
    QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
  }
  if (!czech) return;
  auto translator = std::make_unique<QTranslator>();
  // If the catalogue cannot be loaded, Qt's texts stay English and qtTranslator_ stays empty, so
  // the next Czech request tries again.
  if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  // It is installed before the unique_ptr moves into qtTranslator_, which then owns it until it is
  // removed.
  QCoreApplication::installTranslator(translator.get());
  qtTranslator_ = std::move(translator);
}

bool TForm1::screenCheck() {
  // Without a screen query, 96 DPI is assumed; any other value shows a warning and ends the
  // program.
  const int dpi = env_.screenDpi ? env_.screenDpi() : 96;
  if (dpi != 96) {
    numerva::DefMessageDlg(
        TextCis(msg::kWarningTitle),
        FormatMessage(u'\t' + TextCis(msg::kScreenDpiWarning), {QString::number(dpi)}),
        numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
    // Returns false after terminate, so DoplnShodne stops before setting any more texts.
    terminate(0);
    return false;
  }
  // Without a width query, 1024 is assumed; a narrower screen ends the program the same way.
  const int width = env_.screenWidth ? env_.screenWidth() : 1024;
  if (width < 1024) {
    numerva::DefMessageDlg(
        TextCis(msg::kWarningTitle),
        FormatMessage(u'\t' + TextCis(msg::kScreenWidthWarning), {QString::number(width)}),
        numerva::mtWarning, numerva::mbOK, numerva::mrOk, 0);
    terminate(0);
    return false;
  }
  return true;
}

// Form 2 is filled by its own window; for form 1 the screen check comes first and decides whether
// the rest runs.
void TForm1::DoplnShodne(int form) {
  if (form == 2) {
    if (form2_) form2_->fill(Cestina->isChecked(), CisVerze);
    return;
  }
  if (form != 1) return;
  if (!screenCheck()) return;
  setWindowTitle(QStringLiteral("V a r n i x  -  Version ") + numerva::Verze(env_.programFile));
  copyHint(Otevt1, OpenRawData);
  copyHint(Vypocet1, Vypocet);
  copyHint(Konec1, BKonec);
  copyHint(Pedvolenhodnoty1, BDefHodn);
  copyHint(OAdresach, OAdresach1);
  copyHint(OVerzi, OVerzi1);
  // The hint of StringGrid4 is copied onto StringGrid5.
  copyHint(findChild<QWidget*>(QStringLiteral("StringGrid5")),
           findChild<QWidget*>(QStringLiteral("StringGrid4")));
  Prerus1->setText(Prerus->text());
  if (auto* label5 = page1D_->findChild<ShortLabel*>(QStringLiteral("Label5")))
    if (auto* label6 = page1D_->findChild<ShortLabel*>(QStringLiteral("Label6")))
      label6->setWholeText(label5->wholeText(), label5->names());
  // The table models are refreshed so their headings show the new texts.
  minMaxModel_->refresh();
  rawModel_->refresh();
  // Label2 and Label8 are centred again over their grids, because the new texts change their
  // widths.
  numerva::Centr(Label2, StringGrid9->x(), StringGrid9->width());
  numerva::Centr(Label8, StringGrid2->x(), StringGrid2->width());
  update();
}

}  // namespace varnix
