// SPDX-License-Identifier: MIT
// How the window looks, measured from its rendered pixels: the pickers show
// their texts whole at every scale factor.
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

#include "programmstart.h"
#include "tform1.h"

namespace {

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

}  // namespace

class DarstellungTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> fenster;

  void fenster_oeffnen() {
    fenster = std::make_unique<TForm1>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
  }

 private slots:
  void initTestCase() {
    QVERIFY(deutsch_einrichten(*QCoreApplication::instance()));
    schriften_ersetzen();
    QApplication::setStyle(QStringLiteral("fusion"));
  }

  void cleanup() { fenster.reset(); }

  // The window draws at the scale factor the test runs under.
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
};

QTEST_MAIN(DarstellungTest)
#include "darstellung_test.moc"
