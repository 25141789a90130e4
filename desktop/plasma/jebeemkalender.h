// SPDX-License-Identifier: MIT
// The J'ebeem date in the month view of Plasma's digital clock (Plasma 6
// on Qt 6 / KF6, Plasma 5.27 on Qt 5 / KF5, one source): a calendar plugin
// that answers every shown month with a sub-label for each day, its
// J'ebeem day under the day's number ("6.", or the month's name on the
// first day of a J'ebeem month) and the whole date as the library writes
// it as the day's tooltip and header line
// ("6. Vriha'vriha 524 nach der stummen Zeit").
//
// Beside other calendar plugins (Plasma's alternate calendar, holidays)
// Plasma keeps one sub-label per day and lets the higher priority win.
// Ours is High, above every system of the alternate calendar (Low) and
// the holidays (Default), so the outcome does not hang on which plugin
// answers first: the header and the tooltip always name the J'ebeem date.
// Under the day stands the J'ebeem day, unless the user leaves that place
// to the other calendar in the settings page (then ours sends no day
// label, and Plasma fills it from theirs).
//
// Days outside 01.01.0001 to 31.12.9999 get no label. The plugin knows the
// calendar only through the library.
#pragma once

#include <CalendarEvents/CalendarEventsPlugin>
#include <QDate>
#include <QHash>
#include <QString>

// What the settings page sets; read anew for every month asked.
struct JebeemEinstellungen {
  bool monatsname = true;  // the month's name under its first day
  bool punkt = true;       // "6." rather than "6"
  bool tag_unten = true;   // the J'ebeem day under each day at all
};

class JebeemKalender : public CalendarEvents::CalendarEventsPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.kde.CalendarEventsPlugin" FILE "jebeemdatum.json")
  Q_INTERFACES(CalendarEvents::CalendarEventsPlugin)

 public:
  explicit JebeemKalender(QObject* eltern = nullptr);

  void loadEventsForDateRange(const QDate& start, const QDate& ende) override;

  // The settings file the settings page writes (INI, keys in [General]).
  static QString einstellungsdatei();
  static JebeemEinstellungen einstellungen_lesen();

  // The sub-labels of the days from `start` to `ende`, both included; the
  // days outside the library's range are left out. Never throws.
  static QHash<QDate, CalendarEvents::CalendarEventsPlugin::SubLabel>
  unterschriften(const QDate& start, const QDate& ende,
                 const JebeemEinstellungen& e = {});
};
