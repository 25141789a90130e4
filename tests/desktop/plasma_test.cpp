// SPDX-License-Identifier: MIT
// The Plasma calendar plugin as Plasma 5.27's digital clock meets it:
// found among the "plasmacalendarplugins" on QT_PLUGIN_PATH by its
// metadata, loaded with QPluginLoader, asked for the days of a month's
// grid (six weeks from a Monday) and heard on subLabelReady. Every day's
// label is compared with the library's text of that day.
#include <CalendarEvents/CalendarEventsPlugin>
#include <KPluginMetaData>
#include <QFile>
#include <QPluginLoader>
#include <QtTest>

#include "calendar/jebeem.h"
#include "calendar/serial.h"

using SubLabel = CalendarEvents::CalendarEventsPlugin::SubLabel;

namespace {

// What the library says of the Gregorian day `tag`.
QString bibliothekstext(const QDate& tag) {
  const jebeem::Ergebnis r = jebeem::nach_jebeem(
      jebeem::serial(tag.year(), tag.month(), tag.day()), jebeem::tiedatum);
  return QString::fromStdString(r.text);
}

QString bibliothekstag(const QDate& tag) {
  const jebeem::Ergebnis r = jebeem::nach_jebeem(
      jebeem::serial(tag.year(), tag.month(), tag.day()), jebeem::tiedatum);
  return QString::number(r.datum.tag) + QLatin1Char('.');
}

bool im_bereich(const QDate& tag) {
  return tag >= QDate(1, 1, 1) && tag <= QDate(9999, 12, 31);
}

}  // namespace

class PlasmaTest : public QObject {
  Q_OBJECT

  QPluginLoader lader_;
  CalendarEvents::CalendarEventsPlugin* plugin_ = nullptr;

  // The sub-labels the plugin sends for `start` to `ende`.
  QHash<QDate, SubLabel> frage(const QDate& start, const QDate& ende) {
    QHash<QDate, SubLabel> antwort;
    int signale = 0;
    // SubLabel is no registered metatype: a lambda, not a QSignalSpy.
    const QMetaObject::Connection c =
        connect(plugin_, &CalendarEvents::CalendarEventsPlugin::subLabelReady,
                this, [&](const QHash<QDate, SubLabel>& labels) {
                  ++signale;
                  antwort.insert(labels);
                });
    plugin_->loadEventsForDateRange(start, ende);
    disconnect(c);
    [&] { QCOMPARE(signale, 1); }();
    return antwort;
  }

 private Q_SLOTS:
  void initTestCase() {
    // Found as Plasma finds its calendar plugins: by metadata, by id.
    const QVector<KPluginMetaData> plugins =
        KPluginMetaData::findPlugins(QStringLiteral("plasmacalendarplugins"));
    KPluginMetaData gefunden;
    for (const KPluginMetaData& p : plugins) {
      if (p.pluginId() == QLatin1String("jebeemdatum")) gefunden = p;
    }
    QVERIFY2(gefunden.isValid(), "jebeemdatum not on QT_PLUGIN_PATH");
    // The name and description the clock's settings list.
    QCOMPARE(gefunden.name(), QStringLiteral("J'ebeem-Datum"));
    QVERIFY(gefunden.description().contains(QStringLiteral("J'ebeem-Datum")));
    lader_.setFileName(gefunden.fileName());
    QVERIFY2(lader_.load(), qPrintable(lader_.errorString()));
    plugin_ =
        qobject_cast<CalendarEvents::CalendarEventsPlugin*>(lader_.instance());
    QVERIFY(plugin_ != nullptr);
  }

  // Published days: the tie day with its capital "S", the day before it
  // at the end of a year, and a day of the example in the README.
  void bekannteTage_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("tageszahl");
    QTest::addColumn<QString>("text");
    QTest::newRow("Tietag")
        << QDate(2270, 12, 17) << QStringLiteral("1.")
        << QStringLiteral("1. Nargo'nargo 524 nach der Stummen Zeit");
    QTest::newRow("Tag davor")
        << QDate(2270, 12, 16) << QStringLiteral("15.")
        << QStringLiteral("15. Noctro'noctro 523 nach der stummen Zeit");
    QTest::newRow("Tag danach")
        << QDate(2270, 12, 18) << QStringLiteral("2.")
        << QStringLiteral("2. Nargo'nargo 524 nach der stummen Zeit");
    QTest::newRow("30.04.2272")
        << QDate(2272, 4, 30) << QStringLiteral("6.")
        << QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit");
  }
  void bekannteTage() {
    QFETCH(QDate, tag);
    QFETCH(QString, tageszahl);
    QFETCH(QString, text);
    const QHash<QDate, SubLabel> labels = frage(tag, tag);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.value(tag).dayLabel, tageszahl);
    QCOMPARE(labels.value(tag).label, text);
  }

  // Whole month grids across the range, day by day against the library;
  // the days beyond 01.01.0001 and 31.12.9999 have no label.
  void monate_data() {
    QTest::addColumn<QDate>("monat");
    QTest::newRow("erster Monat") << QDate(1, 1, 1);
    QTest::newRow("Oktober 1752") << QDate(1752, 10, 1);
    QTest::newRow("Tiemonat") << QDate(2270, 12, 1);
    QTest::newRow("Jahresende 2271") << QDate(2271, 12, 1);
    QTest::newRow("Februar 2272") << QDate(2272, 2, 1);
    QTest::newRow("J'ebeem-Jahr 525") << QDate(2275, 1, 1);
    QTest::newRow("letzter Monat") << QDate(9999, 12, 1);
  }
  void monate() {
    QFETCH(QDate, monat);
    const QDate start = monat.addDays(1 - monat.dayOfWeek());
    const QDate ende = start.addDays(41);
    const QHash<QDate, SubLabel> labels = frage(start, ende);
    int erwartet = 0;
    for (QDate tag = start; tag <= ende; tag = tag.addDays(1)) {
      if (!im_bereich(tag)) {
        QVERIFY2(!labels.contains(tag), qPrintable(tag.toString()));
        continue;
      }
      ++erwartet;
      const SubLabel l = labels.value(tag);
      QCOMPARE(l.label, bibliothekstext(tag));
      QCOMPARE(l.dayLabel, bibliothekstag(tag));
    }
    QCOMPARE(labels.size(), erwartet);
  }

  // A range reversed, empty or wholly outside the library's gives nothing
  // and no fault.
  void nichtsAusserhalb() {
    QVERIFY(frage(QDate(10000, 1, 1), QDate(10000, 2, 1)).isEmpty());
    QVERIFY(frage(QDate(-5, 1, 1), QDate(-1, 12, 31)).isEmpty());
    QVERIFY(frage(QDate(2272, 5, 1), QDate(2272, 4, 1)).isEmpty());
    QVERIFY(frage(QDate(), QDate()).isEmpty());
  }

  // The plugin brings no Qt 6 into Plasma's Qt 5 process.
  void keinQt6() {
    QFile karte(QStringLiteral("/proc/self/maps"));
    QVERIFY(karte.open(QIODevice::ReadOnly));
    const QByteArray geladen = karte.readAll();
    QVERIFY(geladen.contains("jebeemdatum.so"));
    QVERIFY(geladen.contains("libQt5Core"));
    QVERIFY(!geladen.contains("libQt6"));
  }
};

QTEST_GUILESS_MAIN(PlasmaTest)
#include "plasma_test.moc"
