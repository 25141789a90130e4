// SPDX-License-Identifier: MIT
// How the window looks, measured from its rendered pixels: the pickers show
// their texts whole at every scale factor, and today's circle and the
// weekend days stay readable in a light and in dark palettes.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QTextCharFormat>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "tests/testhilfe.h"
#include "ui/kontrast.h"
#include "ui/programmstart.h"
#include "ui/tform1.h"

namespace {

// A dark palette as a dark desktop theme hands it to Fusion.
QPalette dunkle_palette(QColor fenster, QColor grund, QColor wechselgrund,
                        QColor auswahl) {
  QPalette p;
  const QColor text(0xee, 0xee, 0xee);
  const QColor grau(0x80, 0x80, 0x80);
  for (const auto& [rolle, farbe] :
       {std::pair{QPalette::Window, fenster},
        {QPalette::Button, fenster},
        {QPalette::Base, grund},
        {QPalette::AlternateBase, wechselgrund},
        {QPalette::ToolTipBase, grund},
        {QPalette::Highlight, auswahl},
        {QPalette::WindowText, text},
        {QPalette::ButtonText, text},
        {QPalette::Text, text},
        {QPalette::ToolTipText, text},
        {QPalette::BrightText, QColor(Qt::white)},
        {QPalette::HighlightedText, QColor(Qt::white)},
        {QPalette::PlaceholderText, grau},
        {QPalette::Light, fenster.lighter(150)},
        {QPalette::Midlight, fenster.lighter(125)},
        {QPalette::Mid, fenster.darker(120)},
        {QPalette::Dark, fenster.darker(150)},
        {QPalette::Shadow, QColor(Qt::black)}}) {
    p.setColor(rolle, farbe);
  }
  for (const auto rolle :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    p.setColor(QPalette::Disabled, rolle, grau);
  }
  return p;
}

// The palettes the table rows name.
QPalette palette_namens(const QString& name) {
  if (name == u"dunkel") {
    return dunkle_palette(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b),
                          QColor(0x40, 0x40, 0x40), QColor(0x2a, 0x82, 0xda));
  }
  if (name == u"dunkelgrau") {
    return dunkle_palette(QColor(0x44, 0x44, 0x44), QColor(0x3c, 0x3c, 0x3c),
                          QColor(0x50, 0x50, 0x50), QColor(0x3d, 0xae, 0xe9));
  }
  return QApplication::style()->standardPalette();
}

// Hands the application a palette as a change of desktop theme does; the
// widgets take it when its events are handled.
void palette_setzen(const QPalette& palette) {
  QApplication::setPalette(palette);
  QCoreApplication::processEvents();
}

// Whether two pixels differ in any channel by more than `schwelle`.
bool verschieden(QRgb a, QRgb b, int schwelle) {
  return std::abs(qRed(a) - qRed(b)) > schwelle ||
         std::abs(qGreen(a) - qGreen(b)) > schwelle ||
         std::abs(qBlue(a) - qBlue(b)) > schwelle;
}

// The first and last column in which `ist_tinte` holds for some row.
struct Spalten {
  int erste = -1, letzte = -1;
  int breite() const { return erste < 0 ? 0 : letzte - erste + 1; }
};

template <typename Tinte>
Spalten tintenspalten(const QImage& bild, Tinte ist_tinte) {
  Spalten s;
  for (int x = 0; x < bild.width(); ++x) {
    for (int y = 0; y < bild.height(); ++y) {
      if (ist_tinte(x, y)) {
        if (s.erste < 0) s.erste = x;
        s.letzte = x;
        break;
      }
    }
  }
  return s;
}

// The calendar's grid of days, with the weekday names as its first row.
QAbstractItemView* tagesraster(QCalendarWidget* kalender) {
  auto* raster = kalender->findChild<QAbstractItemView*>(
      QStringLiteral("qt_calendar_calendarview"));
  if (!raster) qFatal("no day grid");
  return raster;
}

// The colour most pixels of `bereich` have.
QRgb haeufigste_farbe(const QImage& bild, const QRect& bereich) {
  std::map<QRgb, int> anzahl;
  for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
      ++anzahl[bild.pixel(x, y)];
    }
  }
  return std::max_element(anzahl.begin(), anzahl.end(),
                          [](auto a, auto b) { return a.second < b.second; })
      ->first;
}

}  // namespace

class DarstellungTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> fenster;

  void fenster_oeffnen() {
    fenster = std::make_unique<TForm1>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
  }
  QCalendarWidget* kalender() {
    return fenster->findChild<QCalendarWidget*>(QStringLiteral("kal_kalender"));
  }

 private slots:
  void initTestCase() {
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    schriften_ersetzen();
    QApplication::setStyle(QStringLiteral("fusion"));
  }

  void cleanup() {
    fenster.reset();
    palette_setzen(QApplication::style()->standardPalette());
  }

  // The window draws at the scale factor the test runs under.
  // The pixels' contrast below is measured with the window's own rule
  // (kontrast.h), held here to WCAG 2's contrast ratio as its authors and the
  // common checkers publish it, to two decimals: black on white 21:1, the grey
  // #767676 the lightest on white to reach 4.5:1 and #777777 just below it,
  // #949494 just above the 3:1 asked of graphics, pure red 4:1, blue
  // 8.59:1, HTML green 5.14:1, #595959 7:1, yellow on black 19.56:1, and
  // any colour on itself 1:1, in either order.
  void contrastRatioAsPublished_data() {
    QTest::addColumn<QColor>("vorn");
    QTest::addColumn<QColor>("hinten");
    QTest::addColumn<double>("verhaeltnis");
    const QColor weiss(Qt::white);
    QTest::addRow("schwarz auf weiss") << QColor(Qt::black) << weiss << 21.0;
    QTest::addRow("weiss auf schwarz") << weiss << QColor(Qt::black) << 21.0;
    QTest::addRow("#767676 auf weiss")
        << QColor(0x76, 0x76, 0x76) << weiss << 4.54;
    QTest::addRow("#777777 auf weiss")
        << QColor(0x77, 0x77, 0x77) << weiss << 4.48;
    QTest::addRow("#949494 auf weiss")
        << QColor(0x94, 0x94, 0x94) << weiss << 3.03;
    QTest::addRow("#595959 auf weiss")
        << QColor(0x59, 0x59, 0x59) << weiss << 7.00;
    QTest::addRow("rot auf weiss") << QColor(0xff, 0, 0) << weiss << 4.00;
    QTest::addRow("blau auf weiss") << QColor(0, 0, 0xff) << weiss << 8.59;
    QTest::addRow("gruen auf weiss") << QColor(0, 0x80, 0) << weiss << 5.14;
    QTest::addRow("gelb auf schwarz")
        << QColor(0xff, 0xff, 0) << QColor(Qt::black) << 19.56;
    QTest::addRow("gleiche Farbe")
        << QColor(0x2a, 0x82, 0xda) << QColor(0x2a, 0x82, 0xda) << 1.0;
  }

  void contrastRatioAsPublished() {
    QFETCH(QColor, vorn);
    QFETCH(QColor, hinten);
    QFETCH(double, verhaeltnis);
    const double gemessen = kontrast::verhaeltnis(vorn, hinten);
    QVERIFY2(std::abs(gemessen - verhaeltnis) < 0.005,
             qPrintable(QString::number(gemessen, 'f', 4)));
  }

  void scaleFactor() {
    fenster_oeffnen();
    QCOMPARE(fenster->grab().devicePixelRatio(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))
                 .toDouble());
  }

  void pickerTextWhole_data() {
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("text");  // empty: the widest item
    const QSize tag(37, 21), name(89, 21);
    QTest::newRow("zweistelliger Tag 14") << "cmb_tag" << tag << "14";
    QTest::newRow("zweistelliger Tag 15") << "cmb_tag" << tag << "15";
    QTest::newRow("breitester Tag") << "cmb_tag" << tag << "";
    QTest::newRow("breitester erster Namensteil") << "cmb_monat1" << name << "";
    QTest::newRow("breitester zweiter Namensteil")
        << "cmb_monat2" << name << "";
  }

  // A picker shows its text as wide as the text is, left of the arrow,
  // without growing beyond its size in the form.
  void pickerTextWhole() {
    QFETCH(QString, liste);
    QFETCH(QSize, groesse);
    QFETCH(QString, text);
    fenster_oeffnen();
    auto* auswahl = fenster->findChild<QComboBox*>(liste);
    QVERIFY(auswahl);
    QCOMPARE(auswahl->size(), groesse);

    int index = auswahl->findText(text);
    if (text.isEmpty()) {
      const QFontMetrics m(auswahl->font());
      for (int i = 0; i < auswahl->count(); ++i) {
        if (index < 0 || m.horizontalAdvance(auswahl->itemText(i)) >
                             m.horizontalAdvance(auswahl->itemText(index))) {
          index = i;
        }
      }
    }
    QVERIFY(index >= 0);
    text = auswahl->itemText(index);

    auswahl->setCurrentIndex(-1);
    const QImage leer = auswahl->grab().toImage();
    auswahl->setCurrentIndex(index);
    const QImage bild = auswahl->grab().toImage();
    const qreal skala = bild.devicePixelRatio();

    // The text's ink: what the text adds to the empty picker.
    const int schwelle = 64;
    const Spalten tinte = tintenspalten(bild, [&](int x, int y) {
      return verschieden(bild.pixel(x, y), leer.pixel(x, y), schwelle);
    });
    QVERIFY2(tinte.erste > 0, qPrintable(text));

    // The arrow (with its separator) begins at the first column right of
    // the text's start that differs from the field's background, in the
    // rows between the frame's edges.
    int pfeil = -1;
    const int oben = leer.height() / 4, unten = leer.height() * 3 / 4;
    const int grund = tinte.erste - 1;
    for (int x = grund + 1; x < leer.width() && pfeil < 0; ++x) {
      for (int y = oben; y <= unten; ++y) {
        if (verschieden(leer.pixel(x, y), leer.pixel(grund, y), schwelle)) {
          pfeil = x;
          break;
        }
      }
    }
    QVERIFY(pfeil > 0);

    // The same text drawn in the same font without any clip.
    QImage frei(QSize(400, 100) * skala, QImage::Format_RGB32);
    frei.setDevicePixelRatio(skala);
    frei.fill(Qt::white);
    {
      QPainter maler(&frei);
      maler.setFont(auswahl->font());
      maler.setPen(Qt::black);
      maler.drawText(QPointF(20, 50), text);
    }
    const Spalten ganz = tintenspalten(frei, [&](int x, int y) {
      return verschieden(frei.pixel(x, y), qRgb(255, 255, 255), schwelle);
    });

    const QString bericht =
        QStringLiteral(
            "\"%1\": %2 px Tinte in Spalten %3..%4, Pfeil ab %5; "
            "ungeschnitten %6 px")
            .arg(text)
            .arg(tinte.breite())
            .arg(tinte.erste)
            .arg(tinte.letzte)
            .arg(pfeil)
            .arg(ganz.breite());
    QVERIFY2(tinte.letzte < pfeil, qPrintable(bericht));
    QVERIFY2(std::abs(tinte.breite() - ganz.breite()) <= 1,
             qPrintable(bericht));
  }

  void todayCircleReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("ausgewaehlt");
    for (const char* palette : {"hell", "dunkel", "dunkelgrau"}) {
      QTest::addRow("%s: heute", palette) << palette << false;
      QTest::addRow("%s: heute ausgewählt", palette) << palette << true;
    }
  }

  // Today's circle reaches 3:1 against the cell it is drawn on, selected
  // or not. Its pixels are what the calendar draws beyond a plain calendar
  // set up alike.
  void todayCircleReadable() {
    QFETCH(QString, palette);
    QFETCH(bool, ausgewaehlt);
    fenster_oeffnen();
    palette_setzen(palette_namens(palette));

    QCalendarWidget* kal = kalender();
    const QDate heute = QDate::currentDate();
    kal->setSelectedDate(ausgewaehlt       ? heute
                         : heute.day() > 1 ? heute.addDays(-1)
                                           : heute.addDays(1));
    kal->setCurrentPage(heute.year(), heute.month());

    QCalendarWidget vorbild(kal->parentWidget());
    vorbild.setGeometry(kal->geometry());
    vorbild.setFont(kal->font());
    vorbild.setLocale(kal->locale());
    vorbild.setFirstDayOfWeek(kal->firstDayOfWeek());
    vorbild.setGridVisible(kal->isGridVisible());
    vorbild.setHorizontalHeaderFormat(kal->horizontalHeaderFormat());
    vorbild.setVerticalHeaderFormat(kal->verticalHeaderFormat());
    vorbild.setNavigationBarVisible(kal->isNavigationBarVisible());
    vorbild.setDateRange(kal->minimumDate(), kal->maximumDate());
    vorbild.setSelectedDate(kal->selectedDate());
    vorbild.setCurrentPage(kal->yearShown(), kal->monthShown());
    vorbild.setHeaderTextFormat(kal->headerTextFormat());
    for (int tag = Qt::Monday; tag <= Qt::Sunday; ++tag) {
      const auto t = static_cast<Qt::DayOfWeek>(tag);
      vorbild.setWeekdayTextFormat(t, kal->weekdayTextFormat(t));
    }
    vorbild.show();
    vorbild.lower();

    // Only the day grid: the two month buttons may differ in width.
    // Each grid grabbed while it has the keyboard focus, as the calendar
    // has it when the window opens.
    QVERIFY(tagesraster(kal)->hasFocus());
    const QImage bild = tagesraster(kal)->viewport()->grab().toImage();
    tagesraster(&vorbild)->setFocus();
    QVERIFY(tagesraster(&vorbild)->hasFocus());
    const QImage ohne = tagesraster(&vorbild)->viewport()->grab().toImage();
    QCOMPARE(ohne.size(), bild.size());

    QRect kreis;
    int punkte = 0;
    QRgb farbe = 0, grund = 0;
    double bestes = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) {
        const QRgb p = bild.pixel(x, y), q = ohne.pixel(x, y);
        if (!verschieden(p, q, 8)) continue;
        ++punkte;
        kreis |= QRect(x, y, 1, 1);
        if (const double k = kontrast::verhaeltnis(p, q); k > bestes) {
          bestes = k;
          farbe = p;
          grund = q;
        }
      }
    }
    // The circle is there and lies in one day cell.
    QVERIFY2(punkte >= 20, qPrintable(QString::number(punkte)));
    QVERIFY2(
        kreis.width() <= bild.width() / 7 + 1 &&
            kreis.height() <= bild.height() / 7 + 1,
        qPrintable(
            QStringLiteral("%1 x %2").arg(kreis.width()).arg(kreis.height())));
    QVERIFY2(bestes >= 3.0,
             qPrintable(QStringLiteral("Kreis %1 auf %2: %3:1")
                            .arg(QColor(farbe).name(), QColor(grund).name())
                            .arg(bestes, 0, 'f', 2)));
  }

  void weekendReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("vorher");  // palette set before the window opens
    QTest::addColumn<int>("zeile");    // 0 the weekday names, 3 a week
    for (const char* palette : {"hell", "dunkel", "dunkelgrau"}) {
      QTest::addRow("%s: Wochenendnamen", palette) << palette << false << 0;
      QTest::addRow("%s: Wochenendtage", palette) << palette << false << 3;
    }
    QTest::addRow("dunkel beim Öffnen: Wochenendnamen")
        << "dunkel" << true << 0;
    QTest::addRow("dunkel beim Öffnen: Wochenendtage") << "dunkel" << true << 3;
  }

  // Saturday's and Sunday's names and day numbers reach 3:1 against their
  // cells: the strongest text pixel against the cell's commonest colour.
  void weekendReadable() {
    QFETCH(QString, palette);
    QFETCH(bool, vorher);
    QFETCH(int, zeile);
    if (vorher) palette_setzen(palette_namens(palette));
    fenster_oeffnen();
    if (!vorher) palette_setzen(palette_namens(palette));

    QCalendarWidget* kal = kalender();
    kal->setSelectedDate(QDate(2272, 4, 30));
    kal->setCurrentPage(2272, 4);
    QVERIFY(QDate(2272, 4, 30) != QDate::currentDate());
    QAbstractItemView* tage = tagesraster(kal);
    const int erste_spalte =
        kal->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0
                                                                         : 1;
    const QImage bild = kal->grab().toImage();
    const qreal skala = bild.devicePixelRatio();

    for (const Qt::DayOfWeek tag : {Qt::Saturday, Qt::Sunday}) {
      const int spalte = erste_spalte + (tag - kal->firstDayOfWeek() + 7) % 7;
      const QRect zelle =
          tage->visualRect(tage->model()->index(zeile, spalte))
              .translated(tage->viewport()->mapTo(kal, QPoint()));
      // In device pixels, one pixel inside the cell's edges.
      const QRect bereich(
          QPoint(static_cast<int>(std::ceil(zelle.left() * skala)) + 1,
                 static_cast<int>(std::ceil(zelle.top() * skala)) + 1),
          QPoint(static_cast<int>((zelle.right() + 1) * skala) - 2,
                 static_cast<int>((zelle.bottom() + 1) * skala) - 2));
      const QRgb grund = haeufigste_farbe(bild, bereich);
      double bestes = 0;
      QRgb farbe = grund;
      int tinte = 0;
      for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
          const QRgb p = bild.pixel(x, y);
          if (verschieden(p, grund, 8)) ++tinte;
          if (const double k = kontrast::verhaeltnis(p, grund); k > bestes) {
            bestes = k;
            farbe = p;
          }
        }
      }
      const QString bericht =
          QStringLiteral("%1: %2 auf %3: %4:1")
              .arg(kal->locale().dayName(tag), QColor(farbe).name(),
                   QColor(grund).name())
              .arg(bestes, 0, 'f', 2);
      QVERIFY2(tinte >= 10, qPrintable(bericht));
      QVERIFY2(bestes >= 3.0, qPrintable(bericht));
    }
  }
};

QTEST_MAIN(DarstellungTest)
#include "darstellung_test.moc"
