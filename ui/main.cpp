#include <QApplication>
#include <QIcon>

#include "deutsch.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  deutsch_einrichten(anwendung);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/jebeem-datum.png")));

  TForm1 Form1;
  Form1.zentrieren();
  Form1.show();
  return QApplication::exec();
}
