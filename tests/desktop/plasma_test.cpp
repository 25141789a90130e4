// SPDX-License-Identifier: MIT
// The Plasma calendar plugin as Plasma's digital clock (5.27 or 6) loads
// it: found among the "plasmacalendarplugins" on QT_PLUGIN_PATH by its
// metadata, loaded with QPluginLoader, asked for the days of a month's
// grid (six weeks from a Monday) and heard on subLabelReady. The known
// days come from tests/bekannte_tage.tsv, whole months from the library;
// the settings page's file is written as the page writes it.
#include <CalendarEvents/CalendarEventsPlugin>
#include <KPluginMetaData>
#include <KSharedConfig>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// The rows of the known-days table: Gregorian day, J'ebeem day, text.
struct BekannterTag {
  QDate tag;
  int jebeem_tag = 0;
  QString text;
};

QVector<BekannterTag> bekannte_tage() {
  QVector<BekannterTag> tage;
  QFile datei(QStringLiteral(JEBEEM_BEKANNTE_TAGE));
  if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return tage;
  while (!datei.atEnd()) {
    const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
    if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
    const QStringList spalten = zeile.split(QLatin1Char('\t'));
    if (spalten.size() < 3) continue;
    tage.append({QDate::fromString(spalten[0], Qt::ISODate),
                 spalten[1].split(QLatin1Char(' ')).value(0).toInt(),
                 spalten[2]});
  }
  return tage;
}

bool im_bereich(const QDate& tag) {
  return tag >= QDate(1, 1, 1) && tag <= QDate(9999, 12, 31);
}

}  // namespace

class PlasmaTest : public QObject {
  Q_OBJECT

  QTemporaryDir konfiguration_;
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
    // The settings file where the settings page writes it, in a folder
    // of this test's own.
    QVERIFY(konfiguration_.isValid());
    qputenv("XDG_CONFIG_HOME", konfiguration_.path().toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    // Found as Plasma finds its calendar plugins: by metadata, by id.
    const QVector<KPluginMetaData> plugins =
        KPluginMetaData::findPlugins(QStringLiteral("plasmacalendarplugins"));
    KPluginMetaData gefunden;
    for (const KPluginMetaData& p : plugins) {
      if (p.pluginId() == QLatin1String("jebeemdatum")) gefunden = p;
    }
    QVERIFY2(gefunden.isValid(), "jebeemdatum not on QT_PLUGIN_PATH");
    // The name and description the clock's settings list: English base,
    // German for German users, and the settings page beside the plugin.
    const QJsonObject kplugin =
        gefunden.rawData().value(QStringLiteral("KPlugin")).toObject();
    QCOMPARE(kplugin.value(QStringLiteral("Name")).toString(),
             QStringLiteral("J'ebeem Date"));
    QCOMPARE(kplugin.value(QStringLiteral("Name[de]")).toString(),
             QStringLiteral("J'ebeem-Datum"));
    QVERIFY(kplugin.value(QStringLiteral("Description[de]"))
                .toString()
                .contains(QStringLiteral("J'ebeem-Tag")));
    QVERIFY(kplugin.value(QStringLiteral("Description"))
                .toString()
                .contains(QStringLiteral("J'ebeem day")));
    const QString seite =
        gefunden.value(QStringLiteral("X-KDE-PlasmaCalendar-ConfigUi"));
    QVERIFY(!seite.isEmpty());
    const QString ordner =
        gefunden.fileName().left(gefunden.fileName().lastIndexOf(u'/'));
    QVERIFY2(QFile::exists(ordner + u'/' + seite), qPrintable(seite));
    lader_.setFileName(gefunden.fileName());
    QVERIFY2(lader_.load(), qPrintable(lader_.errorString()));
    plugin_ =
        qobject_cast<CalendarEvents::CalendarEventsPlugin*>(lader_.instance());
    QVERIFY(plugin_ != nullptr);
  }

