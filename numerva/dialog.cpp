// The message dialog whose standard buttons can speak Czech.
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <memory>

#include "numerva.h"

namespace numerva {
namespace {

// Language of the dialog buttons; English while the library is loaded.
bool Cestina = false;

struct ButtonKind {
  TMsgDlgButtons bit;
  int modalResult;
  const char* caption;
  QMessageBox::ButtonRole role;
};

// In the order the dialog lays its buttons out.
constexpr ButtonKind kButtons[] = {
    {mbYes, mrYes, "&Yes", QMessageBox::YesRole},
    {mbNo, mrNo, "&No", QMessageBox::NoRole},
    {mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {mbCancel, mrCancel, "Cancel", QMessageBox::RejectRole},
    {mbAbort, mrAbort, "&Abort", QMessageBox::RejectRole},
    {mbRetry, mrRetry, "&Retry", QMessageBox::AcceptRole},
    {mbIgnore, mrIgnore, "&Ignore", QMessageBox::AcceptRole},
    {mbAll, mrAll, "&All", QMessageBox::YesRole},
    {mbNoToAll, mrNoToAll, "N&o to All", QMessageBox::NoRole},
    {mbYesToAll, mrYesToAll, "Yes to &All", QMessageBox::YesRole},
    {mbHelp, mrNone, "&Help", QMessageBox::HelpRole},
    {mbClose, mrClose, "&Close", QMessageBox::RejectRole},
};

QString czechCaption(const QString& caption) {
  if (caption == QLatin1String("&Yes")) return QStringLiteral("&Ano");
  if (caption == QLatin1String("&No")) return QStringLiteral("&Ne");
  if (caption == QLatin1String("Cancel")) return QStringLiteral("&Storno");
  return caption;
}

QMessageBox::Icon iconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
    case mtCustom:
      break;
  }
  return QMessageBox::NoIcon;
}

constexpr const char* kModalResult = "modalResult";

}  // namespace

void DodejDoMessage(bool Bol) {
  Cestina = Bol;
}

int DefMessageDlg(const QString& Title, const QString& Msg, TMsgDlgType DlgType,
                  TMsgDlgButtons Buttons, int DefButton, int HelpCtx) {
  auto box = std::make_unique<QMessageBox>();
  box->setIcon(iconOf(DlgType));
  box->setText(Msg);
  box->setTextFormat(Qt::PlainText);
  box->setFont(QFont(QStringLiteral("Arial"), 8));
  box->setWindowTitle(Title);
  box->setProperty("helpContext", HelpCtx);

  QPushButton* escape = nullptr;
  QPushButton* byResult[16] = {};
  for (const ButtonKind& kind : kButtons) {
    if (!(Buttons & kind.bit)) continue;
    QString caption = QString::fromLatin1(kind.caption);
    if (Cestina) caption = czechCaption(caption);
    auto* button = new QPushButton(caption);
    button->setProperty(kModalResult, kind.modalResult);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    box->addButton(button, kind.role);
    if (kind.modalResult == DefButton) {
      box->setDefaultButton(button);
      button->setFocus();
    }
    if (kind.modalResult >= 0 && kind.modalResult < 16) byResult[kind.modalResult] = button;
  }
  // Esc answers like Cancel, or No, or OK, whichever the dialog has.
  for (int result : {mrCancel, mrNo, mrOk})
    if (!escape && byResult[result]) escape = byResult[result];
  if (escape) box->setEscapeButton(escape);

  box->exec();
  if (auto* clicked = box->clickedButton()) {
    return clicked->property(kModalResult).toInt();
  }
  return mrCancel;
}

}  // namespace numerva
