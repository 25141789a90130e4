// SPDX-License-Identifier: MIT
// The J'ebeem date in the month view of Plasma 5's digital clock: a
// calendar plugin that answers every shown month with a sub-label for each
// day, its J'ebeem day under the day's number ("6.") and the whole date as
// the library writes it as the day's tooltip and header line
// ("6. Vriha'vriha 524 nach der stummen Zeit").
//
// Days outside 01.01.0001 to 31.12.9999 get no label. The plugin is Qt 5,
// as Plasma 5 is; it knows the calendar only through the library.
#pragma once

#include <CalendarEvents/CalendarEventsPlugin>
#include <QDate>
#include <QHash>

class JebeemKalender : public CalendarEvents::CalendarEventsPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.kde.CalendarEventsPlugin" FILE "jebeemdatum.json")
  Q_INTERFACES(CalendarEvents::CalendarEventsPlugin)

 public:
  explicit JebeemKalender(QObject* eltern = nullptr);

  void loadEventsForDateRange(const QDate& start, const QDate& ende) override;

  // The sub-labels of the days from `start` to `ende`, both included; the
  // days outside the library's range are left out. Never throws.
  static QHash<QDate, CalendarEvents::CalendarEventsPlugin::SubLabel>
  unterschriften(const QDate& start, const QDate& ende);
};
