// SPDX-License-Identifier: MIT
#include "desktop/plasma/jebeemkalender.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/serial.h"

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

QHash<QDate, CalendarEvents::CalendarEventsPlugin::SubLabel>
JebeemKalender::unterschriften(const QDate& start, const QDate& ende) {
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
    labels.reserve(static_cast<int>(tage.size()));
    std::string text;
    for (std::size_t i = 0; i < tage.size(); ++i) {
      text.clear();
      jebeem::ergebnistext_anhaengen(text, tage[i], jebeem::tiedatum, daten[i]);
      SubLabel label;
      label.dayLabel = QString::number(daten[i].tag) + QLatin1Char('.');
      label.label = QString::fromStdString(text);
      label.priority = SubLabelPriority::Low;
      labels.insert(QDate::fromJulianDay(julianisch(tage[i])), label);
    }
  } catch (const std::exception&) {
    // The days are checked above; should the library still refuse one,
    // the month stays without labels rather than the clock failing.
    labels.clear();
  }
  return labels;
}

void JebeemKalender::loadEventsForDateRange(const QDate& start,
                                            const QDate& ende) {
  Q_EMIT subLabelReady(unterschriften(start, ende));
}
