// SPDX-License-Identifier: MIT
// A month calendar that marks today with a circle, shows each day's J'ebeem
// date, keeps its selection on the month it shows, and takes a typed date.
//
// - Whatever changes the month shown (the arrows, the month menu, the year
//   field, the mouse wheel), the selection moves along to the same day
//   number there (the month's last day where it is shorter), so that the
//   day that "umrechnen" converts is always on screen.
// - Hovering a day, or moving the keyboard to it, shows its J'ebeem date
//   as a tooltip just above the day's row, over the calendar only, so
//   that it never hides another control; a click where it shows goes
//   through it. Screen readers hear each day as a full date with its
//   weekday (zugaenglichkeit.h).
// - Typing a digit on the day grid, or pasting with Ctrl+V there, opens a
//   small field over the weekday names, so that every day stays in view
//   and takes a click. It reads "29.02.2272" or "2272-02-29"
//   (day and month with one or two digits, the year in full, digits of
//   any script, blanks and line ends around it ignored). A readable day
//   is selected on Enter or when the field loses the focus; anything else
//   stays in the field, marked, with a short hint beside the calendar,
//   and a beep; converting then fails with the hint until it is mended.
//   Escape drops it, and so does a click on the calendar (a day, the
//   month's arrows) or another month shown: the click's day counts.
#pragma once

#include <QCalendarWidget>
#include <QColor>

class QAbstractItemView;
class QAction;
class QLabel;
class QLineEdit;

class MonatsKalender : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonatsKalender(QWidget* parent = nullptr);

  // What the typed-date field makes of `text`: the day, or, when there is
  // none in minimum..maximum, an invalid date and the hint to show.
  struct Lesung {
    QDate tag;
    QString hinweis;
  };
  static Lesung lesen(const QString& text, QDate minimum, QDate maximum);

  // The day to convert: the selected one, or the one typed into the open
  // field, which this selects. Throws jebeem::Fehler with the field's hint
  // while the field holds no day, so that no other day is converted.
  QDate zu_rechnender_tag();

  // The day shown in the day grid's cell `zelle`; invalid for the
  // weekday headers.
  QDate tag_der_zelle(const QModelIndex& zelle) const;

  // The day as a screen reader reads its cell: "Dienstag, 30. April
  // 2272", then ", heute" and ", ausgewählt" where they hold.
  QString tagesname(QDate tag) const;

  // The J'ebeem date of `tag` as the forward command writes it; empty for
  // a day outside the date serials.
  static QString jebeem_text(QDate tag);

  // The day grid, the typed-date field and its hint.
  QAbstractItemView* tagesraster() const { return tage; }

 protected:
  void paintCell(QPainter* painter, const QRect& rect,
                 QDate date) const override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;

 private:
  bool taste_auf_raster(const QKeyEvent& taste);
  void seite_gewechselt(int jahr, int monat);
  // The J'ebeem date of the day in `zelle` as a tooltip above its row,
  // which lets clicks through (tipp_platzieren).
  void tipp_zeigen(const QModelIndex& zelle);
  void tipp_platzieren(QLabel& tipp, const QRect& feld) const;
  void eingabe_oeffnen(const QString& text);
  void eingabe_schliessen();
  // Selects the typed day and closes the field; or marks the field and
  // beeps. Returns whether the day was taken.
  bool eingabe_uebernehmen();
  void markieren(const QString& hinweis);
  void hinweis_platzieren();
  // Today's circle and Saturday and Sunday in a red that stays readable
  // in the palette.
  void farben_anpassen();

  QAbstractItemView* tage = nullptr;
  QLineEdit* eingabe = nullptr;
  QLabel* hinweis = nullptr;  // shows `hinweistext`, umbrechbar
  QString hinweistext;
  QAction* warnzeichen = nullptr;
  // Set while Escape leaves the field: its text is not taken.
  bool verwerfen = false;
  // Today's circle, on a day and on the selected day (farben_anpassen).
  QColor kreis_farbe, kreis_gewaehlt;
};
