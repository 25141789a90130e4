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

namespace {

// The window's controls the steps use.
struct Griffe {
  explicit Griffe(TForm1& fenster)
      : kalender(fenster.findChild<QCalendarWidget*>(
            QStringLiteral("kal_kalender"))),
        ansicht(kalender ? kalender->findChild<QAbstractItemView*>() : nullptr),
        knopf1(fenster.findChild<QPushButton*>(QStringLiteral("Button1"))),
        knopf2(fenster.findChild<QPushButton*>(QStringLiteral("Button2"))),
        jbeem(fenster.findChild<QLineEdit*>(QStringLiteral("inp_Jbeem"))),
        zurueck(fenster.findChild<QLineEdit*>(
            QStringLiteral("inp_undwiederzurueck"))),
        jahr(fenster.findChild<SpinEdit*>(QStringLiteral("spe_jahr"))),
        about(fenster.findChild<QAction*>(QStringLiteral("About1"))),
        listen{fenster.findChild<QComboBox*>(QStringLiteral("cmb_tag")),
               fenster.findChild<QComboBox*>(QStringLiteral("cmb_monat1")),
               fenster.findChild<QComboBox*>(QStringLiteral("cmb_monat2"))} {}

  bool vollstaendig() const {
    return kalender && ansicht && knopf1 && knopf2 && jbeem && zurueck &&
           jahr && about && !listen.contains(nullptr);
  }

  QCalendarWidget* kalender;
  QAbstractItemView* ansicht;
  QPushButton *knopf1, *knopf2;
  QLineEdit *jbeem, *zurueck;
  SpinEdit* jahr;
  QAction* about;
  QList<QComboBox*> listen;
};

// One random click or key on the window, as a user might give it; true
// when it was the forward "umrechnen".
bool zufallsschritt(const Griffe& g, QRandomGenerator& zufall) {
  static const Qt::Key kalendertasten[] = {
      Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  static const Qt::Key listentasten[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                         Qt::Key_End, Qt::Key_PageUp};
  const QString jahreszeichen = QStringLiteral("0123456789-+,.a ");
  const int zeichenzahl = static_cast<int>(jahreszeichen.size());
  switch (zufall.bounded(10)) {
    case 0: {
      QWidget* flaeche = g.ansicht->viewport();
      QTest::mouseClick(flaeche, Qt::LeftButton, {},
                        QPoint(zufall.bounded(flaeche->width()),
                               zufall.bounded(flaeche->height())));
      return false;
    }
    case 1: {
      const Qt::KeyboardModifiers mod =
          zufall.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier;
      QTest::keyClick(g.ansicht, kalendertasten[zufall.bounded(8)], mod);
      return false;
    }
    case 2:
      // A far jump, as a user paging through years would reach it.
      g.kalender->setSelectedDate(
          QDate(1752, 10, 1).addDays(zufall.bounded(3000000)));
      return false;
    case 3:
    case 4:
      QTest::mouseClick(g.knopf1, Qt::LeftButton);
      return true;
    case 5:
      QTest::mouseClick(g.knopf2, Qt::LeftButton);
      return false;
    case 6:
      QTest::keyClick(g.listen[zufall.bounded(3)],
                      listentasten[zufall.bounded(5)]);
      return false;
    case 7:
    case 8: {
      g.jahr->setFocus();
      const int z = zufall.bounded(zeichenzahl + 4);
      if (z < zeichenzahl) {
        QTest::keyClicks(g.jahr, QString(jahreszeichen[z]));
      } else {
        const Qt::Key tasten[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return,
                                  Qt::Key_Backspace};
        QTest::keyClick(g.jahr, tasten[z - zeichenzahl]);
      }
      return false;
    }
    default:
      if (zufall.bounded(20) == 0) {
        g.about->trigger();
      } else {
        g.knopf2->setFocus();  // the year field loses the focus
      }
      return false;
  }
}

}  // namespace

class ZufallTest : public QObject {
  Q_OBJECT

  // What must hold after any step: the result fields hold nothing, a
  // short date or a J'ebeem text; a forward text converts back to the day
  // selected before the step.
  static void pruefen(const Griffe& g, bool vorwaerts, const QDate& vorher) {
    static const QRegularExpression kurz(
        QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    QVERIFY(g.kalender->selectedDate() >= QDate(1752, 10, 1));
    QVERIFY(jahreswert(*g.jahr) >= 0 && jahreswert(*g.jahr) <= 2405);
    if (!g.zurueck->text().isEmpty()) {
      QVERIFY2(kurz.match(g.zurueck->text()).hasMatch(),
               qPrintable(g.zurueck->text()));
    }
    if (!g.jbeem->text().isEmpty()) {
      const jebeem::JebeemDatum d =
          jebeem::lies_jebeem(g.jbeem->text().toStdString()).oder_werfen();
      if (vorwaerts) {
        QCOMPARE(jebeem::nach_gregorianisch(d, jebeem::tiedatum),
                 als_serial(vorher));
        QCOMPARE(g.jahr->value(), d.jahr);
      }
    }
  }

 private slots:
  void randomClicksAndKeysKeepTheWindowConsistent() {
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
    const Griffe g(fenster);
    QVERIFY(g.vollstaendig());

    // Every message box is closed as soon as it shows.
    Boxwache wache(2);
    for (int i = 0; i < schritte; ++i) {
      const QDate vorher = g.kalender->selectedDate();
      const bool vorwaerts = zufallsschritt(g, zufall);
      QVERIFY2(fenster.isVisible(), qPrintable(QString::number(i)));
      pruefen(g, vorwaerts, vorher);
      if (QTest::currentTestFailed()) return;
    }
    qInfo("%d steps, %d message boxes", schritte,
          static_cast<int>(wache.gesehen.size()));
  }
};

QTEST_MAIN(ZufallTest)
#include "zufall_test.moc"
