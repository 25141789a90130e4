// SPDX-License-Identifier: MIT
// The date reader and short-date writer under many kinds of settings.
#include <QtTest>

#include "tests/testhilfe.h"
#include "ui/datumseinstellungen.h"

namespace {

// The date reader as the commands use it: the serial of `text` under `e`,
// or jebeem::Fehler "'<text>' ist kein gültiges Datum.".
jebeem::TDate datum_lesen(const QString& text, const Datumseinstellungen& e) {
  return jebeem::lies_in_form(text.toStdString(), e.form()).oder_werfen();
}

}  // namespace

class DatumTest : public QObject {
  Q_OBJECT

 private slots:
  void reader_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("serial");  // NaN: fails
    const double nein = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("German") << "dd.MM.yy"
                            << "17.12.2270" << 135492.0;
    QTest::newRow("German, no leading zeros") << "d.M.yyyy"
                                              << "17.12.2270" << 135492.0;
    QTest::newRow("blanks around numbers") << "dd.MM.yyyy"
                                           << " 17. 12. 2270" << 135492.0;
    QTest::newRow("text month, day first") << "d. MMMM yyyy"
                                           << "17.12.2270" << 135492.0;
    QTest::newRow("quoted text is no field") << "'Tag' dd.MM.yyyy"
                                             << "17.12.2270" << 135492.0;
    QTest::newRow("US order and separator") << "M/d/yy"
                                            << "17.12.2270" << nein;
    QTest::newRow("US order, German separator") << "MM.dd.yyyy"
                                                << "17.12.2270" << nein;
    QTest::newRow("US reads its own") << "M/d/yy"
                                      << "12/17/2270" << 135492.0;
    QTest::newRow("ISO") << "yyyy-MM-dd"
                         << "17.12.2270" << nein;
    QTest::newRow("year first with dots") << "yyyy.MM.dd"
                                          << "17.12.2270" << nein;
    QTest::newRow("British separator") << "dd/MM/yyyy"
                                       << "17.12.2270" << nein;
    QTest::newRow("no fields") << ""
                               << "17.12.2270" << nein;
    QTest::newRow("two fields") << "dd.MM"
                                << "17.12.2270" << nein;
    QTest::newRow("four numbers") << "dd.MM.yy"
                                  << "17.12.2270.1" << nein;
    QTest::newRow("year 0") << "dd.MM.yy"
                            << "17.12.0" << nein;
    QTest::newRow("day 31 in November") << "dd.MM.yy"
                                        << "31.11.2270" << nein;
    QTest::newRow("five-digit year") << "dd.MM.yy"
                                     << "17.12.22700" << nein;
    QTest::newRow("non-ASCII digits") << "dd.MM.yy"
                                      << "١٧.١٢.٢٢٧٠" << nein;
    QTest::newRow("Chinese separators") << "yyyy/M/d"
                                        << "17.12.2270" << nein;
  }
  void reader() {
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(double, serial);
    const Datumseinstellungen e{format, QLocale(QLocale::German)};
    if (std::isnan(serial)) {
      QCOMPARE(
          QString::fromStdString(meldung_von([&] { datum_lesen(text, e); })),
          QStringLiteral("'%1' ist kein gültiges Datum.").arg(text));
    } else {
      QCOMPARE(datum_lesen(text, e), serial);
    }
  }

  // Under every locale Qt knows, the tie day's text reads as 17 December
  // 2270 or not at all; never as another day.
  void everyLocaleReadsTheTieDayOrFails() {
    const QList<QLocale> alle = QLocale::matchingLocales(
        QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(alle.size() > 300);
    int gelesen = 0;
    for (const QLocale& l : alle) {
      const Datumseinstellungen e = Datumseinstellungen::von(l);
      try {
        QCOMPARE(datum_lesen(QStringLiteral("17.12.2270"), e), 135492.0);
        ++gelesen;
      } catch (const jebeem::Fehler& f) {
        QCOMPARE(QString::fromUtf8(f.what()),
                 QStringLiteral("'17.12.2270' ist kein gültiges Datum."));
      }
    }
    QVERIFY(gelesen > 0);
  }

  void writer_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("serial");
    QTest::addColumn<QString>("text");
    QTest::newRow("German, year in full")
        << "dd.MM.yy" << 135491.0 << "16.12.2270";
    QTest::newRow("US, year in full") << "M/d/yy" << 135491.0 << "12/16/2270";
    QTest::newRow("ISO") << "yyyy-MM-dd" << 135491.0 << "2270-12-16";
    QTest::newRow("text month") << "d. MMM yyyy" << 135491.0 << "16. Dez. 2270";
    QTest::newRow("early year padded")
        << "dd.MM.yy" << -650508.0 << "19.12.0118";
    QTest::newRow("quoted letters stay text")
        << "'y' dd.MM.yy" << 135491.0 << "y 16.12.2270";
  }
  void writer() {
    QFETCH(QString, format);
    QFETCH(double, serial);
    QFETCH(QString, text);
    QCOMPARE(kurzdatum(serial, {format, QLocale(QLocale::German)}), text);
  }
};

QTEST_GUILESS_MAIN(DatumTest)
#include "datum_test.moc"