  // Every day of the known-days table, with each setting of the page:
  // the whole date as tooltip and header, under the day "6." or "6", the
  // month's name on its first day, or nothing when that place is left to
  // the other calendar. Always above the alternate calendar's priority.
  void bekannteTage_data() {
    QTest::addColumn<bool>("tag_unten");
    QTest::addColumn<bool>("monatsname");
    QTest::addColumn<bool>("punkt");
    QTest::newRow("Vorgabe") << true << true << true;
    QTest::newRow("ohne Punkt") << true << true << false;
    QTest::newRow("ohne Monatsnamen") << true << false << true;
    QTest::newRow("nur Zahl") << true << false << false;
    QTest::newRow("Platz dem anderen Kalender") << false << true << true;
  }
  void bekannteTage() {
    QFETCH(bool, tag_unten);
    QFETCH(bool, monatsname);
    QFETCH(bool, punkt);
    {
      QSettings datei(konfiguration_.path() +
                          QStringLiteral("/plasma_calendar_jebeemdatum"),
                      QSettings::IniFormat);
      datei.setValue(QStringLiteral("showDayLabel"), tag_unten);
      datei.setValue(QStringLiteral("showMonthName"), monatsname);
      datei.setValue(QStringLiteral("dayDot"), punkt);
    }
    const QVector<BekannterTag> tage = bekannte_tage();
    QVERIFY(tage.size() >= 30);
    for (const BekannterTag& t : tage) {
      const QHash<QDate, SubLabel> labels = frage(t.tag, t.tag);
      QCOMPARE(labels.size(), 1);
      const SubLabel l = labels.value(t.tag);
      QCOMPARE(l.label, t.text);
      QCOMPARE(l.priority,
               CalendarEvents::CalendarEventsPlugin::SubLabelPriority::High);
      QString erwartet;
      if (!tag_unten) {
        erwartet = QString();
      } else if (monatsname && t.jebeem_tag == 1) {
        // "1. Nargo'deihu 524 nach ...": the name between day and year.
        erwartet = t.text.section(QLatin1Char(' '), 1, 1);
      } else {
        erwartet = QString::number(t.jebeem_tag) +
                   (punkt ? QStringLiteral(".") : QString());
      }
      QCOMPARE(l.dayLabel, erwartet);
    }
    QFile::remove(konfiguration_.path() +
                  QStringLiteral("/plasma_calendar_jebeemdatum"));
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
      // Without settings: "6.", and the month's name on its first day.
      if (l.dayLabel.endsWith(QLatin1Char('.'))) {
        QCOMPARE(l.dayLabel, bibliothekstag(tag));
      } else {
        QCOMPARE(bibliothekstag(tag), QStringLiteral("1."));
        QVERIFY(bibliothekstext(tag).contains(l.dayLabel));
      }
    }
    QCOMPARE(labels.size(), erwartet);
  }

  // Beside Plasma's own alternate calendar, in each of its systems, as the
  // clock loads it (its system read from its settings file when it is
  // made): it answers for the days, and always below our priority, so
  // that the clock, which keeps one sub-label per day and replaces it only
  // on a strictly higher priority, shows ours in every system whichever
  // plugin answers first. (The real clock shows it with one system.)
  void nebenDemAlternativenKalender_data() {
    QTest::addColumn<QString>("system");
    for (const char* s : {"Julian", "Milankovic", "Jalali", "IslamicCivil",
                          "Chinese", "Indian", "Hebrew"})
      QTest::newRow(s) << QString::fromLatin1(s);
#if QT_VERSION_MAJOR >= 6
    for (const char* s : {"Islamic", "IslamicUmalqura"})
      QTest::newRow(s) << QString::fromLatin1(s);
#endif
  }
  void nebenDemAlternativenKalender() {
    QFETCH(QString, system);
    // The plugin keeps the system it read while its library stays
    // loaded: one system to a process (ctest runs the others one by one
    // as plasma_test nebenDemAlternativenKalender:SYSTEM).
    static QString geladen;
    if (!geladen.isEmpty() && geladen != system)
      QSKIP("schon ein anderes System in diesem Prozess");
    geladen = system;
    KPluginMetaData alternativ;
    for (const KPluginMetaData& p : KPluginMetaData::findPlugins(
             QStringLiteral("plasmacalendarplugins"))) {
      if (p.pluginId() == QLatin1String("alternatecalendar")) alternativ = p;
    }
    if (!alternativ.isValid())
      QSKIP("Plasmas alternativer Kalender fehlt (Paket plasma-workspace)");
    {
      // By hand: QSettings would write the group [General] as [%General].
      QFile datei(konfiguration_.path() +
                  QStringLiteral("/plasma_calendar_alternatecalendar"));
      QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
      datei.write("[General]\ncalendarSystem=" + system.toLatin1() + '\n');
    }
    // As a plasmashell started anew would find the file.
    KSharedConfig::openConfig(
        QStringLiteral("plasma_calendar_alternatecalendar"))
        ->reparseConfiguration();
    QPluginLoader lader(alternativ.fileName());
    QVERIFY2(lader.load(), qPrintable(lader.errorString()));
    auto* anderer =
        qobject_cast<CalendarEvents::CalendarEventsPlugin*>(lader.instance());
    QVERIFY(anderer != nullptr);
    const QDate start(2270, 11, 26);
    const QDate ende = start.addDays(41);
    QHash<QDate, SubLabel> ihre;
    connect(anderer, &CalendarEvents::CalendarEventsPlugin::subLabelReady, this,
            [&](const QHash<QDate, SubLabel>& labels) { ihre.insert(labels); });
    anderer->loadEventsForDateRange(start, ende);
    // Its answer may come later (QTRY_VERIFY's own wait does not build
    // warning-free with Qt 6.8).
    for (int i = 0; i < 100 && ihre.size() < 42; ++i) QTest::qWait(50);
    QCOMPARE(ihre.size(), 42);
    const QHash<QDate, SubLabel> unsere = frage(start, ende);
    QCOMPARE(unsere.size(), 42);
    QStringList texte;
    for (QDate tag = start; tag <= ende; tag = tag.addDays(1)) {
      const SubLabel a = ihre.value(tag);
      const SubLabel b = unsere.value(tag);
      texte << a.label;
      QVERIFY2(!a.label.isEmpty() || !a.dayLabel.isEmpty(),
               qPrintable(tag.toString()));
      QVERIFY2(static_cast<int>(a.priority) < static_cast<int>(b.priority),
               qPrintable(tag.toString() + u' ' + a.label));
      QCOMPARE(b.label, bibliothekstext(tag));
    }
    // Its system is the one asked for: 17.12.2270 is 2 December in the
    // Julian calendar (15 days behind from 2200 to 2300), no other's.
    QCOMPARE(texte.value(21) == QStringLiteral("2 December, 2270"),
             system == QLatin1String("Julian"));
    delete anderer;
    lader.unload();
    QFile::remove(konfiguration_.path() +
                  QStringLiteral("/plasma_calendar_alternatecalendar"));
  }

  // A range reversed, empty or wholly outside the library's gives nothing
  // and no fault.
  void nichtsAusserhalb() {
    QVERIFY(frage(QDate(10000, 1, 1), QDate(10000, 2, 1)).isEmpty());
    QVERIFY(frage(QDate(-5, 1, 1), QDate(-1, 12, 31)).isEmpty());
    QVERIFY(frage(QDate(2272, 5, 1), QDate(2272, 4, 1)).isEmpty());
    QVERIFY(frage(QDate(), QDate()).isEmpty());
  }

  // The plugin brings no other Qt into Plasma's process.
  void keinFremdesQt() {
    QFile karte(QStringLiteral("/proc/self/maps"));
    QVERIFY(karte.open(QIODevice::ReadOnly));
    const QByteArray geladen = karte.readAll();
    QVERIFY(geladen.contains("jebeemdatum.so"));
#if QT_VERSION_MAJOR == 5
    QVERIFY(geladen.contains("libQt5Core"));
    QVERIFY(!geladen.contains("libQt6"));
#else
    QVERIFY(geladen.contains("libQt6Core"));
    QVERIFY(!geladen.contains("libQt5"));
#endif
  }
};

QTEST_GUILESS_MAIN(PlasmaTest)
#include "plasma_test.moc"
