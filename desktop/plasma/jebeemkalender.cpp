// SPDX-License-Identifier: MIT
#include "desktop/plasma/jebeemkalender.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/serial.h"
#include "jebeemdatum_debug.h"

namespace {

// QDate counts Julian days; the library counts days from 30.12.1899,
// which is Julian day 2415019.
constexpr qint64 julianischer_tag_null = 2415019;

qint64 julianisch(jebeem::TDate s) {
  return static_cast<qint64>(s) + julianischer_tag_null;
}

jebeem::TDate serial_von(qint64 julianischer_tag) {
  return static_cast<jebeem::TDate>(julianischer_tag - julianischer_tag_null);
}

}  // namespace

JebeemKalender::JebeemKalender(QObject* eltern)
    : CalendarEvents::CalendarEventsPlugin(eltern) {}

QString JebeemKalender::einstellungsdatei() {
  return QStandardPaths::writableLocation(
             QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/plasma_calendar_jebeemdatum");
}

JebeemEinstellungen JebeemKalender::einstellungen_lesen() {
  JebeemEinstellungen e;
  const QSettings datei(einstellungsdatei(), QSettings::IniFormat);
  if (datei.status() != QSettings::NoError) {
    qCWarning(JEBEEMDATUM) << "Einstellungen nicht lesbar, es gelten die "
                              "Vorgaben:"
                           << einstellungsdatei();
    return e;
  }
  e.monatsname = datei.value(QStringLiteral("showMonthName"), true).toBool();
  e.punkt = datei.value(QStringLiteral("dayDot"), true).toBool();
  e.tag_unten = datei.value(QStringLiteral("showDayLabel"), true).toBool();
  return e;
}

QHash<QDate, CalendarEvents::CalendarEventsPlugin::SubLabel>
JebeemKalender::unterschriften(const QDate& start, const QDate& ende,
                               const JebeemEinstellungen& e) {
  QHash<QDate, SubLabel> labels;
  if (!start.isValid() || !ende.isValid() || ende < start) return labels;
  // The shown days within the library's range, one batch through it.
  const qint64 von =
      std::max(start.toJulianDay(), julianisch(jebeem::erster_tag));
  const qint64 bis =
      std::min(ende.toJulianDay(), julianisch(jebeem::letzter_tag));
  if (bis < von) return labels;
  std::vector<jebeem::TDate> tage;
  tage.reserve(static_cast<std::size_t>(bis - von + 1));
  for (qint64 j = von; j <= bis; ++j) tage.push_back(serial_von(j));
  try {
    const std::vector<jebeem::JebeemDatum> daten =
        jebeem::jebeem_daten(tage, jebeem::tiedatum);
    labels.reserve(static_cast<decltype(labels.size())>(tage.size()));
    std::string text;
    for (std::size_t i = 0; i < tage.size(); ++i) {
      text.clear();
      jebeem::ergebnistext_anhaengen(text, tage[i], jebeem::tiedatum, daten[i]);
      SubLabel label;
      if (e.tag_unten) {
        if (e.monatsname && daten[i].tag == 1) {
          label.dayLabel = QString::fromStdString(jebeem::monatsname(daten[i]));
        } else {
          label.dayLabel = QString::number(daten[i].tag);
          if (e.punkt) label.dayLabel += QLatin1Char('.');
        }
      }
      label.label = QString::fromStdString(text);
      label.priority = SubLabelPriority::High;
      labels.insert(QDate::fromJulianDay(julianisch(tage[i])), label);
    }
  } catch (const std::exception& fehler) {
    // The days are checked above; should the library still refuse one,
    // the month stays without labels rather than the clock failing.
    qCWarning(JEBEEMDATUM) << "Kein J'ebeem-Datum für"
                           << QDate::fromJulianDay(von) << "bis"
                           << QDate::fromJulianDay(bis) << ":" << fehler.what();
    labels.clear();
  }
  return labels;
}

void JebeemKalender::loadEventsForDateRange(const QDate& start,
                                            const QDate& ende) {
  Q_EMIT subLabelReady(unterschriften(start, ende, einstellungen_lesen()));
}
