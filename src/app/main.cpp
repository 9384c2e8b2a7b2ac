// Creates the application and its main window.
#include <QApplication>
#include <QMainWindow>

#include "game/forms/game_screen_forms.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zentor");
  zentor::InstallFormsGameScreen();
  QMainWindow window;
  window.setWindowTitle("Zentor");
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
