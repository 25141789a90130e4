// The window driven as a user drives it: clicks, keys, message boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "datumseinstellungen.h"
#include "deutsch.h"
#include "spinedit.h"
#include "tform1.h"

Q_DECLARE_METATYPE(Datumseinstellungen)

namespace {

struct Box {
  QString titel, text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QStringList knoepfe;
};

// Runs `aktion`, which is expected to open one modal message box; notes
// what the box shows and closes it with its first button.
std::optional<Box> mit_box(const std::function<void()>& aktion) {
  std::optional<Box> box;
  QTimer wache;
  wache.setInterval(5);
  QObject::connect(&wache, &QTimer::timeout, [&] {
    auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!m || box) return;
    box = Box{m->windowTitle(), m->text(), m->icon(), {}};
    for (QAbstractButton* k : m->buttons()) box->knoepfe << k->text();
    m->buttons().front()->click();
  });
  wache.start();
  aktion();
  return box;
}

const Datumseinstellungen deutsch = Datumseinstellungen::von(QLocale("de_DE"));
const Datumseinstellungen usa = Datumseinstellungen::von(QLocale("en_US"));
const Datumseinstellungen iso{QStringLiteral("yyyy-MM-dd"), QLocale("sv_SE")};

}  // namespace

class FensterTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> fenster;
  Datumseinstellungen einstellungen = deutsch;

  template <typename T>
  T* control(const char* name) {
    T* w = fenster->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }
  QComboBox* cmb(const char* name) { return control<QComboBox>(name); }
  QLineEdit* inp(const char* name) { return control<QLineEdit>(name); }
  SpinEdit* jahr() { return control<SpinEdit>("spe_jahr"); }
  QCalendarWidget* kalender() {
    return control<QCalendarWidget>("kal_kalender");
  }
  void klick(const char* knopf) {
    QTest::mouseClick(control<QPushButton>(knopf), Qt::LeftButton);
  }
  void picker(int tag, int m1, int m2, int j) {
    cmb("cmb_tag")->setCurrentIndex(tag - 1);
    cmb("cmb_monat1")->setCurrentIndex(m1);
    cmb("cmb_monat2")->setCurrentIndex(m2);
    jahr()->setValue(j);
  }
  QList<int> picker() {
    return {cmb("cmb_tag")->currentText().toInt(),
            cmb("cmb_monat1")->currentIndex(),
            cmb("cmb_monat2")->currentIndex(), jahr()->value()};
  }

 private slots:
  void initTestCase() {
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
  }

  void init() {
    einstellungen = deutsch;
    fenster = std::make_unique<TForm1>();
    fenster->setzeEinstellungsquelle([this] { return einstellungen; });
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
  }
  void cleanup() { fenster.reset(); }

  void startState() {
    QCOMPARE(fenster->objectName(), QStringLiteral("Form1"));
    QCOMPARE(fenster->windowTitle(),
             QStringLiteral("Datum nach J'ebeem-Datum"));
    QCOMPARE(fenster->centralWidget()->size(), QSize(465, 387));
    QCOMPARE(fenster->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(fenster->font().pixelSize(), 11);

    QCOMPARE(cmb("cmb_tag")->currentText(), QStringLiteral("1"));
    QCOMPARE(cmb("cmb_tag")->count(), 15);
    QCOMPARE(cmb("cmb_tag")->itemText(14), QStringLiteral("15"));
    QCOMPARE(cmb("cmb_monat1")->currentIndex(), -1);
    QCOMPARE(cmb("cmb_monat2")->currentIndex(), -1);
    QStringList namen, klein;
    for (int i = 0; i < 10; ++i) {
      namen << cmb("cmb_monat1")->itemText(i);
      klein << cmb("cmb_monat2")->itemText(i);
    }
    QCOMPARE(namen.join(u' '),
             QStringLiteral("Nargo Deihu Menkha Vriha Auethn "
                            "Kahleh Lagga Haerth Thalar Noctro"));
    QCOMPARE(klein.join(u' '),
             QStringLiteral("nargo deihu menkha vriha auethn "
                            "kahleh lagga haerth thalar noctro"));
    QCOMPARE(jahr()->value(), 524);
    QCOMPARE(jahr()->minimum(), 0);
    QCOMPARE(jahr()->maximum(), 2405);
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    QCOMPARE(kalender()->monthShown(), 4);
    QCOMPARE(kalender()->yearShown(), 2272);
    QCOMPARE(kalender()->minimumDate(), QDate(1752, 10, 1));
    QCOMPARE(kalender()->maximumDate(), QDate(9999, 12, 31));
    QCOMPARE(kalender()->verticalHeaderFormat(),
             QCalendarWidget::NoVerticalHeader);
    QVERIFY(inp("inp_Jbeem")->text().isEmpty());
    QVERIFY(inp("inp_undwiederzurueck")->text().isEmpty());

    QCOMPARE(
        control<QPlainTextEdit>("Memo1")->toPlainText(),
        QStringLiteral("Einfach ein Datum \n>= 01.10.1752 \neinstellen und "
                       "auf \n\"umrechnen\" \nklicken."));
    QCOMPARE(control<QPlainTextEdit>("mem2")->toPlainText(),
             QStringLiteral("J'ebeemsches Datum \neinstellen und \"umrechnen\" "
                            "\nklicken. \nRückwärtsgenauigkeit \nunbekannt."));
    QCOMPARE(control<QLabel>("Label1")->text(),
             QStringLiteral("das entspricht dem j'ebeemschen Datum"));
    QCOMPARE(control<QLabel>("Label2")->text(),
             QStringLiteral("entspricht dem"));
    for (const char* knopf : {"Button1", "Button2"}) {
      auto* b = control<QPushButton>(knopf);
      QCOMPARE(b->text(), QStringLiteral("umrechnen"));
      QVERIFY(!b->isDefault() && !b->autoDefault());
    }
  }

  void controlsPlacedAndNamed_data() {
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("zugang");
    QTest::newRow("kal_kalender")
        << QRect(133, 8, 191, 154) << "Gregorianischer Tag";
    QTest::newRow("Button1")
        << QRect(133, 168, 191, 25) << "Gregorianischen Tag umrechnen";
    QTest::newRow("inp_Jbeem") << QRect(19, 218, 429, 21) << "J'ebeem-Datum";
    QTest::newRow("Memo1") << QRect(348, 8, 109, 153)
                           << "Hinweis zum gregorianischen Tag";
    QTest::newRow("cmb_tag") << QRect(165, 273, 37, 21) << "J'ebeem-Tag";
    QTest::newRow("cmb_monat1")
        << QRect(208, 273, 89, 21) << "Erster Teil des Monatsnamens";
    QTest::newRow("cmb_monat2")
        << QRect(303, 273, 89, 21) << "Zweiter Teil des Monatsnamens";
    QTest::newRow("spe_jahr") << QRect(398, 273, 46, 22) << "J'ebeem-Jahr";
    QTest::newRow("Button2")
        << QRect(196, 300, 190, 25) << "J'ebeem-Datum umrechnen";
    QTest::newRow("inp_undwiederzurueck")
        << QRect(251, 334, 141, 21) << "Gregorianischer Tag des J'ebeem-Datums";
    QTest::newRow("mem2") << QRect(4, 270, 147, 109)
                          << "Hinweis zum J'ebeem-Datum";
  }
  void controlsPlacedAndNamed() {
    QFETCH(QRect, geometrie);
    QFETCH(QString, zugang);
    auto* w = control<QWidget>(QTest::currentDataTag());
    QCOMPARE(w->geometry(), geometrie);
    QCOMPARE(w->accessibleName(), zugang);
    // Controls keep their place when the window grows.
    fenster->resize(fenster->size() + QSize(200, 150));
    QCOMPARE(w->geometry(), geometrie);
  }

  void tabOrder() {
    const char* reihe[] = {"kal_kalender", "Button1",
                           "inp_Jbeem",    "Memo1",
                           "cmb_tag",      "cmb_monat1",
                           "cmb_monat2",   "spe_jahr",
                           "Button2",      "inp_undwiederzurueck",
                           "mem2"};
    QWidget* w = control<QWidget>(reihe[0]);
    for (const char* name : reihe) {
      QCOMPARE(w->objectName(), QString::fromLatin1(name));
      do {
        w = w->nextInFocusChain();
      } while (w->focusPolicy() == Qt::NoFocus ||
               !w->isVisibleTo(fenster.get()) ||
               w->objectName().startsWith(u"qt_") || w->objectName().isEmpty());
    }
  }

  void forwardThenBack_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("pickerwerte");
    QTest::addColumn<QString>("zurueck");
    QTest::newRow("tie day has the fixed text")
        << QDate(2270, 12, 17) << "1. Nargo'nargo 524 nach der Stummen Zeit"
        << QList<int>{1, 0, 0, 524} << "17.12.2270";
    QTest::newRow("day before tie")
        << QDate(2270, 12, 16) << "15. Noctro'noctro 523 nach der stummen Zeit"
        << QList<int>{15, 9, 9, 523} << "16.12.2270";
    QTest::newRow("first pickable day")
        << QDate(1752, 10, 1) << "14. Thalar'deihu 397 nach der stummen Zeit"
        << QList<int>{14, 8, 1, 397} << "01.10.1752";
    QTest::newRow("year above 1000 fits the picker")
        << QDate(4229, 12, 7) << "1. Nargo'nargo 1001 nach der stummen Zeit"
        << QList<int>{1, 0, 0, 1001} << "07.12.4229";
    QTest::newRow("last day")
        << QDate(9999, 12, 31) << "4. Noctro'thalar 2405 nach der stummen Zeit"
        << QList<int>{4, 9, 8, 2405} << "31.12.9999";
  }
  void forwardThenBack() {
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    QFETCH(QList<int>, pickerwerte);
    QFETCH(QString, zurueck);
    kalender()->setSelectedDate(tag);
    inp("inp_undwiederzurueck")->setText(QStringLiteral("alt"));
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(), text);
    QCOMPARE(picker(), pickerwerte);
    QVERIFY(inp("inp_undwiederzurueck")->text().isEmpty());

    klick("Button2");
    QCOMPARE(inp("inp_undwiederzurueck")->text(), zurueck);
    QCOMPARE(inp("inp_Jbeem")->text(), text);
    QCOMPARE(kalender()->selectedDate(), tag);
  }

  void forwardUntouchedCalendar() {
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(),
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
  }

  void errors_data() {
    QTest::addColumn<Datumseinstellungen>("settings");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QList<int>>("pickerwerte");
    QTest::addColumn<QString>("meldung");
    const QString tie = "'17.12.2270' ist kein gültiges Datum.";
    QTest::newRow("US settings, forward")
        << usa << "Button1" << QList<int>{6, 3, 3, 524} << tie;
    QTest::newRow("US settings, reverse")
        << usa << "Button2" << QList<int>{6, 3, 3, 524} << tie;
    QTest::newRow("ISO settings, forward")
        << iso << "Button1" << QList<int>{6, 3, 3, 524} << tie;
    QTest::newRow("ISO settings, reverse")
        << iso << "Button2" << QList<int>{6, 3, 3, 524} << tie;
    QTest::newRow("no names selected")
        << deutsch << "Button2" << QList<int>{1, -1, -1, 524}
        << "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
           "zweiten.";
    QTest::newRow("second name missing")
        << deutsch << "Button2" << QList<int>{1, 3, -1, 524}
        << "Bitte beide Teile des Monatsnamens auswählen, den ersten und den "
           "zweiten.";
    QTest::newRow("reverse beyond 31.12.9999")
        << deutsch << "Button2" << QList<int>{5, 9, 8, 2405}
        << "Das J'ebeem-Datum liegt außerhalb von 01.01.0001 bis 31.12.9999.";
  }
  void errors() {
    QFETCH(Datumseinstellungen, settings);
    QFETCH(QString, knopf);
    QFETCH(QList<int>, pickerwerte);
    QFETCH(QString, meldung);
    picker(pickerwerte[0], pickerwerte[1], pickerwerte[2], pickerwerte[3]);
    inp("inp_Jbeem")->setText(QStringLiteral("vorher"));
    inp("inp_undwiederzurueck")->setText(QStringLiteral("vorher"));
    einstellungen = settings;

    const std::optional<Box> box =
        mit_box([&] { klick(knopf.toLatin1().constData()); });
    QVERIFY(box);
    QCOMPARE(box->text, meldung);
    QCOMPARE(box->titel, QCoreApplication::applicationName());
    QCOMPARE(box->symbol, QMessageBox::Critical);
    // Nothing changed, and the window still works once settings allow it.
    QCOMPARE(inp("inp_Jbeem")->text(), QStringLiteral("vorher"));
    QCOMPARE(inp("inp_undwiederzurueck")->text(), QStringLiteral("vorher"));
    QCOMPARE(picker(), pickerwerte);
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    einstellungen = deutsch;
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(),
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
  }

  void reverseWritesTheUsersFormat_data() {
    QTest::addColumn<Datumseinstellungen>("settings");
    QTest::addColumn<QString>("zurueck");
    QTest::newRow("German two-digit year written in full")
        << deutsch << "16.12.2270";
    QTest::newRow("Swiss German")
        << Datumseinstellungen::von(QLocale("de_CH")) << "16.12.2270";
    QTest::newRow("text month, day first")
        << Datumseinstellungen{QStringLiteral("d. MMMM yy"), QLocale("de_DE")}
        << "16. Dezember 2270";
  }
  void reverseWritesTheUsersFormat() {
    QFETCH(Datumseinstellungen, settings);
    QFETCH(QString, zurueck);
    einstellungen = settings;
    picker(15, 9, 9, 523);
    klick("Button2");
    QCOMPARE(inp("inp_undwiederzurueck")->text(), zurueck);
  }

  void spinEditTyping_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("waehrenddessen");
    QTest::addColumn<int>("danach");
    QTest::newRow("above maximum stands, then maximum") << "5000"
                                                        << "5000" << 2405;
    QTest::newRow("lone minus becomes minimum") << "-"
                                                << "-" << 0;
    QTest::newRow("below minimum becomes minimum") << "-7"
                                                   << "-7" << 0;
    // "#" stands for the decimal separator of the field's locale.
    QTest::newRow("decimal separator typed, no whole number") << "5#3"
                                                              << "5#3" << 0;
    QTest::newRow("letters refused") << "1a2b"
                                     << "12" << 12;
    QTest::newRow("enter refused") << "5000\r"
                                   << "5000" << 2405;
    QTest::newRow("huge number becomes maximum") << "99999999999999"
                                                 << "99999999999999" << 2405;
  }
  void spinEditTyping() {
    QFETCH(QString, getippt);
    QFETCH(QString, waehrenddessen);
    QFETCH(int, danach);
    getippt.replace(u'#', jahr()->locale().decimalPoint());
    waehrenddessen.replace(u'#', jahr()->locale().decimalPoint());
    jahr()->setFocus();
    QTRY_VERIFY(jahr()->hasFocus());
    jahr()->selectAll();
    QTest::keyClick(jahr(), Qt::Key_Delete);
    for (const QChar c : getippt) {
      if (c == u'\r') {
        QTest::keyClick(jahr(), Qt::Key_Return);
      } else {
        QTest::keyClicks(jahr(), QString(c));
      }
    }
    QCOMPARE(jahr()->text(), waehrenddessen);
    control<QPushButton>("Button2")->setFocus();
    QTRY_VERIFY(!jahr()->hasFocus());
    QCOMPARE(jahr()->value(), danach);
    QCOMPARE(jahr()->wert(), danach);
    QCOMPARE(jahr()->text(), QString::number(danach));
  }

  void spinEditSteps() {
    jahr()->setValue(0);
    jahr()->setFocus();
    QTest::keyClick(jahr(), Qt::Key_Down);
    QCOMPARE(jahr()->value(), 0);
    QTest::keyClick(jahr(), Qt::Key_Up);
    QCOMPARE(jahr()->value(), 1);
    jahr()->setValue(99999);
    QCOMPARE(jahr()->value(), 2405);
  }

  void about() {
    const std::optional<Box> box =
        mit_box([&] { control<QAction>("About1")->trigger(); });
    QVERIFY(box);
    QCOMPARE(box->titel, QStringLiteral("Informationen"));
    QCOMPARE(box->text, QStringLiteral("Programm von Pellworth, basierend auf "
                                       "Daten und Informationen von Garnivek"));
    QCOMPARE(box->symbol, QMessageBox::Information);
    QCOMPARE(box->knoepfe, QStringList{QStringLiteral("OK")});
    QVERIFY(fenster->isVisible());
    QCOMPARE(jahr()->value(), 524);
  }

  void menu() {
    auto* leiste = control<QMenuBar>("MainMenu1");
    QCOMPARE(leiste->actions().size(), 1);
    QCOMPARE(leiste->actions()[0]->text(), QStringLiteral("Info"));
    QMenu* info = leiste->actions()[0]->menu();
    QCOMPARE(info->actions().size(), 2);
    QCOMPARE(info->actions()[0]->text(), QStringLiteral("About"));
    QCOMPARE(info->actions()[1]->text(), QStringLiteral("Beenden"));
  }

  void beendenClosesWithoutQuestion() {
    control<QAction>("Beenden1")->trigger();
    QVERIFY(!fenster->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // With the last window closed, the program ends.
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    const QWindowList fenster_offen = QGuiApplication::topLevelWindows();
    QVERIFY(std::none_of(fenster_offen.begin(), fenster_offen.end(),
                         [](QWindow* w) { return w->isVisible(); }));
  }

  void germanPlatformTexts() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QStringLiteral("Abbrechen"));
    QCOMPARE(kalender()->locale().monthName(12), QStringLiteral("Dezember"));
  }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
