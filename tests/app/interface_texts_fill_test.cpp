// The interface text table against the windows: every row names an object
// that its window has, and after a language switch every such object shows
// its row's text.
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>

#include "app/correlation_window.h"
#include "texts/interface_texts.h"
#include "window_fixture.h"

namespace {

using apptest::WindowTest;
using varnix::InterfaceText;
using varnix::TextKind;

// Builds the row's label for failure messages, such as "form 2 hint Foo (0, 0)"; `kinds` is
// indexed by the integer value of `row.kind`, so its order has to follow the declaration order of
// TextKind.
QString rowName(const InterfaceText& row) {
  static const char* const kinds[] = {"caption", "hint", "window caption", "cell", "composed"};
  return QStringLiteral("form %1 %2 %3 (%4, %5)")
      .arg(row.form)
      .arg(QLatin1String(kinds[static_cast<int>(row.kind)]), QLatin1String(row.component))
      .arg(row.column)
      .arg(row.row);
}

class InterfaceTextRows : public WindowTest {
 protected:
  // The text that `target`, the object of `row`, shows for the row's kind.
  QString shownText(const InterfaceText& row, QObject* target) {
    // Window captions, hints and cells are read directly; a Cell row ignores `target` and reads
    // the correlation window at (column, row). Caption rows break out to the type checks below.
    switch (row.kind) {
      case TextKind::WindowCaption:
        return qobject_cast<QWidget*>(target)->windowTitle();
      case TextKind::Hint:
        return target->property("varnixHint").toString();
      case TextKind::Cell:
        return window->correlationWindow()->cell(row.column, row.row);
      case TextKind::Caption:
        break;
      case TextKind::Composed:
        return {};
    }
    // A widget that is a page of PageControl1 shows its caption as the tab text, so it is checked
    // before the label, button, action and menu cases. Any other type gives an empty string, which
    // fails against a non-empty row text.
    auto* pages = child<QTabWidget>("PageControl1");
    if (auto* page = qobject_cast<QWidget*>(target); page && pages->indexOf(page) >= 0)
      return pages->tabText(pages->indexOf(page));
    if (auto* label = qobject_cast<QLabel*>(target)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->text();
    if (auto* act = qobject_cast<QAction*>(target)) return act->text();
    if (auto* menu = qobject_cast<QMenu*>(target)) return menu->title();
    return {};
  }
};

TEST_F(InterfaceTextRows, EveryRowFindsItsObjectInItsWindow) {
  start(false);
  ASSERT_FALSE(window->ended());
  QStringList unresolved;
  for (const InterfaceText& row : varnix::interfaceTexts())
    if (row.kind != TextKind::Composed && !window->textTarget(row)) unresolved << rowName(row);
  EXPECT_TRUE(unresolved.isEmpty()) << "rows without an object in their window:\n"
                                    << unresolved.join(u'\n').toStdString();
}

TEST_F(InterfaceTextRows, EveryObjectShowsItsRowInBothLanguages) {
  start();
  ASSERT_FALSE(window->ended());
  // Czech is checked first and English second, so the second pass also proves that switching back
  // replaces every Czech text.
  for (bool czech : {true, false}) {
    if (czech)
      window->CestinaClick();
    else
      window->AnglictinaClick();
    QStringList wrong;
    for (const InterfaceText& row : varnix::interfaceTexts()) {
      if (row.kind == TextKind::Composed) continue;
      QObject* target = window->textTarget(row);
      // Without an object there is nothing to read, so the test stops at the first such row.
      ASSERT_NE(target, nullptr) << rowName(row).toStdString();
      const QString shown = shownText(row, target);
      if (shown != row.text(czech)) wrong << rowName(row) + QStringLiteral(": ") + shown;
    }
    EXPECT_TRUE(wrong.isEmpty()) << (czech ? "Czech" : "English") << ", rows not shown:\n"
                                 << wrong.join(u'\n').toStdString();
  }
}

}  // namespace
