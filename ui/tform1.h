// SPDX-License-Identifier: MIT
// The program's one window: a month calendar and the J'ebeem date pickers,
// each with an "umrechnen" button that converts into the other calendar.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

#include "ui/datumseinstellungen.h"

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

  // Places the window in the middle of its screen (see mittig).
  void zentrieren();

 private:
  // The constructor's steps, in its order.
  void groessen_anpassen();
  void auswahl_einrichten();
  void befehle_verbinden();
  void menue_mit_f10_oeffnen();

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

// Where a window frame of `rahmen` goes on a screen area `bereich`: in its
// middle, but never with the top or left edge outside it, so that a window
// larger than the screen keeps its menu and top-left corner on screen.
QPoint mittig(QSize rahmen, const QRect& bereich);
