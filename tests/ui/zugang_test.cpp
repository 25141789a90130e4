// SPDX-License-Identifier: MIT
// What the window tells assistive technology at each step of a keyboard
// walk: which object has the focus, its name, value and description, and
// the events sent, as a screen reader receives them from Qt. (What Orca
// makes of them is heard in orca_test.py.)
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "tests/testhilfe.h"
#include "tests/ui/fensterhilfe.h"
#include "tests/ui/warten.h"
#include "ui/datumseinstellungen.h"
#include "ui/programmstart.h"
#include "ui/tform1.h"

namespace {

// One event as a screen reader gets it: its kind and the object's role,
// name, description and, for text coming in or going, that text.
struct Ereignis {
  QAccessible::Event art;
  QAccessible::Role rolle;
  QString name, beschreibung, text;
};

QList<Ereignis> ereignisse;

void mitschreiben(QAccessibleEvent* e) {
  QAccessibleInterface* i = e->accessibleInterface();
  Ereignis neu{e->type(),
               i ? i->role() : QAccessible::NoRole,
               i ? i->text(QAccessible::Name) : QString(),
               i ? i->text(QAccessible::Description) : QString(),
               {}};
  if (e->type() == QAccessible::TextInserted) {
    neu.text = static_cast<QAccessibleTextInsertEvent*>(e)->textInserted();
  } else if (e->type() == QAccessible::TextRemoved) {
    neu.text = static_cast<QAccessibleTextRemoveEvent*>(e)->textRemoved();
  }
  ereignisse.append(neu);
}

QList<Ereignis> von_art(QAccessible::Event art) {
  QList<Ereignis> aus;
  for (const Ereignis& e : ereignisse) {
    if (e.art == art) aus.append(e);
  }
  return aus;
}

// The names of the objects a Focus event went to, in order.
QStringList fokusziele() {
  QStringList aus;
  for (const Ereignis& e : von_art(QAccessible::Focus)) aus << e.name;
  return aus;
}

// What the window told through its notification (see ansage.h).
QStringList ansagen() {
  QStringList aus;
  for (const Ereignis& e : von_art(QAccessible::ObjectShow)) {
    if (e.rolle == QAccessible::Notification) aus << e.name;
  }
  return aus;
}

// The names of all objects under `i` that report the focus.
void fokussierte(QAccessibleInterface* i, QStringList& aus) {
  if (i->state().focused) aus << i->text(QAccessible::Name);
  for (int k = 0; k < i->childCount(); ++k) {
    if (QAccessibleInterface* kind = i->child(k)) fokussierte(kind, aus);
  }
}

}  // namespace

class ZugangTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> fenster;

  template <typename T>
  T* control(const char* name) {
    return steuerelement<T>(*fenster, name);
  }
  QComboBox* cmb(const char* name) { return control<QComboBox>(name); }
  QAbstractItemView* raster() {
    return control<QCalendarWidget>("kal_kalender")
        ->findChild<QAbstractItemView*>(
            QStringLiteral("qt_calendar_calendarview"));
  }
  QLineEdit* eingabefeld() {
    return control<QCalendarWidget>("kal_kalender")
        ->findChild<QLineEdit*>(QStringLiteral("kal_eingabe"));
  }
  void taste(Qt::Key k, Qt::KeyboardModifiers mit = Qt::NoModifier) {
    QWidget* ziel = QApplication::focusWidget();
    QVERIFY(ziel);
    QTest::keyClick(ziel, k, mit);
  }
  void tippen(const QString& text) {
    for (const QChar c : text) {
      QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
  }
  void fokus_auf(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    WARTE_VERIFY(w->hasFocus());
    QTest::qWait(0);  // what the focus sends after it
    ereignisse.clear();
  }
  // The objects of the window that report the focus.
  QStringList fokussierte_im_fenster() {
    QStringList aus;
    fokussierte(QAccessible::queryAccessibleInterface(fenster.get()), aus);
    return aus;
  }

 private slots:
  void initTestCase() {
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    schriften_ersetzen();
    QAccessible::installUpdateHandler(mitschreiben);
    QAccessible::setActive(true);
  }

  void init() {
    fenster = std::make_unique<TForm1>();
    fenster->setzeEinstellungsquelle(
        [] { return Datumseinstellungen::von(QLocale("de_DE")); });
    fenster->show();
    // Without a window manager the window takes the focus itself.
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QTest::qWait(0);
    ereignisse.clear();
  }
  void cleanup() { fenster.reset(); }

  // Space on either "umrechnen" tells the result once through the
  // window's notification; the focus stays on the button, and presetting
  // the pickers tells nothing and moves no focus.
  void resultToldOnceFocusStays_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("forward") << "Button1"
                             << "6. Vriha'vriha 524 nach der stummen Zeit";
    QTest::newRow("reverse, pickers preset by the forward button")
        << "Button2"
        << "30.04.2272";
  }
  void resultToldOnceFocusStays() {
    QFETCH(QString, knopf);
    QFETCH(QString, ergebnis);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    auto* k = control<QPushButton>(qPrintable(knopf));
    fokus_auf(k);
    const std::optional<Box> box = mit_box([&] { taste(Qt::Key_Space); });
    QCOMPARE(box ? box->text : QString(), QString());
    QCOMPARE(ansagen(), QStringList{ergebnis});
    QCOMPARE(fokusziele(), QStringList());
    for (const Ereignis& e : von_art(QAccessible::TextInserted)) {
      QVERIFY2(e.rolle != QAccessible::ComboBox, qPrintable(e.name));
    }
    QVERIFY(k->hasFocus());
    QCOMPARE(fokussierte_im_fenster(), QStringList{k->accessibleName()});
    // The same result again is told again.
    taste(Qt::Key_Space);
    QCOMPARE(ansagen(), (QStringList{ergebnis, ergebnis}));
  }

  // The items of a closed drop-down list are neither on screen nor
  // focused, whatever row the hidden list keeps: after a conversion that
  // presets them, and after the list was open once. Open, the current
  // item is both.
  void closedListItemsNeitherFocusedNorShowing() {
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    fokus_auf(raster());
    for (const char* name : {"cmb_tag", "cmb_monat1", "cmb_monat2"}) {
      QComboBox* liste = cmb(name);
      const auto pruefen = [&](bool offen) {
        QAccessibleInterface* eintraege =
            QAccessible::queryAccessibleInterface(liste)->child(0);
        QVERIFY(eintraege);
        QCOMPARE(eintraege->childCount(), liste->count());
        for (int i = 0; i < eintraege->childCount(); ++i) {
          const QAccessible::State s = eintraege->child(i)->state();
          const bool aktuell = offen && i == liste->currentIndex();
          QCOMPARE(s.invisible, !offen);
          QCOMPARE(bool(s.focused), aktuell);
          QCOMPARE(eintraege->child(i)->rect().isEmpty(), !offen);
        }
      };
      pruefen(false);
      fokus_auf(liste);
      taste(Qt::Key_F4);
      WARTE_VERIFY(liste->view()->isVisible());
      pruefen(true);
      taste(Qt::Key_Escape);
      WARTE_VERIFY(!liste->view()->isVisible());
      fokus_auf(raster());
      pruefen(false);
      QCOMPARE(fokussierte_im_fenster(),
               (QStringList{
                   QStringLiteral("Tage des Monats"),
                   QStringLiteral("Dienstag, 30. April 2272, ausgewählt")}));
    }
  }

  // Each list gives its name and its chosen item as value and as text;
  // an item chosen with a key comes in as new text (what Orca speaks),
  // with no focus event for any item.
  void listsTellNameAndValue_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("day") << "cmb_tag"
                         << "J'ebeem-Tag"
                         << "1"
                         << "2";
    QTest::newRow("first name part") << "cmb_monat1"
                                     << "Erster Teil des Monatsnamens"
                                     << ""
                                     << "Nargo";
    QTest::newRow("second name part") << "cmb_monat2"
                                      << "Zweiter Teil des Monatsnamens"
                                      << ""
                                      << "nargo";
  }
  void listsTellNameAndValue() {
    QFETCH(QString, liste);
    QFETCH(QString, name);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    QComboBox* l = cmb(qPrintable(liste));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(l);
    QAccessibleTextInterface* t = i->textInterface();
    QVERIFY(t);
    fokus_auf(l);
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(i->text(QAccessible::Value), vorher);
    QCOMPARE(t->text(0, t->characterCount()), vorher);
    taste(Qt::Key_Down);
    QCOMPARE(i->text(QAccessible::Name), name);
    QCOMPARE(t->text(0, t->characterCount()), nachher);
    int anfang = -1, ende = -1;
    t->selection(0, &anfang, &ende);
    QCOMPARE(QPair(anfang, ende), QPair(0, int(nachher.size())));
    const QList<Ereignis> neu = von_art(QAccessible::TextInserted);
    QCOMPARE(neu.size(), 1);
    QCOMPARE(neu[0].name, name);
    QCOMPARE(neu[0].text, nachher);
    const QList<Ereignis> weg = von_art(QAccessible::TextRemoved);
    QCOMPARE(weg.size(), 1);
    QCOMPARE(weg[0].text, vorher);
    QCOMPARE(fokusziele(), QStringList());
    QCOMPARE(ansagen(), QStringList());
  }

  // Typing on a closed list picks an item as in any drop-down list and
  // tells it as the list's new text, with no focus event for any item
  // (which would leave a screen reader on the hidden item).
  void typingOnClosedListTellsTheItem_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gewaehlt");
    QTest::newRow("first letter") << "cmb_monat1"
                                  << "d"
                                  << "Deihu";
    QTest::newRow("the same letter again steps on") << "cmb_monat1"
                                                    << "nn"
                                                    << "Noctro";
    QTest::newRow("digits typed together") << "cmb_tag"
                                           << "15"
                                           << "15";
  }
  void typingOnClosedListTellsTheItem() {
    QFETCH(QString, liste);
    QFETCH(QString, getippt);
    QFETCH(QString, gewaehlt);
    QComboBox* l = cmb(qPrintable(liste));
    fokus_auf(l);
    tippen(getippt);
    QCOMPARE(l->currentText(), gewaehlt);
    QVERIFY(!l->view()->isVisible());
    QCOMPARE(fokusziele(), QStringList());
    const QList<Ereignis> neu = von_art(QAccessible::TextInserted);
    QVERIFY(!neu.isEmpty());
    QCOMPARE(neu.last().text, gewaehlt);
    QCOMPARE(fokussierte_im_fenster(), QStringList{l->accessibleName()});
  }

  // The day grid, getting the focus, names its selected day as the
  // focused cell, with the J'ebeem date as the description; an arrow key
  // names the day it moves to.
  void calendarFocusNamesTheSelectedDay() {
    fokus_auf(control<QPushButton>("Button1"));
    taste(Qt::Key_Backtab);
    WARTE_VERIFY(!von_art(QAccessible::Focus).isEmpty() &&
                 von_art(QAccessible::Focus).last().rolle == QAccessible::Cell);
    const Ereignis tag = von_art(QAccessible::Focus).last();
    QCOMPARE(tag.name, QStringLiteral("Dienstag, 30. April 2272, ausgewählt"));
    QCOMPARE(tag.beschreibung,
             QStringLiteral("6. Vriha'vriha 524 nach der stummen Zeit"));
    QCOMPARE(fokussierte_im_fenster(),
             (QStringList{QStringLiteral("Tage des Monats"), tag.name}));
    ereignisse.clear();
    taste(Qt::Key_Down);
    QVERIFY(!fokusziele().isEmpty());
    QCOMPARE(fokusziele().last(),
             QStringLiteral("Dienstag, 7. Mai 2272, ausgewählt"));
    for (const Ereignis& e : von_art(QAccessible::Focus)) {
      QCOMPARE(e.rolle, QAccessible::Cell);
    }
  }

  // Every text field gets told as focused after the cursor and the
  // selection it announces on getting the focus, which are told again
  // after the focus (Orca names a field on a focus that comes first).
  void textFieldsFocusedBeforeTheirCursor_data() {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("feld");
    QTest::newRow("empty J'ebeem date") << "Button1"
                                        << "inp_Jbeem";
    QTest::newRow("empty Gregorian day") << "Button2"
                                         << "inp_undwiederzurueck";
  }
  void textFieldsFocusedBeforeTheirCursor() {
    QFETCH(QString, von);
    QFETCH(QString, feld);
    fokus_auf(control<QWidget>(qPrintable(von)));
    taste(Qt::Key_Tab);
    auto* f = control<QLineEdit>(qPrintable(feld));
    QVERIFY(f->hasFocus());
    WARTE_VERIFY(!ereignisse.isEmpty() &&
                 ereignisse.last().art == QAccessible::TextCaretMoved);
    qsizetype fokus = -1, cursor = -1;
    for (qsizetype i = 0; i < ereignisse.size(); ++i) {
      if (ereignisse[i].name != f->accessibleName()) continue;
      if (ereignisse[i].art == QAccessible::Focus) fokus = i;
      if (ereignisse[i].art == QAccessible::TextCaretMoved) cursor = i;
    }
    QVERIFY(fokus >= 0);
    QVERIFY(cursor > fokus);
  }

  // The typed-date field: named as it opens, its hint told as it appears
  // or changes, and Enter on a day names that day as the focused cell,
  // the focus going straight back to the grid.
  void typedDateToldStepByStep() {
    fokus_auf(raster());
    tippen(QStringLiteral("3"));
    QVERIFY(eingabefeld()->hasFocus());
    QCOMPARE(eingabefeld()->accessibleName(),
             QStringLiteral("Datum eintippen"));
    QVERIFY(fokusziele().contains(QStringLiteral("Datum eintippen")));

    tippen(QStringLiteral("1.02.2272"));
    taste(Qt::Key_Return);
    const QString hinweis =
        QStringLiteral("'31.02.2272' ist kein gültiges Datum.");
    QCOMPARE(ansagen(), QStringList{hinweis});
    QCOMPARE(QAccessible::queryAccessibleInterface(eingabefeld())
                 ->text(QAccessible::Description),
             hinweis);
    taste(Qt::Key_Return);  // the same hint again: not told twice
    QCOMPARE(ansagen(), QStringList{hinweis});
    taste(Qt::Key_Backspace);
    tippen(QStringLiteral("3"));
    taste(Qt::Key_Return);
    QCOMPARE(
        ansagen(),
        (QStringList{hinweis, QStringLiteral("'31.02.2273' ist kein gültiges "
                                             "Datum.")}));

    ereignisse.clear();
    taste(Qt::Key_A, Qt::ControlModifier);
    tippen(QStringLiteral("28.02.2272"));
    taste(Qt::Key_Return);
    QVERIFY(raster()->hasFocus());
    WARTE_VERIFY(!von_art(QAccessible::Focus).isEmpty() &&
                 von_art(QAccessible::Focus).last().rolle == QAccessible::Cell);
    QCOMPARE(fokusziele().last(),
             QStringLiteral("Mittwoch, 28. Februar 2272, ausgewählt"));
    QVERIFY(!fokusziele().contains(
        control<QPushButton>("Button1")->accessibleName()));
  }

  // Page Down to the same place of the next month names the new day.
  void pageDownToTheSamePlaceNamesTheNewDay() {
    auto* kalender = control<QCalendarWidget>("kal_kalender");
    kalender->setSelectedDate(QDate(2273, 2, 15));
    fokus_auf(raster());
    QAccessibleInterface* tabelle =
        QAccessible::queryAccessibleInterface(raster());
    QVERIFY(tabelle->focusChild());
    const QAccessible::Id februar =
        QAccessible::uniqueId(tabelle->focusChild());
    const QModelIndex vorher = raster()->currentIndex();
    taste(Qt::Key_PageDown);
    QCOMPARE(raster()->currentIndex(), vorher);
    QCOMPARE(fokusziele().value(fokusziele().size() - 1),
             QStringLiteral("Samstag, 15. März 2273, ausgewählt"));
    // Told as another object than February's day: a screen reader says
    // nothing for the object it is on getting the focus again.
    QVERIFY(tabelle->focusChild());
    QVERIFY(QAccessible::uniqueId(tabelle->focusChild()) != februar);
  }

  // Escape in the typed-date field names the selected day again, the
  // focus going straight back to the grid.
  void escapeBackToTheSelectedDay() {
    fokus_auf(raster());
    tippen(QStringLiteral("29.02.2272"));
    taste(Qt::Key_Escape);
    QVERIFY(raster()->hasFocus());
    WARTE_VERIFY(!von_art(QAccessible::Focus).isEmpty() &&
                 von_art(QAccessible::Focus).last().rolle == QAccessible::Cell);
    QCOMPARE(fokusziele().last(),
             QStringLiteral("Dienstag, 30. April 2272, ausgewählt"));
    QVERIFY(!fokusziele().contains(
        control<QPushButton>("Button1")->accessibleName()));
  }

  // Every text in the window answers a screen reader's questions for its
  // pieces at any offset, also where no word or sentence follows (at the
  // end, in a text of blanks), and its attributes come in runs that hold
  // the offset asked for (Orca reads a line up to the end of the last
  // run); walked word by word or sentence by sentence, a one-line text's
  // pieces give back the whole text. A question that does not end fails
  // by the test's time limit.
  void textPiecesAtEveryOffset() {
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    fokus_auf(raster());
    tippen(QStringLiteral("3"));
    eingabefeld()->setText(QStringLiteral("  30. 4. 2272  "));
    QList<QAccessibleInterface*> texte;
    std::function<void(QAccessibleInterface*)> sammeln =
        [&](QAccessibleInterface* i) {
          if (i->textInterface()) texte << i;
          for (int k = 0; k < i->childCount(); ++k) {
            if (QAccessibleInterface* kind = i->child(k)) sammeln(kind);
          }
        };
    sammeln(QAccessible::queryAccessibleInterface(fenster.get()));
    QStringList namen;
    for (QAccessibleInterface* i : texte) namen << i->text(QAccessible::Name);
    for (const char* name : {"J'ebeem-Datum", "Datum eintippen", "J'ebeem-Jahr",
                             "Erster Teil des Monatsnamens"}) {
      QVERIFY2(namen.contains(QString::fromUtf8(name)), name);
    }
    const QList<QAccessible::TextBoundaryType> arten{
        QAccessible::CharBoundary,     QAccessible::WordBoundary,
        QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
        QAccessible::LineBoundary,     QAccessible::NoBoundary};
    for (QAccessibleInterface* i : texte) {
      QAccessibleTextInterface* t = i->textInterface();
      const int n = t->characterCount();
      const QString ganz = t->text(0, n);
      const QByteArray wo = i->text(QAccessible::Name).toUtf8();
      for (int stelle = -2; stelle <= n + 1; ++stelle) {
        for (const QAccessible::TextBoundaryType art : arten) {
          int a = 0, e = 0;
          t->textAtOffset(stelle, art, &a, &e);
          t->textBeforeOffset(stelle, art, &a, &e);
          t->textAfterOffset(stelle, art, &a, &e);
        }
        if (stelle < 0 || stelle >= n) continue;
        int a = -1, e = -1;
        t->attributes(stelle, &a, &e);
        QVERIFY2(a <= stelle && stelle < e, wo.constData());
      }
      // Qt's multi-line fields (the hints) answer a blank after a word
      // with that word, which a walk does not get past.
      if (qobject_cast<QPlainTextEdit*>(i->object())) continue;
      for (const auto art :
           {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
        QString gelesen;
        for (int stelle = 0, a = 0, e = 0; stelle < n; stelle = e) {
          const QString stueck = t->textAtOffset(stelle, art, &a, &e);
          QVERIFY2(a <= stelle && stelle < e && e <= n, wo.constData());
          QCOMPARE(stueck, t->text(a, e));
          gelesen += t->text(stelle, e);
        }
        QCOMPARE(gelesen, ganz);
      }
    }
  }

  // What a screen reader reads through AT-SPI, asked from another process
  // as Orca asks: every control by its name, once, with the description
  // Qt gives it; the typed-date field with its format as its hint; the
  // year field with its value and bounds.
  void toldThroughAtSpi() {
    control<QSpinBox>("spe_jahr")->setValue(524);
    fokus_auf(raster());
    tippen(QStringLiteral("3"));
    QVERIFY(eingabefeld()->isVisible());
    eingabefeld()->clear();
    // The reader asked up to three times: on a busy machine the bus may
    // refuse a first question (the reader then ends with its message).
    QProcess leser;
    leser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    for (int versuch = 0; versuch < 3; ++versuch) {
      leser.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(JEBEEM_ATSPI_LESEN),
                   QString::number(QCoreApplication::applicationPid())});
      QVERIFY2(leser.waitForStarted(), "python3 fehlt (Debian-Paket python3)");
      // The window answers the questions meanwhile.
      QElapsedTimer uhr;
      uhr.start();
      while (leser.state() != QProcess::NotRunning && uhr.elapsed() < 60000) {
        QTest::qWait(20);
      }
      QVERIFY2(leser.state() == QProcess::NotRunning,
               "atspi_lesen.py hat nach 60 s nicht geantwortet");
      if (leser.exitStatus() == QProcess::NormalExit && leser.exitCode() == 0) {
        break;
      }
    }
    QCOMPARE(leser.exitCode(), 0);
    const QJsonArray objekte =
        QJsonDocument::fromJson(leser.readAllStandardOutput()).array();
    QMap<QString, QJsonObject> nach_name;
    QStringList doppelt;
    for (const QJsonValue& o : objekte) {
      const QString name = o[QStringLiteral("name")].toString();
      if (nach_name.contains(name)) doppelt << name;
      nach_name[name] = o.toObject();
    }
    const auto gesagt = [&](const QString& name, const char* was) {
      return nach_name.value(name).value(QLatin1String(was));
    };
    for (std::size_t i = 0; i < fensterplan::tabstopps; ++i) {
      const fensterplan::Steuerelement& st = fensterplan::steuerelemente[i];
      const QString name = plan::text(st.zugangsname);
      QVERIFY2(nach_name.contains(name), qPrintable(name));
      QVERIFY2(!doppelt.contains(name), qPrintable(name));
      QCOMPARE(gesagt(name, "beschreibung").toString(),
               QAccessible::queryAccessibleInterface(
                   control<QWidget>(st.name.data()))
                   ->text(QAccessible::Description));
    }
    QCOMPARE(
        gesagt(QStringLiteral("Datum eintippen"), "beschreibung").toString(),
        QStringLiteral("TT.MM.JJJJ"));
    // The year field: 524, from year 0 to 2405, the year of 31.12.9999.
    const QJsonArray jahr =
        gesagt(QStringLiteral("J'ebeem-Jahr"), "wert").toArray();
    QCOMPARE(jahr.size(), 3);
    QCOMPARE(jahr[0].toDouble(), 524.0);
    QCOMPARE(jahr[1].toDouble(), 0.0);
    QCOMPARE(jahr[2].toDouble(), 2405.0);
  }

  // What assistive technology writes into the year field goes through
  // the field's own checks, as typing does: letters are refused, and a
  // number beyond the bounds becomes the nearest bound.
  void yearFieldChecksWhatIsWritten() {
    auto* jahr = control<QSpinBox>("spe_jahr");
    jahr->setValue(524);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(jahr);
    i->editableTextInterface()->insertText(1, QStringLiteral("abc"));
    QCOMPARE(jahr->text(), QStringLiteral("524"));
    i->editableTextInterface()->replaceText(0, 3, QStringLiteral("600"));
    QCOMPARE(jahr->value(), 600);
    i->valueInterface()->setCurrentValue(1e12);
    QCOMPARE(jahr->value(), jahr->maximum());
    i->valueInterface()->setCurrentValue(-1e12);
    QCOMPARE(jahr->value(), jahr->minimum());
  }

  // F10 opens the Info menu, as in other programs; Escape closes it and
  // leaves the menu bar: the keys go to the day grid again.
  void f10OpensTheInfoMenu() {
    fokus_auf(raster());
    taste(Qt::Key_F10);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menue);
    QCOMPARE(menue->objectName(), QStringLiteral("Info1"));
    QCOMPARE(menue->actions().value(0)->text(), QStringLiteral("About"));
    QTest::keyClick(menue, Qt::Key_Escape);
    WARTE_VERIFY(!menue->isVisible());
    WARTE_COMPARE(QApplication::focusWidget(), raster());
    auto* kalender = control<QCalendarWidget>("kal_kalender");
    const QDate vorher = kalender->selectedDate();
    taste(Qt::Key_Right);
    QCOMPARE(kalender->selectedDate(), vorher.addDays(1));
  }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
