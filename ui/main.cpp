// SPDX-License-Identifier: MIT
// jebeem-datum: the window program.
#include <QApplication>

#include "ui/programmstart.h"
#include "ui/tform1.h"

int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  deutsch_einrichten(anwendung);
  schriften_ersetzen();

  TForm1 Form1;
  Form1.zentrieren();
  Form1.show();
  return QApplication::exec();
}
