// SPDX-License-Identifier: MIT
// Thousands of random clicks and keys on the real window. After every step
// the window must be alive, the result fields must hold nothing, a J'ebeem
// text or a short date, and every forward text must convert back to the
// day it came from. JEBEEM_SEED and JEBEEM_SCHRITTE vary the run.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "calendar/lesen.h"
#include "tests/testhilfe.h"
#include "tests/ui/fensterhilfe.h"
#include "ui/datumseinstellungen.h"
#include "ui/spinedit.h"
#include "ui/tform1.h"

class ZufallTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUse() {
    const quint32 seed = qEnvironmentVariableIsSet("JEBEEM_SEED")
                             ? qEnvironmentVariableIntValue("JEBEEM_SEED")
                             : 20261215u;
    qInfo("JEBEEM_SEED=%u", seed);
    QRandomGenerator zufall(seed);
    const int schritte = qEnvironmentVariableIsSet("JEBEEM_SCHRITTE")
                             ? qEnvironmentVariableIntValue("JEBEEM_SCHRITTE")
                             : 6000;

    const Datumseinstellungen deutsch =
        Datumseinstellungen::von(QLocale(QStringLiteral("de_DE")));
    TForm1 fenster;
    fenster.setzeEinstellungsquelle([&] { return deutsch; });
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));

    auto* kalender =
        fenster.findChild<QCalendarWidget*>(QStringLiteral("kal_kalender"));
    auto* ansicht = kalender->findChild<QAbstractItemView*>();
    auto* knopf1 = fenster.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* knopf2 = fenster.findChild<QPushButton*>(QStringLiteral("Button2"));
    auto* jbeem = fenster.findChild<QLineEdit*>(QStringLiteral("inp_Jbeem"));
    auto* zurueck =
        fenster.findChild<QLineEdit*>(QStringLiteral("inp_undwiederzurueck"));
    auto* jahr = fenster.findChild<SpinEdit*>(QStringLiteral("spe_jahr"));
    auto* about = fenster.findChild<QAction*>(QStringLiteral("About1"));
    const QList<QComboBox*> listen = {
        fenster.findChild<QComboBox*>(QStringLiteral("cmb_tag")),
        fenster.findChild<QComboBox*>(QStringLiteral("cmb_monat1")),
        fenster.findChild<QComboBox*>(QStringLiteral("cmb_monat2"))};
    QVERIFY(kalender && ansicht && knopf1 && knopf2 && jbeem && zurueck &&
            jahr && about && !listen.contains(nullptr));

    // Every message box is closed as soon as it shows.
    Boxwache wache(2);

    const Qt::Key kalendertasten[] = {
        Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const Qt::Key listentasten[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                    Qt::Key_End, Qt::Key_PageUp};
    const QString jahreszeichen = QStringLiteral("0123456789-+,.a ");
    const int zeichenzahl = static_cast<int>(jahreszeichen.size());
    const QRegularExpression kurz(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));

    for (int i = 0; i < schritte; ++i) {
      const QDate vorher = kalender->selectedDate();
      bool vorwaerts = false;
      switch (zufall.bounded(10)) {
        case 0:
          QTest::mouseClick(
              ansicht->viewport(), Qt::LeftButton, {},
              QPoint(zufall.bounded(ansicht->viewport()->width()),
                     zufall.bounded(ansicht->viewport()->height())));
          break;
        case 1: {
          const Qt::KeyboardModifiers mod =
              zufall.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
          QTest::keyClick(ansicht, kalendertasten[zufall.bounded(8)], mod);
          break;
        }
        case 2:
          // A far jump, as a user paging through years would reach it.
          kalender->setSelectedDate(
              QDate(1752, 10, 1).addDays(zufall.bounded(3000000)));
          break;
        case 3:
        case 4:
          QTest::mouseClick(knopf1, Qt::LeftButton);
          vorwaerts = true;
          break;
        case 5:
          QTest::mouseClick(knopf2, Qt::LeftButton);
          break;
        case 6:
          QTest::keyClick(listen[zufall.bounded(3)],
                          listentasten[zufall.bounded(5)]);
          break;
        case 7:
        case 8: {
          jahr->setFocus();
          const int z = zufall.bounded(zeichenzahl + 4);
          if (z < zeichenzahl) {
            QTest::keyClicks(jahr, QString(jahreszeichen[z]));
          } else {
            const Qt::Key tasten[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return,
                                      Qt::Key_Backspace};
            QTest::keyClick(jahr, tasten[z - zeichenzahl]);
          }
          break;
        }
        case 9:
          if (zufall.bounded(20) == 0) {
            about->trigger();
          } else {
            knopf2->setFocus();  // the year field loses the focus
          }
          break;
      }

      QVERIFY2(fenster.isVisible(), qPrintable(QString::number(i)));
      QVERIFY(kalender->selectedDate() >= QDate(1752, 10, 1));
      QVERIFY(jahreswert(*jahr) >= 0 && jahreswert(*jahr) <= 2405);
      if (!zurueck->text().isEmpty()) {
        QVERIFY2(kurz.match(zurueck->text()).hasMatch(),
                 qPrintable(zurueck->text()));
      }
      if (!jbeem->text().isEmpty()) {
        const jebeem::JebeemDatum d =
            jebeem::lies_jebeem(jbeem->text().toStdString()).oder_werfen();
        if (vorwaerts) {
          QCOMPARE(jebeem::nach_gregorianisch(d, jebeem::tiedatum),
                   als_serial(vorher));
          QCOMPARE(jahr->value(), d.jahr);
        }
      }
    }
    qInfo("%d steps, %d message boxes", schritte,
          static_cast<int>(wache.gesehen.size()));
  }
};

QTEST_MAIN(ZufallTest)
#include "zufall_test.moc"
