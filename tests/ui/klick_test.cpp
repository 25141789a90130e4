// SPDX-License-Identifier: MIT
// The window on a real X server, clicked by real mouse clicks (xdotool):
// the calendar's tooltip takes no click from the user, and the typed-date
// field's context menu takes no typed date, and a click on the calendar
// wins over a typed day it refused. Run by mit_xvfb.sh on a fresh Xvfb.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "tests/testhilfe.h"
#include "tests/ui/fensterhilfe.h"
#include "tests/ui/warten.h"
#include "ui/datumseinstellungen.h"
#include "ui/monatskalender.h"
#include "ui/programmstart.h"
#include "ui/tform1.h"

namespace {

// The widget's rectangle on the screen.
QRect auf_dem_schirm(const QWidget* w) {
  return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// The tooltip's rectangle on the screen; empty while none shows.
QRect tipp_rechteck() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowType() == Qt::ToolTip && w->isVisible()) return w->geometry();
  }
  return {};
}

}  // namespace

class KlickTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> fenster;

  template <typename T>
  T* control(const char* name) {
    return steuerelement<T>(*fenster, name);
  }
  MonatsKalender* kalender() { return control<MonatsKalender>("kal_kalender"); }
  // A real click at `ort` on the screen, through X: of the left button,
  // or of button `knopf` (3: the right one).
  static void klick(QPoint ort, int knopf = 1) {
    QCOMPARE(
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"),
                           QString::number(ort.x()), QString::number(ort.y()),
                           QStringLiteral("click"), QString::number(knopf)}),
        0);
  }
  static void klick_auf(const QWidget* w) { klick(auf_dem_schirm(w).center()); }
  // The cell of `tag` in the month shown, on the screen.
  QRect zelle(QDate tag) {
    QAbstractItemView* raster = kalender()->tagesraster();
    QAbstractItemModel* m = raster->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      for (int c = 0; c < m->columnCount(); ++c) {
        if (kalender()->tag_der_zelle(m->index(r, c)) == tag) {
          const QRect feld = raster->visualRect(m->index(r, c));
          return {raster->viewport()->mapToGlobal(feld.topLeft()), feld.size()};
        }
      }
    }
    qFatal("%s not shown", qPrintable(tag.toString()));
  }
  // Every day cell of the month shown, on the screen.
  QList<QRect> tageszellen() {
    QList<QRect> zellen;
    QAbstractItemView* raster = kalender()->tagesraster();
    QAbstractItemModel* m = raster->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      for (int c = 0; c < m->columnCount(); ++c) {
        if (!kalender()->tag_der_zelle(m->index(r, c)).isValid()) continue;
        const QRect feld = raster->visualRect(m->index(r, c));
        zellen << QRect(raster->viewport()->mapToGlobal(feld.topLeft()),
                        feld.size());
      }
    }
    return zellen;
  }
  QLineEdit* eingabefeld() {
    return kalender()->findChild<QLineEdit*>(QStringLiteral("kal_eingabe"));
  }
  QWidget* hinweis() {
    return fenster->findChild<QWidget*>(QStringLiteral("kal_hinweis"));
  }
  // Clicks the day `vorher`, types `getippt` and Enter, which the field
  // refuses: it stays open with its hint, over no day of the calendar.
  void abgewiesen_tippen(QDate vorher, const QString& getippt) {
    klick(zelle(vorher).center());
    WARTE_COMPARE(kalender()->selectedDate(), vorher);
    WARTE_VERIFY(kalender()->tagesraster()->hasFocus());
    tasten({QStringLiteral("type"), QStringLiteral("--delay"),
            QStringLiteral("20"), getippt});
    WARTE_COMPARE(eingabefeld()->text(), getippt);
    tasten({QStringLiteral("key"), QStringLiteral("Return")});
    WARTE_VERIFY(hinweis()->isVisible());
    QVERIFY(eingabefeld()->isVisible());
    const QList<QRect> zellen = tageszellen();
    QCOMPARE(zellen.size(), 42);
    for (const QRect& z : zellen) {
      QVERIFY(!z.intersects(auf_dem_schirm(eingabefeld())));
      QVERIFY(!z.intersects(auf_dem_schirm(hinweis())));
    }
  }
  // Real keys through X to the window with the focus.
  static void tasten(const QStringList& argumente) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), argumente), 0);
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    deutsch_einrichten(*QCoreApplication::instance());
    schriften_ersetzen();
  }
  void init() {
    fenster = std::make_unique<TForm1>();
    fenster->setzeEinstellungsquelle(
        [] { return Datumseinstellungen::von(QLocale("de_DE")); });
    fenster->move(20, 20);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
  }
  void cleanup() { fenster.reset(); }

  // Typed 29.02.2272, Enter, the next-month arrow twice: 29.04.2272 is
  // selected and its J'ebeem date shows as a tooltip over the calendar
  // only; the first click on "umrechnen" converts it.
  void tooltipLosesNoClick() {
    auto* raster = kalender()->tagesraster();
    raster->setFocus();
    WARTE_VERIFY(raster->hasFocus());
    tasten({QStringLiteral("type"), QStringLiteral("--delay"),
            QStringLiteral("20"), QStringLiteral("29.02.2272")});
    tasten({QStringLiteral("key"), QStringLiteral("Return")});
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 2, 29));

    auto* weiter = kalender()->findChild<QToolButton*>(
        QStringLiteral("qt_calendar_nextmonth"));
    QVERIFY(weiter);
    klick_auf(weiter);
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 3, 29));
    klick_auf(weiter);
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 4, 29));
    WARTE_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("5. Vriha'vriha 524 nach der stummen Zeit"));

    // The tooltip covers the calendar only.
    const QRect tipp = tipp_rechteck();
    QVERIFY(!tipp.isEmpty());
    QVERIFY(auf_dem_schirm(kalender()).contains(tipp));
    for (const fensterplan::Steuerelement& st : fensterplan::steuerelemente) {
      if (st.name == "kal_kalender") continue;
      const QRect anderes = auf_dem_schirm(control<QWidget>(st.name.data()));
      QVERIFY2(!tipp.intersects(anderes), st.name.data());
    }

    klick_auf(control<QPushButton>("Button1"));
    WARTE_COMPARE(control<QLineEdit>("inp_Jbeem")->text(),
                  QStringLiteral("5. Vriha'vriha 524 nach der stummen Zeit"));
  }

  // A click where the tooltip shows goes through it: the day under it is
  // selected on the first click.
  void clickThroughTheTooltip() {
    auto* raster = kalender()->tagesraster();
    klick(raster->viewport()->mapToGlobal(
        raster->visualRect(raster->currentIndex()).center()));
    WARTE_VERIFY(raster->hasFocus());
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    // Down a week: the tooltip shows above the row of 7 May, over the row
    // of 30 April.
    tasten({QStringLiteral("key"), QStringLiteral("Down")});
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 5, 7));
    WARTE_VERIFY(QToolTip::isVisible());
    const QRect tipp = tipp_rechteck();
    const QPoint mitte = tipp.center();
    const QModelIndex darunter =
        raster->indexAt(raster->viewport()->mapFromGlobal(mitte));
    const QDate tag = kalender()->tag_der_zelle(darunter);
    QVERIFY(tag.isValid());
    QVERIFY(tag < QDate(2272, 5, 7));
    klick(mitte);
    WARTE_COMPARE(kalender()->selectedDate(), tag);
  }
  // After a typed day the field refused, a real click on any day of the
  // month (those of the last rows too, which the field once covered)
  // selects it, closes the field and drops the text: "umrechnen" then
  // converts the clicked day, without an error box.
  void aClickWinsOverARefusedTypedDay_data() {
    QTest::addColumn<QDate>("geklickt");
    for (const int tag : {9, 22, 25, 30}) {
      QTest::addRow("%d.", tag) << QDate(2272, 4, tag);
    }
    QTest::addRow("next month's first day") << QDate(2272, 5, 1);
  }
  void aClickWinsOverARefusedTypedDay() {
    QFETCH(QDate, geklickt);
    const QDate vorher(2272, 4, 14);
    abgewiesen_tippen(vorher, QStringLiteral("31.02.2272"));
    klick(zelle(geklickt).center());
    WARTE_COMPARE(kalender()->selectedDate(), geklickt);
    WARTE_VERIFY(!eingabefeld()->isVisible());
    QVERIFY(!hinweis()->isVisible());
    Boxwache boxen;
    klick_auf(control<QPushButton>("Button1"));
    WARTE_COMPARE(control<QLineEdit>("inp_Jbeem")->text(),
                  MonatsKalender::jebeem_text(geklickt));
    QCOMPARE(boxen.gesehen.size(), 0);
    // Typing again on the grid starts afresh.
    klick(zelle(geklickt).center());
    WARTE_VERIFY(kalender()->tagesraster()->hasFocus());
    tasten({QStringLiteral("type"), QStringLiteral("1")});
    WARTE_COMPARE(eingabefeld()->text(), QStringLiteral("1"));
  }
  // The same for the month's arrows: the month shown wins, the typed text
  // goes, and "umrechnen" converts the day selected there.
  void aMonthChangeWinsOverARefusedTypedDay() {
    abgewiesen_tippen(QDate(2272, 4, 30), QStringLiteral("31.02.2272"));
    auto* weiter = kalender()->findChild<QToolButton*>(
        QStringLiteral("qt_calendar_nextmonth"));
    QVERIFY(weiter);
    klick_auf(weiter);
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 5, 30));
    WARTE_VERIFY(!eingabefeld()->isVisible());
    QVERIFY(!hinweis()->isVisible());
    Boxwache boxen;
    klick_auf(control<QPushButton>("Button1"));
    WARTE_COMPARE(control<QLineEdit>("inp_Jbeem")->text(),
                  MonatsKalender::jebeem_text(QDate(2272, 5, 30)));
    QCOMPARE(boxen.gesehen.size(), 0);
  }

  // The month button's menu, by real clicks: February picked from
  // 30.04.2272 shows February and selects its last day, 29.02.2272, which
  // "umrechnen" converts. The menu has an event loop of its own while it
  // is open: a timer, which runs in it, clicks February once it shows.
  void monthMenuPicksTheMonth() {
    kalender()->setSelectedDate(QDate(2272, 4, 30));
    auto* monat = kalender()->findChild<QToolButton*>(
        QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(monat);
    bool geklickt = false;
    QString eintrag;
    QTimer suche;
    connect(&suche, &QTimer::timeout, [&] {
      auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menue || !menue->isVisible()) return;
      suche.stop();
      QAction* februar = menue->actions().value(1);
      if (!februar) return;
      eintrag = februar->text();
      klick(menue->mapToGlobal(menue->actionGeometry(februar).center()));
      geklickt = true;
    });
    suche.start(50);
    klick_auf(monat);
    WARTE_VERIFY(geklickt);
    QCOMPARE(eintrag, QStringLiteral("Februar"));
    WARTE_VERIFY(!QApplication::activePopupWidget());
    WARTE_COMPARE(kalender()->monthShown(), 2);
    QCOMPARE(kalender()->yearShown(), 2272);
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 2, 29));
    klick_auf(control<QPushButton>("Button1"));
    WARTE_COMPARE(control<QLineEdit>("inp_Jbeem")->text(),
                  QStringLiteral("5. Menkha'noctro 524 nach der stummen Zeit"));
  }

  // A right-click in the typed-date field opens the field's own menu and
  // takes nothing: the field stays open with the text as typed, the
  // selection stays, and Escape back in the field, Enter takes the day.
  void contextMenuLeavesTheTypedDate() {
    auto* raster = kalender()->tagesraster();
    raster->setFocus();
    WARTE_VERIFY(raster->hasFocus());
    tasten({QStringLiteral("type"), QStringLiteral("--delay"),
            QStringLiteral("20"), QStringLiteral("29.02.2272")});
    auto* feld =
        kalender()->findChild<QLineEdit*>(QStringLiteral("kal_eingabe"));
    QVERIFY(feld);
    WARTE_COMPARE(feld->text(), QStringLiteral("29.02.2272"));
    feld->setSelection(3, 2);
    klick(auf_dem_schirm(feld).center(), 3);
    WARTE_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QVERIFY(feld->isVisible());
    QCOMPARE(feld->text(), QStringLiteral("29.02.2272"));
    QCOMPARE(feld->selectedText(), QStringLiteral("02"));
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    tasten({QStringLiteral("key"), QStringLiteral("Escape")});
    WARTE_VERIFY(!QApplication::activePopupWidget());
    WARTE_VERIFY(feld->hasFocus());
    QVERIFY(feld->isVisible());
    QCOMPARE(feld->selectedText(), QStringLiteral("02"));
    QCOMPARE(kalender()->selectedDate(), QDate(2272, 4, 30));
    tasten({QStringLiteral("key"), QStringLiteral("Return")});
    WARTE_COMPARE(kalender()->selectedDate(), QDate(2272, 2, 29));
    QVERIFY(!feld->isVisible());
  }
};

QTEST_MAIN(KlickTest)
#include "klick_test.moc"
