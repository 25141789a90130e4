// SPDX-License-Identifier: MIT
#include "ui/datumseinstellungen.h"

#include "frontend/datumsmuster.h"

Datumseinstellungen Datumseinstellungen::von(const QLocale& locale) {
  return {locale.dateFormat(QLocale::ShortFormat), locale};
}

jebeem::Datumsform Datumseinstellungen::form() const {
  return jebeem::datumsform(kurzformat.toStdString());
}

QString kurzdatum(jebeem::TDate s, const Datumseinstellungen& e) {
  return e.sprache.toString(
      als_qdate(s), QString::fromStdString(
                        jebeem::mit_vollem_jahr(e.kurzformat.toStdString())));
}

QDate als_qdate(jebeem::TDate s) { return als_qdate(jebeem::gregorianisch(s)); }

QDate als_qdate(const jebeem::GregorianischesDatum& tag) {
  return {tag.jahr, tag.monat, tag.tag};
}

jebeem::TDate als_serial(QDate tag) {
  if (!tag.isValid()) throw jebeem::Fehler("Es ist kein Tag gewählt.");
  return jebeem::serial({tag.year(), tag.month(), tag.day()});
}
