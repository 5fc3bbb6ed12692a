// SPDX-License-Identifier: MIT

// The toolkit's floor for start-up: an empty Qt window of the program's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(250, 108);
  window.show();
  return QApplication::exec();
}
