// SPDX-License-Identifier: MIT
// The window driven as a user drives it: clicks, keys, message boxes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "tests/testhilfe.h"
#include "tests/ui/fensterhilfe.h"
#include "tests/ui/warten.h"
#include "ui/datumseinstellungen.h"
#include "ui/monatskalender.h"
#include "ui/programmstart.h"
#include "ui/spinedit.h"
#include "ui/tform1.h"

Q_DECLARE_METATYPE(Datumseinstellungen)

namespace {

const Datumseinstellungen deutsch = Datumseinstellungen::von(QLocale("de_DE"));
const Datumseinstellungen usa = Datumseinstellungen::von(QLocale("en_US"));
const Datumseinstellungen iso{QStringLiteral("yyyy-MM-dd"), QLocale("sv_SE")};

// The program's icon, as the window and its boxes must show it.
bool ist_programmsymbol(const QIcon& symbol) {
  return !symbol.isNull() &&
         symbol.pixmap(QSize(32, 32), 1.0)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32) ==
             QImage(QStringLiteral(":/symbol/jebeem-datum-32.png"))
                 .convertToFormat(QImage::Format_ARGB32);
}

// The screen of the test platform with this name (bildschirme.json).
QScreen* bildschirm(const QString& name) {
  for (QScreen* s : QGuiApplication::screens()) {
    if (s->name() == name) return s;
  }
  qFatal("no screen %s", qPrintable(name));
}

// The tab stops in their order: the first controls of the description.
const QList<const char*> tabfolge = [] {
  QList<const char*> namen;
  for (std::size_t i = 0; i < fensterplan::tabstopps; ++i) {
    namen << fensterplan::steuerelemente[i].name.data();
  }
  return namen;
}();

}  // namespace

class FensterTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> fenster;
  Datumseinstellungen einstellungen = deutsch;

  template <typename T>
  T* control(const char* name) {
    return steuerelement<T>(*fenster, name);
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
  // The tab stop that holds the keyboard focus, or "" for none.
  QString fokus() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
      for (const char* name : tabfolge) {
        if (w->objectName() == QLatin1String(name)) return w->objectName();
      }
    }
    return {};
  }
  // Types `text` as a user does: each key goes to the control that has
  // the focus at the time.
  void tippen(const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
      } else {  // a key of another keyboard layout
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                            Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  void taste(Qt::Key k) {
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY(ziel);
    QTest::keyClick(ziel, k);
  }
  QAbstractItemView* raster() {
    auto* r = kalender()->findChild<QAbstractItemView*>(
        QStringLiteral("qt_calendar_calendarview"));
    if (!r) qFatal("no day grid");
    return r;
  }
  QLineEdit* eingabefeld() {
    return kalender()->findChild<QLineEdit*>(QStringLiteral("kal_eingabe"));
  }
  // The typed-date field's hint, beside the calendar in the window.
  QLabel* hinweisfeld() {
    return fenster->findChild<QLabel*>(QStringLiteral("kal_hinweis"));
  }
  // The widget's rectangle on the screen.
  static QRect global(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
  }
  // The day grid's cell that shows `tag` in the month shown.
  QModelIndex zelle(QDate tag) {
    auto* k = static_cast<MonatsKalender*>(kalender());
    QAbstractItemModel* m = raster()->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      for (int c = 0; c < m->columnCount(); ++c) {
        if (k->tag_der_zelle(m->index(r, c)) == tag) return m->index(r, c);
      }
    }
    qFatal("%s not shown", qPrintable(tag.toString()));
  }
  void klick_auf(QDate tag) {
    QTest::mouseClick(raster()->viewport(), Qt::LeftButton, {},
                      raster()->visualRect(zelle(tag)).center());
  }
  QList<int> picker() {
    return {cmb("cmb_tag")->currentText().toInt(),
            cmb("cmb_monat1")->currentIndex(),
            cmb("cmb_monat2")->currentIndex(), jahr()->value()};
  }

 private slots:
  void initTestCase() {
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    schriften_ersetzen();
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
    QCOMPARE(fenster->windowTitle(), plan::text(fensterplan::titel));
    QCOMPARE(fenster->centralWidget()->size(),
             QSize(fensterplan::client_breite, fensterplan::client_hoehe));
    QCOMPARE(fenster->font().family(), plan::text(fensterplan::schriftart));
    QCOMPARE(QFontInfo(control<QLabel>("Label1")->font()).pixelSize(),
             fensterplan::schrifthoehe);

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
    QCOMPARE(kalender()->selectedDate(), plan::datum(fensterplan::starttag));
    QCOMPARE(kalender()->monthShown(), fensterplan::starttag.monat);
    QCOMPARE(kalender()->yearShown(), fensterplan::starttag.jahr);
    QCOMPARE(kalender()->minimumDate(), plan::datum(fensterplan::erster_tag));
    QCOMPARE(kalender()->maximumDate(), plan::datum(fensterplan::letzter_tag));
    QCOMPARE(kalender()->verticalHeaderFormat(),
             QCalendarWidget::NoVerticalHeader);
    QVERIFY(inp("inp_Jbeem")->text().isEmpty());
    QVERIFY(inp("inp_undwiederzurueck")->text().isEmpty());

    for (const char* memo : {"Memo1", "mem2"}) {
      QCOMPARE(control<QPlainTextEdit>(memo)->toPlainText(),
               plan::text_von(memo));
    }
    for (const char* beschriftung : {"Label1", "Label2"}) {
      QCOMPARE(control<QLabel>(beschriftung)->text(),
               plan::text_von(beschriftung));
    }
    for (const char* knopf : {"Button1", "Button2"}) {
      QCOMPARE(control<QPushButton>(knopf)->text(), plan::text_von(knopf));
    }
    QVERIFY(ist_programmsymbol(fenster->windowIcon()));
  }

  void controlsPlacedAndNamed_data() {
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<QString>("zugang");
    for (std::size_t i = 0; i < fensterplan::tabstopps; ++i) {
      const fensterplan::Steuerelement& st = fensterplan::steuerelemente[i];
      QTest::newRow(st.name.data())
          << plan::rechteck(st.platz) << plan::text(st.zugangsname);
    }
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

  // The real Tab key walks the eleven controls and comes back round; a
  // control that swallowed Tab would stop the walk.
  void tabOrder() {
    control<QWidget>("kal_kalender")->setFocus();
    WARTE_COMPARE(fokus(), QStringLiteral("kal_kalender"));
    for (int i = 1; i <= 11; ++i) {
      taste(Qt::Key_Tab);
      QCOMPARE(fokus(), QString::fromLatin1(tabfolge[i % tabfolge.size()]));
    }
    for (int i = 10; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QCOMPARE(fokus(), QString::fromLatin1(tabfolge[i]));
    }
  }

  // Return and Enter press a button only while it has the focus, Space
  // presses the focused button, Escape presses none.
  void keyboard_data() {
    QTest::addColumn<QString>("steuerelement");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("ergebnisfeld");  // "" when none changes
    const std::pair<const char*, Qt::Key> tasten[] = {
        {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},
        {"Escape", Qt::Key_Escape}};
    for (const char* name : tabfolge) {
      for (const auto& [tastenname, t] : tasten) {
        QString feld;
        if (t != Qt::Key_Escape && QLatin1String(name) == "Button1") {
          feld = "inp_Jbeem";
        } else if (t != Qt::Key_Escape && QLatin1String(name) == "Button2") {
          feld = "inp_undwiederzurueck";
        }
        QTest::addRow("%s on %s", tastenname, name) << name << int(t) << feld;
      }
    }
    QTest::newRow("Space on Button1")
        << "Button1" << int(Qt::Key_Space) << "inp_Jbeem";
    QTest::newRow("Space on Button2")
        << "Button2" << int(Qt::Key_Space) << "inp_undwiederzurueck";
  }
  void keyboard() {
    QFETCH(QString, steuerelement);
    QFETCH(int, taste);
    QFETCH(QString, ergebnisfeld);
    picker(15, 9, 9, 523);
    inp("inp_Jbeem")->setText(QStringLiteral("vorher"));
    inp("inp_undwiederzurueck")->clear();
    control<QWidget>(steuerelement.toLatin1().constData())->setFocus();
    WARTE_COMPARE(fokus(), steuerelement);

    this->taste(static_cast<Qt::Key>(taste));

    const QString jbeem = inp("inp_Jbeem")->text();
    const QString zurueck = inp("inp_undwiederzurueck")->text();
    QStringList geaendert;
    if (jbeem != QStringLiteral("vorher")) geaendert << "inp_Jbeem";
    if (!zurueck.isEmpty()) geaendert << "inp_undwiederzurueck";
    QCOMPARE(geaendert.join(u','), ergebnisfeld);
    if (ergebnisfeld == QStringLiteral("inp_Jbeem")) {
      QCOMPARE(jbeem,
               QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
    } else if (!ergebnisfeld.isEmpty()) {
      QCOMPARE(zurueck, QStringLiteral("16.12.2270"));
    }
    QVERIFY(fenster->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  // Everything a screen reader reaches has a name: the controls, the
  // calendar's own buttons and day grid, the menu bar and its item.
  void accessibleNames() {
    const QList<QAccessible::Role> bedienbar = {
        QAccessible::PushButton,   QAccessible::ButtonMenu,
        QAccessible::ComboBox,     QAccessible::SpinBox,
        QAccessible::EditableText, QAccessible::Table,
        QAccessible::MenuBar,      QAccessible::MenuItem,
        QAccessible::List,         QAccessible::ListItem,
        QAccessible::Cell,         QAccessible::CheckBox};
    QStringList ohne_namen;
    int gesehen = 0;
    const std::function<void(QAccessibleInterface*, const QString&)> gehe =
        [&](QAccessibleInterface* i, const QString& pfad) {
          if (!i || i->state().invisible) return;
          const QString name = i->text(QAccessible::Name);
          const QString hier =
              pfad + u'/' +
              (i->object() ? i->object()->objectName() : QString()) + u'(' +
              QString::number(int(i->role()), 16) + u')';
          if (bedienbar.contains(i->role()) || i->state().focusable) {
            ++gesehen;
            if (name.trimmed().isEmpty()) ohne_namen << hier;
          }
          for (int k = 0; k < i->childCount(); ++k) gehe(i->child(k), hier);
        };
    gehe(QAccessible::queryAccessibleInterface(fenster.get()), {});
    QVERIFY(gesehen > 20);
    QVERIFY2(ohne_namen.isEmpty(), qPrintable(ohne_namen.join(u'\n')));

    QAccessibleInterface* tag =
        QAccessible::queryAccessibleInterface(cmb("cmb_tag"));
    QCOMPARE(tag->text(QAccessible::Value), QStringLiteral("1"));
    cmb("cmb_monat1")->setCurrentIndex(3);
    QCOMPARE(QAccessible::queryAccessibleInterface(cmb("cmb_monat1"))
                 ->text(QAccessible::Value),
             QStringLiteral("Vriha"));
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

    // The reverse command changes nothing but its own result field.
    klick("Button2");
    QCOMPARE(inp("inp_undwiederzurueck")->text(), zurueck);
    QCOMPARE(inp("inp_Jbeem")->text(), text);
    QCOMPARE(kalender()->selectedDate(), tag);
    QCOMPARE(picker(), pickerwerte);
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
    const QString tie = "'17.12.2270' ist kein gültiges Datum.";
    picker(pickerwerte[0], pickerwerte[1], pickerwerte[2], pickerwerte[3]);
    inp("inp_Jbeem")->setText(QStringLiteral("vorher"));
    inp("inp_undwiederzurueck")->setText(QStringLiteral("vorher"));
    einstellungen = settings;

    const std::optional<Box> box =
        mit_box([&] { klick(knopf.toLatin1().constData()); });
    QVERIFY(box);
    QCOMPARE(box->text, meldung);
    // The caption is the program's file name.
    QCOMPARE(box->titel, QStringLiteral("fenster_test"));
    QCOMPARE(box->symbol, QMessageBox::Critical);
    QVERIFY(ist_programmsymbol(box->fenstersymbol));
    // The settings change nothing; a failure of the command's own input
    // empties its result (noStaleAnswer). The window still works once
    // settings allow it.
    const bool eigene_eingabe = meldung != tie;
    QCOMPARE(inp("inp_Jbeem")->text(), QStringLiteral("vorher"));
    QCOMPARE(inp("inp_undwiederzurueck")->text(),
             eigene_eingabe ? QString() : QStringLiteral("vorher"));
    QCOMPARE(picker(), pickerwerte);
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    einstellungen = deutsch;
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(),
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
  }

  // Conversions that fail for their own input after good ones
  // (tests/fehlschlaege.tsv, the page's table too): the message in the
  // error box, the result the command would have written emptied, the
  // other direction's result left.
  void noStaleAnswer_data() {
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    for (const auto& z : eingefuegte_zeilen("fehlschlaege.tsv")) {
      QTest::addRow("%s %s", z[0].c_str(), z[1].c_str())
          << (z[0] == "v") << QString::fromStdString(z[1])
          << QString::fromStdString(z.at(2));
    }
  }
  void noStaleAnswer() {
    QFETCH(bool, vorwaerts);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    klick_auf(QDate(2272, 4, 30));
    klick("Button1");
    klick("Button2");
    const QString jebeem = inp("inp_Jbeem")->text();
    QCOMPARE(jebeem,
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
    QCOMPARE(inp("inp_undwiederzurueck")->text(), QStringLiteral("30.04.2272"));
    std::optional<Box> box;
    if (vorwaerts) {
      klick_auf(QDate(2272, 4, 30));
      tippen(eingabe);
      box = mit_box([&] { klick("Button1"); });
    } else {
      const QStringList teile = eingabe.split(QLatin1Char(' '));
      QCOMPARE(teile.size(), 4);
      const auto name = [](const QString& t) {
        return t == QLatin1String("-") ? -1 : t.toInt();
      };
      picker(teile[0].toInt(), name(teile[1]), name(teile[2]),
             teile[3].toInt());
      box = mit_box([&] { klick("Button2"); });
    }
    QVERIFY(box);
    QCOMPARE(box->text, meldung);
    QCOMPARE(inp("inp_Jbeem")->text(), vorwaerts ? QString() : jebeem);
    QCOMPARE(inp("inp_undwiederzurueck")->text(),
             vorwaerts ? QStringLiteral("30.04.2272") : QString());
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
    QTest::newRow("plus sign taken") << "+5"
                                     << "+5" << 5;
    QTest::newRow("letters refused") << "1a2b"
                                     << "12" << 12;
    QTest::newRow("enter refused") << "5000\r"
                                   << "5000" << 2405;
    QTest::newRow("keypad enter refused") << "5000\n"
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
    WARTE_VERIFY(jahr()->hasFocus());
    jahr()->selectAll();
    QTest::keyClick(jahr(), Qt::Key_Delete);
    for (const QChar c : getippt) {
      if (c == u'\r') {
        QTest::keyClick(jahr(), Qt::Key_Return);
      } else if (c == u'\n') {
        QTest::keyClick(jahr(), Qt::Key_Enter, Qt::KeypadModifier);
      } else {
        QTest::keyClicks(jahr(), QString(c));
      }
    }
    QCOMPARE(jahr()->text(), waehrenddessen);
    control<QPushButton>("Button2")->setFocus();
    WARTE_VERIFY(!jahr()->hasFocus());
    QCOMPARE(jahr()->value(), danach);
    QCOMPARE(jahreswert(*jahr()), danach);
    QCOMPARE(jahr()->text(), QString::number(danach));
  }

  // The arrow keys step by one and stop at the field's bounds.
  void spinEditSteps() {
    jahr()->setValue(0);
    jahr()->setFocus();
    QTest::keyClick(jahr(), Qt::Key_Down);
    QCOMPARE(jahr()->text(), QStringLiteral("0"));
    QTest::keyClick(jahr(), Qt::Key_Up);
    QCOMPARE(jahr()->text(), QStringLiteral("1"));
    jahr()->setValue(2404);
    QTest::keyClick(jahr(), Qt::Key_Up);
    QTest::keyClick(jahr(), Qt::Key_Up);
    QCOMPARE(jahr()->text(), QStringLiteral("2405"));
  }

  void about() {
    const std::optional<Box> box =
        mit_box([&] { control<QAction>("About1")->trigger(); });
    QVERIFY(box);
    QCOMPARE(box->titel, plan::text(fensterplan::info_titel));
    QCOMPARE(box->text, plan::text(fensterplan::abspann));
    QCOMPARE(box->symbol, QMessageBox::Information);
    QCOMPARE(box->knoepfe, QStringList{QStringLiteral("OK")});
    QVERIFY(ist_programmsymbol(box->fenstersymbol));
    QVERIFY(fenster->isVisible());
    QCOMPARE(jahr()->value(), 524);
  }

  void menu() {
    auto* leiste = control<QMenuBar>("MainMenu1");
    QCOMPARE(leiste->actions().size(), 1);
    QCOMPARE(leiste->actions()[0]->text(), plan::text(fensterplan::menue));
    QMenu* info = leiste->actions()[0]->menu();
    QCOMPARE(info->actions().size(), 2);
    QCOMPARE(info->actions()[0]->text(), plan::text(fensterplan::menue_about));
    QCOMPARE(info->actions()[1]->text(),
             plan::text(fensterplan::menue_beenden));
  }

  // "Beenden" closes the window without a question, and the program's
  // event loop, as main() runs it, ends with it.
  void beendenEndsTheProgram() {
    bool abgelaufen = false;
    QTimer::singleShot(0, fenster.get(),
                       [&] { control<QAction>("Beenden1")->trigger(); });
    // A timer of this test's own, so that it cannot fire after the test.
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, [&] {
      abgelaufen = true;
      QCoreApplication::exit(1);
    });
    frist.start(5000);
    Boxwache wache;
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!abgelaufen);
    QVERIFY(!fenster->isVisible());
    QVERIFY(wache.gesehen.isEmpty());
  }

  // A date typed on the day grid selects exactly that day on Enter;
  // anything else stays in the field with a hint and leaves the selection
  // as it was.
  void typedDate_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QDate>("gewaehlt");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<QString>("text");
    const QDate vorher(2272, 4, 30);
    const QString vorher_text = "6. Vriha'vriha 524 nach der stummen Zeit";
    QTest::newRow("leap day") << "29.02.2272" << QDate(2272, 2, 29) << ""
                              << "5. Menkha'noctro 524 nach der stummen Zeit";
    QTest::newRow("another century")
        << "31.01.2000" << QDate(2000, 1, 31) << ""
        << "5. Nargo'auethn 458 nach der stummen Zeit";
    QTest::newRow("one-digit day and month")
        << "1.1.2000" << QDate(2000, 1, 1) << ""
        << "5. Nargo'menkha 458 nach der stummen Zeit";
    QTest::newRow("first day of the calendar")
        << "01.10.1752" << QDate(1752, 10, 1) << ""
        << "14. Thalar'deihu 397 nach der stummen Zeit";
    QTest::newRow("last day") << "31.12.9999" << QDate(9999, 12, 31) << ""
                              << "4. Noctro'thalar 2405 nach der stummen Zeit";
    QTest::newRow("ISO form") << "2270-12-17" << QDate(2270, 12, 17) << ""
                              << "1. Nargo'nargo 524 nach der Stummen Zeit";
    QTest::newRow("digits of another script")
        << QStringLiteral("1\u0667.12.2272") << QDate(2272, 12, 17) << ""
        << "12. Auethn'thalar 524 nach der stummen Zeit";
    QTest::newRow("zeros of another script")
        << QStringLiteral("1\u0660.12.227\u0660") << QDate(2270, 12, 10) << ""
        << "9. Noctro'noctro 523 nach der stummen Zeit";
    // A trailing line end stands for Enter on the keypad instead of Return.
    QTest::newRow("Enter on the keypad")
        << "29.02.2272\n"
        << QDate(2272, 2, 29) << ""
        << "5. Menkha'noctro 524 nach der stummen Zeit";
    QTest::newRow("no leap day in 2271")
        << "29.02.2271" << vorher << "'29.02.2271' ist kein gültiges Datum."
        << vorher_text;
    QTest::newRow("two-digit year refused")
        << "29.02.72" << vorher
        << "'29.02.72' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."
        << vorher_text;
    QTest::newRow("before the calendar's range")
        << "30.09.1752" << vorher
        << "Der Kalender reicht vom 01.10.1752 bis 31.12.9999." << vorher_text;
    QTest::newRow("incomplete")
        << "3.4." << vorher
        << "'3.4.' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."
        << vorher_text;
  }
  void typedDate() {
    QFETCH(QString, getippt);
    QFETCH(QDate, gewaehlt);
    QFETCH(QString, hinweis);
    QFETCH(QString, text);
    // Click the 30th, selected already, then type as a user would.
    klick_auf(QDate(2272, 4, 30));
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    const bool ziffernblock = getippt.endsWith(u'\n');
    if (ziffernblock) getippt.chop(1);
    tippen(getippt);
    QVERIFY(eingabefeld()->isVisible());
    QCOMPARE(eingabefeld()->text(), getippt);
    if (ziffernblock) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter,
                      Qt::KeypadModifier);
    } else {
      taste(Qt::Key_Return);
    }
    QCOMPARE(kalender()->selectedDate(), gewaehlt);
    QCOMPARE(eingabefeld()->isVisible(), !hinweis.isEmpty());
    QCOMPARE(hinweisfeld()->isVisible(), !hinweis.isEmpty());
    if (!hinweis.isEmpty()) {
      // The field stays for correction, with the hint beside it, shown
      // and told to screen readers.
      QCOMPARE(hinweisfeld()->text(), hinweis);
      QCOMPARE(QAccessible::queryAccessibleInterface(eingabefeld())
                   ->text(QAccessible::Description),
               hinweis);
      QVERIFY(!global(hinweisfeld()).intersects(global(eingabefeld())));
      QCOMPARE(eingabefeld()->text(), getippt);
      taste(Qt::Key_Escape);
      QVERIFY(!eingabefeld()->isVisible());
      QVERIFY(!hinweisfeld()->isVisible());
    }
    QCOMPARE(fokus(), QStringLiteral("kal_kalender"));
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(), text);
  }

  // A typed date counts when the user goes on without Enter: a click on
  // "umrechnen" or Tab takes it; one that is no day stays marked, and
  // "umrechnen" then says so instead of converting another day.
  void typedDateTakenOnLeaving_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("mit_tab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("click on umrechnen")
        << "29.02.2272" << false << "5. Menkha'noctro 524 nach der stummen Zeit"
        << "";
    QTest::newRow("Tab, then umrechnen")
        << "29.02.2272" << true << "5. Menkha'noctro 524 nach der stummen Zeit"
        << "";
    QTest::newRow("no day: kept, marked and refused")
        << "29.02.2271" << false << ""
        << "'29.02.2271' ist kein gültiges Datum.";
    QTest::newRow("incomplete, then Tab: refused")
        << "3.4." << true << ""
        << "'3.4.' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.";
  }
  void typedDateTakenOnLeaving() {
    QFETCH(QString, getippt);
    QFETCH(bool, mit_tab);
    QFETCH(QString, text);
    QFETCH(QString, fehler);
    kalender()->setSelectedDate(QDate(2272, 12, 10));
    klick_auf(QDate(2272, 12, 10));
    tippen(getippt);
    if (mit_tab) {
      taste(Qt::Key_Tab);
      QCOMPARE(fokus(), QStringLiteral("Button1"));
    }
    const std::optional<Box> box = mit_box([&] { klick("Button1"); });
    QCOMPARE(box ? box->text : QString(), fehler);
    QCOMPARE(inp("inp_Jbeem")->text(), text);
    QCOMPARE(kalender()->selectedDate(),
             fehler.isEmpty() ? QDate(2272, 2, 29) : QDate(2272, 12, 10));
    QCOMPARE(eingabefeld()->isVisible(), !fehler.isEmpty());
    QCOMPARE(hinweisfeld()->isVisible(), !fehler.isEmpty());
    QCOMPARE(picker(),
             (QList<int>{fehler.isEmpty() ? 5 : 1, fehler.isEmpty() ? 2 : -1,
                         fehler.isEmpty() ? 9 : -1, 524}));
  }

  // The day list's chosen row follows the chosen item while the list is
  // closed, so that a screen reader reading the list hears the item shown.
  void closedListsMarkTheirItem() {
    klick("Button1");
    for (const char* name : {"cmb_tag", "cmb_monat1", "cmb_monat2"}) {
      QComboBox* liste = cmb(name);
      QCOMPARE(
          liste->view()->selectionModel()->selectedIndexes().value(0).row(),
          liste->currentIndex());
      liste->setFocus();
      WARTE_COMPARE(fokus(), QString::fromLatin1(name));
      taste(Qt::Key_Down);
      QCOMPARE(
          liste->view()->selectionModel()->selectedIndexes().value(0).row(),
          liste->currentIndex());
    }
  }

  // Escape drops even a complete date, and the selection stays.
  void escapeDropsTypedDate() {
    klick_auf(QDate(2272, 4, 30));
    tippen(QStringLiteral("29.02.2272"));
    taste(Qt::Key_Escape);
    QVERIFY(!eingabefeld()->isVisible());
    QCOMPARE(fokus(), QStringLiteral("kal_kalender"));
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
  }

  // Days as other programs hand them over (tests/eingefuegte_tage.tsv),
  // pasted with Ctrl+V on the day grid, and typed where keys give every
  // character: Enter selects the day, or leaves the field with the hint
  // the page shows too.
  void pastedDays_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("meldung");
    int zeile = 0;
    for (const EingefuegterTag& t : eingefuegte_tage()) {
      const QString eingabe = QString::fromStdString(t.eingabe);
      const QDate tag =
          QDate::fromString(QString::fromStdString(t.tag), Qt::ISODate);
      const QString meldung = QString::fromStdString(t.meldung);
      ++zeile;
      QTest::addRow("%d eingefügt", zeile)
          << eingabe << false << tag << meldung;
      // A key types what shows, and the grid opens the field at a digit.
      const bool tippbar = eingabe[0].isDigit() &&
                           std::all_of(eingabe.begin(), eingabe.end(),
                                       [](QChar c) { return c.isPrint(); });
      if (tippbar) {
        QTest::addRow("%d getippt", zeile) << eingabe << true << tag << meldung;
      }
    }
  }
  void pastedDays() {
    QFETCH(QString, eingabe);
    QFETCH(bool, getippt);
    QFETCH(QDate, tag);
    QFETCH(QString, meldung);
    const QDate vorher(2272, 12, 10);
    kalender()->setSelectedDate(vorher);
    klick_auf(vorher);
    if (getippt) {
      tippen(eingabe);
    } else {
      QApplication::clipboard()->setText(eingabe);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                      Qt::ControlModifier);
    }
    QCOMPARE(eingabefeld()->text(), eingabe);
    taste(Qt::Key_Return);
    QCOMPARE(kalender()->selectedDate(), tag.isValid() ? tag : vorher);
    QCOMPARE(hinweisfeld()->isVisible(), !tag.isValid());
    // As the field tells screen readers, and as shown (with breaks).
    if (!tag.isValid()) {
      QCOMPARE(QAccessible::queryAccessibleInterface(eingabefeld())
                   ->text(QAccessible::Description),
               meldung);
      QCOMPARE(QString(hinweisfeld()->text()).remove(QChar(0x200B)), meldung);
    }
  }

  // A long paste's hint, and the message "umrechnen" gives for it, break
  // into lines inside their boxes, and the boxes stay on the screen: for
  // what does not show (as ‹U+200B›) and for wide letters alike.
  void longPasteStaysInItsBox_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    const QString kein_datum = QStringLiteral(
        "…' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ.");
    QTest::newRow("zero-width spaces")
        << QStringLiteral("1") + QString(10000, QChar(0x200B))
        << QStringLiteral("'1") + QStringLiteral("‹U+200B›").repeated(5) +
               kein_datum;
    QTest::newRow("full-width letters")
        << QString(10000, QChar(0xFF37))
        << QStringLiteral("'") + QString(44, QChar(0xFF37)) + kein_datum;
  }
  void longPasteStaysInItsBox() {
    const auto passt = [](const QLabel* l) {
      const QRect innen = l->contentsRect();
      const QRect noetig = l->fontMetrics().boundingRect(
          innen, static_cast<int>(l->alignment()) | Qt::TextWordWrap,
          l->text());
      return noetig.width() <= innen.width() &&
             noetig.height() <= innen.height();
    };
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    QApplication::clipboard()->setText(eingabe);
    klick_auf(QDate(2272, 4, 30));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier);
    taste(Qt::Key_Return);
    const QLabel* hinweis = hinweisfeld();
    QVERIFY(hinweis->isVisible());
    // The message itself, as screen readers get it; the label adds breaks.
    QCOMPARE(QAccessible::queryAccessibleInterface(eingabefeld())
                 ->text(QAccessible::Description),
             meldung);
    QCOMPARE(QString(hinweis->text()).remove(QChar(0x200B)), meldung);
    QVERIFY(passt(hinweis));
    // In the window, and over no day of the calendar.
    QVERIFY(global(fenster.get()).contains(global(hinweis)));
    QVERIFY(!global(raster()).intersects(global(hinweis)));

    bool gesehen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      gesehen = true;
      const auto* text =
          box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(text);
      QCOMPARE(QString(text->text()).remove(QChar(0x200B)), meldung);
      QVERIFY(passt(text));
      QVERIFY(
          box->screen()->availableGeometry().contains(box->frameGeometry()));
      box->buttons().front()->click();
    });
    klick("Button1");
    QVERIFY(gesehen);
  }

  // Ctrl+V on the day grid opens the field with the clipboard's text,
  // blanks and line end dropped.
  void pastedDate() {
    QApplication::clipboard()->setText(QStringLiteral(" 17.12.2270 \r\n"));
    klick_auf(QDate(2272, 4, 30));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier);
    QVERIFY(eingabefeld()->isVisible());
    QCOMPARE(eingabefeld()->text(), QStringLiteral("17.12.2270"));
    taste(Qt::Key_Return);
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(),
             QStringLiteral("1. Nargo'nargo 524 nach der Stummen Zeit"));
  }

  // However the month shown changes, the selection moves along to the same
  // day number (the month's last day where it is shorter), so "umrechnen"
  // converts the day on screen.
  void selectionFollowsTheMonthShown_data() {
    QTest::addColumn<QDate>("vorher");
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QDate>("nachher");
    QTest::addColumn<QString>("text");
    QTest::newRow("next-month arrow twice")
        << QDate(2272, 4, 30) << "vor vor" << QDate(2272, 6, 30)
        << "7. Vriha'haerth 524 nach der stummen Zeit";
    QTest::newRow("arrow into a shorter month: its last day")
        << QDate(2272, 1, 31) << "vor" << QDate(2272, 2, 29)
        << "5. Menkha'noctro 524 nach der stummen Zeit";
    QTest::newRow("previous-month arrow")
        << QDate(2272, 4, 30) << "zurueck" << QDate(2272, 3, 30)
        << "5. Vriha'deihu 524 nach der stummen Zeit";
    // The month button's menu: by real clicks through X in klick_test
    // (monthMenuPicksTheMonth). Under Qt 6.8 on the offscreen platform a
    // menu takes no synthetic click, though a user's click picks the month.
    QTest::newRow("year editor")
        << QDate(2272, 4, 30) << "jahr" << QDate(2271, 4, 30)
        << "15. Nargo'thalar 524 nach der stummen Zeit";
    QTest::newRow("mouse wheel")
        << QDate(2272, 4, 30) << "rad" << QDate(2272, 3, 30)
        << "5. Vriha'deihu 524 nach der stummen Zeit";
  }
  void selectionFollowsTheMonthShown() {
    QFETCH(QDate, vorher);
    QFETCH(QString, weg);
    QFETCH(QDate, nachher);
    QFETCH(QString, text);
    kalender()->setSelectedDate(vorher);
    const auto knopf = [&](const char* name) {
      auto* k = kalender()->findChild<QToolButton*>(QLatin1String(name));
      QVERIFY(k);
      QTest::mouseClick(k, Qt::LeftButton);
    };
    for (const QString& schritt : weg.split(u' ')) {
      if (schritt == u"vor") {
        knopf("qt_calendar_nextmonth");
      } else if (schritt == u"zurueck") {
        knopf("qt_calendar_prevmonth");
      } else if (schritt == u"jahr") {
        knopf("qt_calendar_yearbutton");
        auto* jahreszahl = kalender()->findChild<QSpinBox*>(
            QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(jahreszahl && jahreszahl->isVisible());
        QTest::keyClick(jahreszahl, Qt::Key_Down);
        QTest::keyClick(jahreszahl, Qt::Key_Return);
      } else if (schritt == u"rad") {
        const QPoint mitte = raster()->viewport()->rect().center();
        QWheelEvent rad(mitte, raster()->viewport()->mapToGlobal(mitte), {},
                        QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(raster()->viewport(), &rad);
      }
    }
    QCOMPARE(kalender()->yearShown(), nachher.year());
    QCOMPARE(kalender()->monthShown(), nachher.month());
    QCOMPARE(kalender()->selectedDate(), nachher);
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(), text);
  }

  // Each picker says its own name at all times and its item as the value,
  // before and after the user picks with the keyboard.
  void pickerNamesStay_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("day") << "cmb_tag" << Qt::Key_Down << "J'ebeem-Tag"
                         << "1"
                         << "2";
    QTest::newRow("first name part")
        << "cmb_monat1" << Qt::Key_Down << "Erster Teil des Monatsnamens"
        << ""
        << "Nargo";
    QTest::newRow("second name part")
        << "cmb_monat2" << Qt::Key_Down << "Zweiter Teil des Monatsnamens"
        << ""
        << "nargo";
    QTest::newRow("year") << "spe_jahr" << Qt::Key_Up << "J'ebeem-Jahr"
                          << "524"
                          << "525";
  }
  void pickerNamesStay() {
    QFETCH(QString, picker);
    QFETCH(Qt::Key, taste);
    QFETCH(QString, name);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    QWidget* w = control<QWidget>(qPrintable(picker));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(i->text(QAccessible::Value), vorher);
    w->setFocus();
    WARTE_COMPARE(fokus(), picker);
    this->taste(taste);
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(i->text(QAccessible::Value), nachher);
  }

  // The day grid as a screen reader meets it: the weekdays' names over
  // the columns, each day a full date (its weekday first, so that no
  // column header is said before it) with its J'ebeem date as the
  // description, the typed-date field in the tree, and a focus event that
  // names the day an arrow key moved to.
  void dayGridForScreenReaders() {
    QAccessibleInterface* tabelle =
        QAccessible::queryAccessibleInterface(raster());
    QAccessibleTableInterface* t = tabelle->tableInterface();
    QVERIFY(t);
    QStringList koepfe;
    for (int c = 0; c < t->columnCount(); ++c) {
      koepfe << t->columnDescription(c);
    }
    QCOMPARE(koepfe.join(u' '),
             QStringLiteral("Montag Dienstag Mittwoch Donnerstag Freitag "
                            "Samstag Sonntag"));
    const auto zelle_von = [&](QDate tag) {
      const QModelIndex i = zelle(tag);
      return t->cellAt(i.row() - 1, i.column());
    };
    QAccessibleInterface* dreissig = zelle_von(QDate(2272, 4, 30));
    QCOMPARE(dreissig->text(QAccessible::Name),
             QStringLiteral("Dienstag, 30. April 2272, ausgewählt"));
    QCOMPARE(dreissig->text(QAccessible::Description),
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
    QVERIFY(dreissig->state().selected);
    QCOMPARE(zelle_von(QDate(2272, 5, 1))->text(QAccessible::Name),
             QStringLiteral("Mittwoch, 1. Mai 2272"));
    // The grey "1" right after 29 February 2272, in the fifth row, found
    // by what the grid shows: the next month's first day.
    kalender()->setSelectedDate(QDate(2272, 2, 29));
    QAbstractItemModel* m = raster()->model();
    QModelIndex nach_dem_29;
    for (int r = 1; r < m->rowCount(); ++r) {
      for (int c = 0; c + 1 < m->columnCount(); ++c) {
        if (m->index(r, c).data().toString() == u"29") {
          nach_dem_29 = m->index(r, c + 1);
        }
      }
    }
    QCOMPARE(nach_dem_29.data().toString(), QStringLiteral("1"));
    QAccessibleInterface* maerz =
        t->cellAt(nach_dem_29.row() - 1, nach_dem_29.column());
    QCOMPARE(maerz->text(QAccessible::Name),
             QStringLiteral("Freitag, 1. März 2272"));
    QCOMPARE(maerz->text(QAccessible::Description),
             QStringLiteral("6. Menkha'noctro 524 nach der stummen Zeit"));
    const QDate heute = QDate::currentDate();
    kalender()->setSelectedDate(heute);
    QVERIFY(zelle_von(heute)
                ->text(QAccessible::Name)
                .endsWith(QStringLiteral(", heute, ausgewählt")));

    // An arrow key moves the focus, and the grid names its focused cell.
    kalender()->setSelectedDate(QDate(2272, 4, 29));
    klick_auf(QDate(2272, 4, 29));
    taste(Qt::Key_Right);
    QAccessibleInterface* fokuszelle = tabelle->focusChild();
    QVERIFY(fokuszelle);
    QCOMPARE(fokuszelle->text(QAccessible::Name),
             QStringLiteral("Dienstag, 30. April 2272, ausgewählt"));
    QVERIFY(fokuszelle->state().focused);
    QCOMPARE(tabelle->child(tabelle->indexOfChild(fokuszelle)), fokuszelle);

    // The typed-date field, once open, is in the tree under the window.
    tippen(QStringLiteral("3"));
    QVERIFY(eingabefeld()->isVisible());
    QAccessibleInterface* feld =
        QAccessible::queryAccessibleInterface(eingabefeld());
    QCOMPARE(feld->text(QAccessible::Name), QStringLiteral("Datum eintippen"));
    QAccessibleInterface* oben = feld;
    while (oben->parent()) {
      QAccessibleInterface* eltern = oben->parent();
      QVERIFY(eltern->indexOfChild(oben) >= 0);
      QCOMPARE(eltern->child(eltern->indexOfChild(oben)), oben);
      oben = eltern;
    }
    QCOMPARE(oben, QAccessible::queryAccessibleInterface(qApp));
  }

  // Every day of the grid, the grey ones before and after the month too,
  // is the day it shows: its number, its name and description for screen
  // readers, its tooltip. The grid starts on the Monday before the first
  // of the month, a whole week before it where the month starts on a
  // Monday.
  void greyDaysAreTheDaysTheyShow_data() {
    QTest::addColumn<QDate>("erster");
    QTest::newRow("January, from a Monday") << QDate(2272, 1, 1);
    QTest::newRow("February of a leap year") << QDate(2272, 2, 1);
    QTest::newRow("April, from a Monday") << QDate(2272, 4, 1);
    QTest::newRow("December, from a Sunday") << QDate(2272, 12, 1);
    QTest::newRow("December, from a Monday, into January")
        << QDate(2273, 12, 1);
    QTest::newRow("January, from a Wednesday") << QDate(2273, 1, 1);
  }
  void greyDaysAreTheDaysTheyShow() {
    QFETCH(QDate, erster);
    struct Gezeigt {
      QString name, beschreibung, tipp;
      bool grau;
    };
    // The month of `erster1` on the grid, each cell by the day it must
    // show, which its number is checked against.
    const auto blatt = [&](QDate erster1) {
      kalender()->setSelectedDate(erster1.addDays(14));
      const int vorne = erster1.dayOfWeek() == 1 ? 7 : erster1.dayOfWeek() - 1;
      const QDate start = erster1.addDays(-vorne);
      QAbstractItemModel* m = raster()->model();
      QAccessibleTableInterface* t =
          QAccessible::queryAccessibleInterface(raster())->tableInterface();
      QMap<QDate, Gezeigt> tage;
      for (int r = 1; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
          const QDate tag = start.addDays(7 * (r - 1) + c);
          const QModelIndex i = m->index(r, c);
          if (i.data().toString() != QString::number(tag.day())) {
            qWarning("%s: row %d, column %d shows %s",
                     qPrintable(tag.toString()), r, c,
                     qPrintable(i.data().toString()));
            return QMap<QDate, Gezeigt>{};
          }
          QAccessibleInterface* zelle = t->cellAt(r - 1, c);
          QToolTip::hideText();
          const QPoint mitte = raster()->visualRect(i).center();
          QHelpEvent hilfe(QEvent::ToolTip, mitte,
                           raster()->viewport()->mapToGlobal(mitte));
          QApplication::sendEvent(raster()->viewport(), &hilfe);
          tage[tag] = {zelle->text(QAccessible::Name),
                       zelle->text(QAccessible::Description), QToolTip::text(),
                       tag.month() != erster1.month()};
        }
      }
      return tage;
    };
    const QMap<QDate, Gezeigt> hier = blatt(erster);
    QVERIFY(!hier.isEmpty());
    const QLocale de(QLocale::German, QLocale::Germany);
    QMap<QDate, QMap<QDate, Gezeigt>> andere;  // by their months' first days
    int davor = 0, danach = 0;
    for (auto g = hier.begin(); g != hier.end(); ++g) {
      if (!g->grau) continue;
      const QDate tag = g.key();
      ++(tag < erster ? davor : danach);
      const QString wo = u' ' + tag.toString(Qt::ISODate);
      QCOMPARE(g->name + wo,
               de.toString(tag, QStringLiteral("dddd, d. MMMM yyyy")) + wo);
      // Described and tooltipped as the day is in its own month.
      const QDate monat(tag.year(), tag.month(), 1);
      if (!andere.contains(monat)) andere[monat] = blatt(monat);
      const Gezeigt eigen = andere[monat].value(tag);
      QVERIFY(!eigen.grau && !eigen.beschreibung.isEmpty());
      QCOMPARE(g->beschreibung + wo, eigen.beschreibung + wo);
      QCOMPARE(g->tipp + wo, eigen.tipp + wo);
    }
    QCOMPARE(davor, erster.dayOfWeek() == 1 ? 7 : erster.dayOfWeek() - 1);
    QVERIFY(danach > 0);
  }

  // A day's tooltip stands over the calendar, in every row of the grid and
  // at both ends of a row: in a small font, and broken into lines where it
  // is wider than the calendar (in the tests' narrow calendar already in
  // the window's own font).
  void tooltipsStayOverTheCalendar_data() {
    QTest::addColumn<double>("vergroessert");
    QTest::addColumn<bool>("umbrochen");
    QTest::newRow("in a small font") << 0.6 << false;
    QTest::newRow("wrapped, in the window's font") << 1.0 << true;
    QTest::newRow("wrapped, in a large font") << 1.6 << true;
  }
  void tooltipsStayOverTheCalendar() {
    QFETCH(double, vergroessert);
    QFETCH(bool, umbrochen);
    const QFont vorher = QToolTip::font();
    QFont gross = vorher;
    if (vorher.pixelSize() > 0) {
      gross.setPixelSize(qRound(vorher.pixelSize() * vergroessert));
    } else {
      gross.setPointSizeF(vorher.pointSizeF() * vergroessert);
    }
    QToolTip::setFont(gross);
    const auto zurueck = qScopeGuard([&] { QToolTip::setFont(vorher); });
    kalender()->setSelectedDate(QDate(2272, 4, 30));
    const QRect ueber(kalender()->mapToGlobal(QPoint(0, 0)),
                      kalender()->size());
    QAbstractItemModel* m = raster()->model();
    for (int r = 1; r < m->rowCount(); ++r) {
      for (const int c : {0, m->columnCount() - 1}) {
        const QString wo = QStringLiteral("row %1, column %2: ").arg(r).arg(c);
        QToolTip::hideText();
        const QPoint mitte = raster()->visualRect(m->index(r, c)).center();
        QHelpEvent hilfe(QEvent::ToolTip, mitte,
                         raster()->viewport()->mapToGlobal(mitte));
        QApplication::sendEvent(raster()->viewport(), &hilfe);
        QWidget* tipp = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (w->windowType() == Qt::ToolTip && w->isVisible()) tipp = w;
        }
        QVERIFY2(tipp, qPrintable(wo + QStringLiteral("no tooltip")));
        // Where it stands, as the X server shows a tooltip: without the
        // frame that the test platform draws around every window.
        const QRect wo_er(tipp->frameGeometry().topLeft(), tipp->size());
        QVERIFY2(ueber.contains(wo_er),
                 qPrintable(wo + QStringLiteral("tooltip at %1,%2 %3x%4, "
                                                "calendar at %5,%6 %7x%8")
                                     .arg(wo_er.x())
                                     .arg(wo_er.y())
                                     .arg(wo_er.width())
                                     .arg(wo_er.height())
                                     .arg(ueber.x())
                                     .arg(ueber.y())
                                     .arg(ueber.width())
                                     .arg(ueber.height())));
        const int zeilen = tipp->contentsRect().height() /
                           QFontMetrics(tipp->font()).lineSpacing();
        QVERIFY2(umbrochen ? zeilen >= 2 : zeilen >= 1,
                 qPrintable(wo + QString::number(zeilen) +
                            QStringLiteral(" lines")));
      }
    }
  }

  // Hovering a day, or moving the keyboard to it, shows its J'ebeem date.
  void jebeemDateOnTheCalendar_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");
    QTest::newRow("start day")
        << QDate(2272, 4, 30) << "6. Vriha'vriha 524 nach der stummen Zeit";
    QTest::newRow("tie day, written with Stummen")
        << QDate(2270, 12, 17) << "1. Nargo'nargo 524 nach der Stummen Zeit";
    QTest::newRow("day before the tie")
        << QDate(2270, 12, 16) << "15. Noctro'noctro 523 nach der stummen Zeit";
    QTest::newRow("last day")
        << QDate(9999, 12, 31) << "4. Noctro'thalar 2405 nach der stummen Zeit";
  }
  void jebeemDateOnTheCalendar() {
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    kalender()->setSelectedDate(tag.addDays(-1));
    klick_auf(tag.addDays(-1));
    QToolTip::hideText();
    QTest::mouseMove(raster()->viewport(),
                     raster()->visualRect(zelle(tag)).center());
    WARTE_COMPARE(QToolTip::text(), text);
    QVERIFY(QToolTip::isVisible());

    QToolTip::hideText();
    WARTE_VERIFY(!QToolTip::isVisible());
    taste(Qt::Key_Right);
    QCOMPARE(kalender()->selectedDate(), tag);
    WARTE_COMPARE(QToolTip::text(), text);
    QVERIFY(QToolTip::isVisible());
    // Nothing converts until "umrechnen" is pressed.
    QVERIFY(inp("inp_Jbeem")->text().isEmpty());
  }

  void typedLeapDayConverts() {
    control<QWidget>("kal_kalender")->setFocus();
    WARTE_COMPARE(fokus(), QStringLiteral("kal_kalender"));
    tippen(QStringLiteral("29.02.2272"));
    taste(Qt::Key_Return);
    klick("Button1");
    QCOMPARE(inp("inp_Jbeem")->text(),
             QStringLiteral("5. Menkha'noctro 524 nach der stummen Zeit"));
  }

  // Opened, every drop-down list shows rows 13 pixels high.
  void listRowHeight() {
    for (const char* name : {"cmb_tag", "cmb_monat1", "cmb_monat2"}) {
      QComboBox* liste = cmb(name);
      liste->showPopup();
      WARTE_VERIFY(liste->view()->isVisible());
      for (int i = 0; i < liste->count(); ++i) {
        QCOMPARE(
            liste->view()->visualRect(liste->model()->index(i, 0)).height(),
            13);
      }
      liste->hidePopup();
      WARTE_VERIFY(!liste->view()->isVisible());
    }
  }

  void placement_data() {
    QTest::addColumn<QSize>("rahmen");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<QPoint>("ecke");
    QTest::newRow("fits: centred")
        << QSize(469, 412) << QRect(0, 0, 800, 600) << QPoint(165, 94);
    QTest::newRow("fits on a second screen: centred there")
        << QSize(400, 300) << QRect(800, 100, 800, 600) << QPoint(1000, 250);
    QTest::newRow("taller than the screen: top on screen")
        << QSize(469, 412) << QRect(0, 0, 512, 384) << QPoint(21, 0);
    QTest::newRow("larger than the screen: top-left corner on screen")
        << QSize(469, 412) << QRect(800, 30, 400, 300) << QPoint(800, 30);
  }
  void placement() {
    QFETCH(QSize, rahmen);
    QFETCH(QRect, bereich);
    QFETCH(QPoint, ecke);
    QCOMPARE(mittig(rahmen, bereich), ecke);
  }

  // The window as it opens on the large test screen and on the small one
  // (1024 x 768 at scale factor 2).
  void opensCentredWithMenuOnScreen() {
    fenster.reset();
    for (const QString& name :
         {QStringLiteral("gross"), QStringLiteral("klein")}) {
      TForm1 neu;
      QScreen* s = bildschirm(name);
      neu.move(s->availableGeometry().topLeft() + QPoint(5, 5));
      neu.zentrieren();
      neu.show();
      QVERIFY(QTest::qWaitForWindowExposed(&neu));
      QCOMPARE(neu.screen(), s);
      const QRect bereich = s->availableGeometry();
      const QRect rahmen = neu.frameGeometry();
      const QPoint menue = neu.findChild<QMenuBar*>(QStringLiteral("MainMenu1"))
                               ->mapToGlobal(QPoint());
      QVERIFY2(bereich.contains(rahmen.topLeft()), qPrintable(name));
      QVERIFY(bereich.contains(menue));
      // Placed before it is first shown, the window cannot know the
      // frame's margins yet; they may shift it by their width.
      const int rand = 3;
      if (rahmen.height() <= bereich.height()) {
        QVERIFY(qAbs(rahmen.center().y() - bereich.center().y()) <= rand);
      } else {
        QCOMPARE(rahmen.top(), bereich.top());
      }
      QVERIFY(qAbs(rahmen.center().x() - bereich.center().x()) <= rand);
    }
  }

  // Today carries a red circle; another month shows none.
  void todayCircled() {
    const auto rote_kreispunkte = [&] {
      const QImage bild = kalender()->grab().toImage();
      int n = 0;
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          const QColor c = bild.pixelColor(x, y);
          // The circle's dark red; the weekend numbers are pure red.
          if (c.red() >= 140 && c.red() <= 215 && c.green() < 60 &&
              c.blue() < 60) {
            ++n;
          }
        }
      }
      return n;
    };
    // Another day of today's month selected: the circle stands alone.
    const QDate heute = QDate::currentDate();
    kalender()->setSelectedDate(heute.addDays(heute.day() == 1 ? 1 : -1));
    QVERIFY(rote_kreispunkte() > 20);
    kalender()->setCurrentPage(2272, 4);
    QCOMPARE(rote_kreispunkte(), 0);
  }

  void germanPlatformTexts() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QStringLiteral("Abbrechen"));
    QCOMPARE(kalender()->locale().monthName(12), QStringLiteral("Dezember"));
  }
};

QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
