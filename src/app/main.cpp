// Creates the application and its main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zentor");
  QMainWindow window;
  window.setWindowTitle("Zentor");
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
