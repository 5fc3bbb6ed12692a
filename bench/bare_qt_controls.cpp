// SPDX-License-Identifier: MIT

// What the toolkit needs to show the program's content, without any of the
// program's own code: the same window with the same three controls, caption
// and font, built directly in code.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  QFont font = window.font();
  font.setFamilies({QStringLiteral("VL PGothic")});
  font.setPixelSize(12);
  window.setFont(font);
  window.setWindowTitle(QStringLiteral("来年を求めるプログラム"));
  QLineEdit upper(&window);
  upper.setGeometry(16, 16, 121, 20);
  QLineEdit lower(&window);
  lower.setGeometry(16, 48, 121, 20);
  QPushButton button(QStringLiteral("来年"), &window);
  button.setGeometry(152, 32, 75, 25);
  window.resize(250, 108);
  window.show();
  return QApplication::exec();
}
