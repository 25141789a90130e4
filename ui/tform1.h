// The program's one window: a month calendar and the J'ebeem date pickers,
// each with an "umrechnen" button that converts into the other calendar.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "datumseinstellungen.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Where the commands take the user's date settings from, at every click.
  using Einstellungsquelle = std::function<Datumseinstellungen()>;

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Tests hand the window other date settings through this.
  void setzeEinstellungsquelle(Einstellungsquelle quelle);

  // Places the window in the middle of its screen.
  void zentrieren();

 private:
  void FormCreate();
  void MonatsnamenFuellen();

  void Button1Click();
  void Button2Click();
  void About1Click();
  void Beenden1Click();

  // Runs a command; an error it raises goes to the error box.
  template <void (TForm1::*befehl)()>
  void ausfuehren();

  std::unique_ptr<Ui::TForm1> ui;
  QStringList monatsnamen;
  Einstellungsquelle einstellungen;
};
