// SPDX-License-Identifier: MIT
// The user's regional date settings, and the date reader and short-date
// writer built on them.
//
// The settings are a Qt date format (e.g. "dd.MM.yy", "M/d/yy",
// "yyyy-MM-dd") and a locale for month names. From the format the reader
// takes the order of day, month and year and the date separator, the first
// character between the first two fields. It reads exactly three numbers
// separated by that character, in that order; the year as written, from
// 1 to 9999.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "serial.h"

struct Datumseinstellungen {
  QString kurzformat;
  QLocale sprache;

  // The settings of `locale`, by default the user's: on Linux from
  // LC_ALL, LC_TIME or LANG; elsewhere the system's own settings.
  static Datumseinstellungen von(const QLocale& locale = QLocale::system());
};

// The serial of `text` read under `e`. Throws jebeem::Fehler
// "'<text>' ist kein gültiges Datum" when it cannot be read.
jebeem::TDate datum_lesen(const QString& text, const Datumseinstellungen& e);

// `s` in the short-date format of `e`, with the year always in full.
// Precondition: `s` is a whole-day serial in range.
QString kurzdatum(jebeem::TDate s, const Datumseinstellungen& e);

// A serial as a QDate and back. Precondition for `als_qdate`: `s` is a
// whole-day serial in range; `als_serial` throws jebeem::Fehler for a day
// outside 0001-01-01..9999-12-31.
QDate als_qdate(jebeem::TDate s);
jebeem::TDate als_serial(QDate tag);
