// SPDX-License-Identifier: MIT
// The user's regional date settings, and the date reader and short-date
// writer built on them.
//
// The settings are a Qt date format (e.g. "dd.MM.yy", "M/d/yy",
// "yyyy-MM-dd") and a locale for month names. For reading, the format
// gives the front ends' short-date reader (jebeem::lies_in_form) the
// order of day, month and year and the date separator, the first
// character between the first two fields (jebeem::datumsform).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "calendar/lesen.h"
#include "calendar/serial.h"
#include "frontend/datumsform.h"

struct Datumseinstellungen {
  QString kurzformat;
  QLocale sprache;

  // The settings of `locale`, by default the user's: on Linux from
  // LC_ALL, LC_TIME or LANG; elsewhere the system's own settings.
  static Datumseinstellungen von(const QLocale& locale = QLocale::system());

  // The order and separator of `kurzformat`, as the date reader takes
  // them; a format without all three fields or a separator gives a form
  // that reads nothing.
  jebeem::Datumsform form() const;
};

// `s` in the short-date format of `e`, with the year always in full.
// Precondition: `s` is a whole-day serial in range.
QString kurzdatum(jebeem::TDate s, const Datumseinstellungen& e);

// A serial, or a day as the calendar library gives it, as a QDate; and a
// QDate as a serial. Precondition for `als_qdate`: `s` is a whole-day
// serial in range; `als_serial` throws jebeem::Fehler for an invalid QDate
// or a day outside the serials (jebeem::serial).
QDate als_qdate(jebeem::TDate s);
QDate als_qdate(const jebeem::GregorianischesDatum& tag);
jebeem::TDate als_serial(QDate tag);
