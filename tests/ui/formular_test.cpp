// SPDX-License-Identifier: MIT
// The Qt window's Designer form (ui/tform1.ui) says what the window's
// description (frontend/fensterplan.h) says, which the Win32 window is
// built from: caption, client area, font, every control's place, text and
// name for screen readers, the tab order, the calendar's days and the
// menu.
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/ui/fensterhilfe.h"

// The description's own examples.
static_assert(fensterplan::steuerelement("Button2").platz.links == 196);
static_assert(fensterplan::steuerelement("Label2").text == "entspricht dem");

namespace {

// What the form sets: for each widget, action or menu by name, its
// properties as text ("x,y,width,height" for a place, "year-month-day" for
// a date, the family for a font); and the tab stops in order.
struct Formular {
  QMap<QString, QMap<QString, QString>> eigenschaften;
  QStringList tabfolge;
};

// The text of the value element that `xml` stands on, read to its end.
QString wert_lesen(QXmlStreamReader& xml) {
  const QString art = xml.name().toString();
  if (art == QLatin1String("string")) return xml.readElementText();
  QMap<QString, QString> teile;
  while (xml.readNextStartElement()) {
    teile[xml.name().toString()] = xml.readElementText();
  }
  if (art == QLatin1String("rect")) {
    return QStringList{teile["x"], teile["y"], teile["width"], teile["height"]}
        .join(u',');
  }
  if (art == QLatin1String("date")) {
    return QStringList{teile["year"], teile["month"], teile["day"]}.join(u'-');
  }
  if (art == QLatin1String("font")) return teile["family"];
  return {};
}

Formular formular_lesen() {
  QFile datei(QStringLiteral(FORMULAR));
  if (!datei.open(QIODevice::ReadOnly)) qFatal("%s fehlt", FORMULAR);
  QXmlStreamReader xml(&datei);
  Formular f;
  QStringList besitzer;  // the widgets, actions and menus we are in
  while (!xml.atEnd()) {
    xml.readNext();
    const QString name = xml.name().toString();
    if (xml.isStartElement()) {
      if (name == QLatin1String("widget") || name == QLatin1String("action")) {
        besitzer << xml.attributes().value(QLatin1String("name")).toString();
      } else if (name == QLatin1String("property") && !besitzer.isEmpty()) {
        const QString eigenschaft =
            xml.attributes().value(QLatin1String("name")).toString();
        if (xml.readNextStartElement()) {
          f.eigenschaften[besitzer.last()][eigenschaft] = wert_lesen(xml);
        }
      } else if (name == QLatin1String("tabstop")) {
        f.tabfolge << xml.readElementText();
      }
    } else if (xml.isEndElement() && (name == QLatin1String("widget") ||
                                      name == QLatin1String("action"))) {
      besitzer.removeLast();
    }
  }
  if (xml.hasError()) qFatal("%s: %s", FORMULAR, qPrintable(xml.errorString()));
  return f;
}

QString rechteck(int links, int oben, int breite, int hoehe) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(links)
      .arg(oben)
      .arg(breite)
      .arg(hoehe);
}
QString datum(const jebeem::GregorianischesDatum& t) {
  return QStringLiteral("%1-%2-%3").arg(t.jahr).arg(t.monat).arg(t.tag);
}

}  // namespace

class FormularTest : public QObject {
  Q_OBJECT

  Formular f = formular_lesen();

 private slots:
  void window() {
    const auto& fenster = f.eigenschaften["Form1"];
    QCOMPARE(fenster["windowTitle"], plan::text(fensterplan::titel));
    QCOMPARE(fenster["geometry"], rechteck(0, 0, fensterplan::client_breite,
                                           fensterplan::client_hoehe));
    QCOMPARE(fenster["font"], plan::text(fensterplan::schriftart));
  }

  void controls_data() {
    QTest::addColumn<int>("stelle");
    for (int i = 0; i < int(std::size(fensterplan::steuerelemente)); ++i) {
      QTest::newRow(fensterplan::steuerelemente[i].name.data()) << i;
    }
  }
  void controls() {
    QFETCH(int, stelle);
    const fensterplan::Steuerelement& st = fensterplan::steuerelemente[stelle];
    QVERIFY(f.eigenschaften.contains(plan::text(st.name)));
    const auto& e = f.eigenschaften[plan::text(st.name)];
    const fensterplan::Rechteck& p = st.platz;
    QCOMPARE(e["geometry"], rechteck(p.links, p.oben, p.breite, p.hoehe));
    QCOMPARE(e["accessibleName"], plan::text(st.zugangsname));
    // A memo's starting text, or a button's or label's caption.
    QCOMPARE(e.value("plainText", e["text"]), plan::text(st.text));
  }

  void tabOrder() {
    QStringList soll;
    for (std::size_t i = 0; i < fensterplan::tabstopps; ++i) {
      soll << plan::text(fensterplan::steuerelemente[i].name);
    }
    QCOMPARE(f.tabfolge, soll);
  }

  void calendarDays() {
    const auto& k = f.eigenschaften["kal_kalender"];
    QCOMPARE(k["minimumDate"], datum(fensterplan::erster_tag));
    QCOMPARE(k["maximumDate"], datum(fensterplan::letzter_tag));
    QCOMPARE(k["selectedDate"], datum(fensterplan::starttag));
  }

  void menu() {
    QCOMPARE(f.eigenschaften["Info1"]["title"], plan::text(fensterplan::menue));
    QCOMPARE(f.eigenschaften["About1"]["text"],
             plan::text(fensterplan::menue_about));
    QCOMPARE(f.eigenschaften["Beenden1"]["text"],
             plan::text(fensterplan::menue_beenden));
  }
};

QTEST_GUILESS_MAIN(FormularTest)
#include "formular_test.moc"
