// SPDX-License-Identifier: MIT
// A month calendar that marks today with a circle, names its own buttons
// and day grid for screen readers, and takes a typed date.
//
// Typing a digit on the day grid opens a small field below the grid. A date
// written as Germans write it, "29.02.2272" (day and month with one or two
// digits, the year in full), and Enter select that day. A text that is no
// day in the calendar's range is refused with a beep and stays for
// correction; Escape, or leaving the field, drops it.
#pragma once

#include <QCalendarWidget>

class QLineEdit;

class MonatsKalender : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonatsKalender(QWidget* parent = nullptr);

  // The day in `text`, written "T.M.JJJJ" with one or two digits for day
  // and month and four for the year (jebeem::lies_tmj); invalid when it is
  // none.
  static QDate lies_tag(const QString& text);

 protected:
  void paintCell(QPainter* painter, const QRect& rect,
                 QDate date) const override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

 private:
  void eingabe_oeffnen(const QString& erstes_zeichen);
  void eingabe_schliessen();
  void eingabe_uebernehmen();

  QWidget* tage = nullptr;
  QLineEdit* eingabe = nullptr;

  // Saturday and Sunday in a red that stays readable in the palette.
  void farben_anpassen();
};
