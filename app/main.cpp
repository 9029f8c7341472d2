// Program entry of Varnix.
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnix"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Varnix"));
  window.setMinimumSize(1000, 600);
  window.show();
  return QApplication::exec();
}
