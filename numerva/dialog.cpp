// The message dialog whose standard buttons can speak Czech: the language
// flag, and the call into the widgets module that shows the dialog.
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <cstdio>

#include "numerva.h"
#include "widgets_module.h"

#if !defined(Q_OS_WIN)
#include <dlfcn.h>
#endif

namespace numerva {
namespace {

// Language of the dialog buttons; English while the library is loaded.
bool Cestina = false;

// Why the widgets module could not be loaded; empty while it could.
QString moduleFailure;

// The folder of this library file, where the widgets module lies beside it.
// NUMERVA_WIDGETS_FOLDER names another folder: the tests point it to one
// without the module, to see what the dialog does when it cannot be shown.
QString libraryFolder() {
  const QString folder = qEnvironmentVariable("NUMERVA_WIDGETS_FOLDER");
  if (!folder.isEmpty()) return folder;
#if defined(Q_OS_WIN)
  return QString();
#else
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DodejDoMessage), &info) == 0 || !info.dli_fname)
    return QString();
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
}

detail::WidgetsModule loadWidgetsModule(bool& loaded) {
  detail::WidgetsModule module{};
  const QString folder = libraryFolder();
  QLibrary library(folder.isEmpty() ? QStringLiteral(NUMERVA_WIDGETS_MODULE)
                                    : folder + u'/' + QStringLiteral(NUMERVA_WIDGETS_MODULE));
  if (library.load()) {
    module.messageDialog =
        reinterpret_cast<decltype(module.messageDialog)>(library.resolve("numervaMessageDialog"));
    module.centreLabel =
        reinterpret_cast<decltype(module.centreLabel)>(library.resolve("numervaCentreLabel"));
  }
  loaded = module.messageDialog && module.centreLabel;
  if (!loaded) {
    moduleFailure =
        QStringLiteral("cannot load " NUMERVA_WIDGETS_MODULE ": ") + library.errorString();
    std::fprintf(stderr, "numerva: %s\n", qPrintable(moduleFailure));
  }
  // The module stays loaded until the program ends.
  return module;
}

}  // namespace

namespace detail {

const WidgetsModule* widgetsModule() {
  static bool loaded = false;
  static const WidgetsModule module = loadWidgetsModule(loaded);
  return loaded ? &module : nullptr;
}

}  // namespace detail

void DodejDoMessage(bool Bol) {
  Cestina = Bol;
}

int DefMessageDlg(const QString& Title, const QString& Msg, TMsgDlgType DlgType,
                  TMsgDlgButtons Buttons, int DefButton, int HelpCtx) {
  const detail::WidgetsModule* widgets = detail::widgetsModule();
  if (!widgets) {
    // Nobody saw the question, so nobody agreed: say so on one line and cancel.
    QString text = Msg;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "numerva: message dialog \"%s\" (\"%s\") not shown, answered Cancel: %s\n",
                 qPrintable(Title), qPrintable(text), qPrintable(moduleFailure));
    return mrCancel;
  }
  return widgets->messageDialog(Title, Msg, DlgType, Buttons, DefButton, HelpCtx, Cestina);
}

}  // namespace numerva
