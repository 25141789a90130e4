// SPDX-License-Identifier: MIT
#include "datumseinstellungen.h"

#include <array>
#include <optional>

namespace {

using Feld = jebeem::Datumsfeld;

// The order of the fields in `format` and the separator after the first.
// Quoted text ('...') and weekday names (ddd, dddd) are no fields.
struct Aufbau {
  std::array<Feld, 3> reihenfolge{};
  int anzahl = 0;
  std::optional<QChar> trenner;
};

// Calls `run(zeichen, laenge)` for each run of one format letter and
// `text(zeichen)` for each literal character, quoted ones included.
template <typename Lauf, typename Text>
void zerlege(const QString& format, Lauf run, Text text) {
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      qsizetype j = i + 1;
      if (j < format.size() && format[j] == u'\'') {  // '' is one quote
        text(QChar(u'\''));
        i = j + 1;
        continue;
      }
      for (; j < format.size(); ++j) {
        if (format[j] == u'\'') {
          if (j + 1 < format.size() && format[j + 1] == u'\'') {
            text(QChar(u'\''));
            ++j;
            continue;
          }
          break;
        }
        text(format[j]);
      }
      i = j + 1;
      continue;
    }
    if (c.isLetter() && c.unicode() < 128) {
      qsizetype j = i;
      while (j < format.size() && format[j] == c) ++j;
      run(c, j - i);
      i = j;
      continue;
    }
    text(c);
    ++i;
  }
}

Aufbau aufbau(const QString& format) {
  Aufbau a;
  bool gesehen[3] = {false, false, false};
  auto feld = [&](Feld f) {
    const auto n = static_cast<std::size_t>(f);
    if (gesehen[n] || a.anzahl == 3) return;
    gesehen[n] = true;
    a.reihenfolge[static_cast<std::size_t>(a.anzahl++)] = f;
  };
  zerlege(
      format,
      [&](QChar c, qsizetype laenge) {
        if (c == u'd' && laenge <= 2) feld(Feld::tag);
        if (c == u'M') feld(Feld::monat);
        if (c == u'y') feld(Feld::jahr);
      },
      [&](QChar c) {
        if (a.anzahl == 1 && !a.trenner && !c.isSpace()) a.trenner = c;
      });
  return a;
}

}  // namespace

Datumseinstellungen Datumseinstellungen::von(const QLocale& locale) {
  return {locale.dateFormat(QLocale::ShortFormat), locale};
}

jebeem::Datumsform Datumseinstellungen::form() const {
  const Aufbau a = aufbau(kurzformat);
  if (a.anzahl != 3 || !a.trenner) return {a.reihenfolge, {}};
  return {a.reihenfolge, QString(*a.trenner).toStdString()};
}

jebeem::TDate datum_lesen(const QString& text, const Datumseinstellungen& e) {
  return jebeem::lies_in_form(text.toStdString(), e.form());
}

QString kurzdatum(jebeem::TDate s, const Datumseinstellungen& e) {
  // The format with every year field written in full; the rest as it is,
  // quoting each literal so that it stays literal.
  QString format, woertlich;
  const auto woertlich_anhaengen = [&] {
    if (woertlich.isEmpty()) return;
    format += u'\'' + woertlich.replace(u'\'', QStringLiteral("''")) + u'\'';
    woertlich.clear();
  };
  zerlege(
      e.kurzformat,
      [&](QChar c, qsizetype laenge) {
        woertlich_anhaengen();
        format += (c == u'y') ? QStringLiteral("yyyy") : QString(laenge, c);
      },
      [&](QChar c) { woertlich += c; });
  woertlich_anhaengen();
  return e.sprache.toString(als_qdate(s), format);
}

QDate als_qdate(jebeem::TDate s) {
  const std::chrono::year_month_day ymd = jebeem::gregorianisch(s);
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

jebeem::TDate als_serial(QDate tag) {
  if (!tag.isValid()) throw jebeem::Fehler("Es ist kein Tag gewählt.");
  return jebeem::serial(tag.year(), tag.month(), tag.day());
}
