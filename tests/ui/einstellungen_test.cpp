// SPDX-License-Identifier: MIT
// The window under the user's real date settings: nothing injected, the
// settings come from LC_TIME in the environment, as CTest sets it.
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/testhilfe.h"
#include "ui/tform1.h"

class EinstellungenTest : public QObject {
  Q_OBJECT

 private slots:
  void realSettings_data() {
    QTest::addColumn<Qt::DayOfWeek>("ersterTag");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("de_DE.UTF-8")
        << Qt::Monday << "6. Vriha'vriha 524 nach der stummen Zeit"
        << "";
    QTest::newRow("en_US.UTF-8") << Qt::Sunday << ""
                                 << "'17.12.2270' ist kein gültiges Datum.";
  }
  void realSettings() {
    QFETCH(Qt::DayOfWeek, ersterTag);
    QFETCH(QString, ergebnis);
    QFETCH(QString, meldung);
    if (qEnvironmentVariable("LC_TIME") !=
        QString::fromLatin1(QTest::currentDataTag())) {
      QSKIP("another LC_TIME");
    }

    TForm1 fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    auto* kalender =
        fenster.findChild<QCalendarWidget*>(QStringLiteral("kal_kalender"));
    QCOMPARE(kalender->firstDayOfWeek(), ersterTag);

    const std::optional<Box> box = mit_box([&] {
      QTest::mouseClick(
          fenster.findChild<QPushButton*>(QStringLiteral("Button1")),
          Qt::LeftButton);
    });
    QCOMPARE(box ? box->text : QString(), meldung);
    QCOMPARE(fenster.findChild<QLineEdit*>(QStringLiteral("inp_Jbeem"))->text(),
             ergebnis);
  }
};

QTEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
