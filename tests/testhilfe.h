// SPDX-License-Identifier: MIT
// What several C++ tests need: the message of a refused call, the tables
// of known days and of pasted days that every front end's tests read, and,
// for the window's tests, a watcher that reads and closes message boxes.
#pragma once

#include <exception>
#include <string>

// What `aufruf` threw as its message, or "(nichts geworfen)" when it
// returned, so that a comparison with the expected message fails then.
template <typename Aufruf>
std::string meldung_von(Aufruf&& aufruf) {
  try {
    aufruf();
  } catch (const std::exception& f) {
    return f.what();
  }
  return "(nichts geworfen)";
}

#ifdef JEBEEM_BEKANNTE_TAGE
#include <cstdint>
#include <sstream>
#include <vector>

// A row of tests/bekannte_tage.tsv (whose head says more): a Gregorian day
// and its J'ebeem date, published or computed once outside the program.
struct BekannterTag {
  std::int32_t jahr, monat, tag;                   // Gregorian
  std::int32_t j_tag, j_monat1, j_monat2, j_jahr;  // J'ebeem
  std::string text, herkunft, regel;
};

// The table's rows; the build puts the file into the test as a text (see
// tests/CMakeLists.txt), so that it reads the same under node and wine.
inline std::vector<BekannterTag> bekannte_tage() {
  static constexpr const char* tabelle =
#include "bekannte_tage.inc"
      ;
  std::istringstream datei(tabelle);
  std::vector<BekannterTag> tage;
  for (std::string zeile; std::getline(datei, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    std::vector<std::string> spalten;
    std::istringstream felder(zeile);
    for (std::string s; std::getline(felder, s, '\t');) spalten.push_back(s);
    BekannterTag t{};
    const std::string& tag = spalten.at(0);  // JJJJ-MM-TT
    t.jahr = std::stoi(tag.substr(0, 4));
    t.monat = std::stoi(tag.substr(5, 2));
    t.tag = std::stoi(tag.substr(8, 2));
    std::istringstream(spalten.at(1)) >> t.j_tag >> t.j_monat1 >> t.j_monat2 >>
        t.j_jahr;
    t.text = spalten.at(2);
    t.herkunft = spalten.at(3);
    t.regel = spalten.at(4);
    tage.push_back(t);
  }
  return tage;
}
#endif

#ifdef JEBEEM_EINGEFUEGTE_TAGE
#include <cstdlib>
#include <fstream>
#include <vector>

#include "calendar/utf8.h"

// The rows of one of the tables beside tests/eingefuegte_tage.tsv, each
// as its columns, with \uXXXX, \UXXXXXXXX and \\ as their characters;
// the program ends when it cannot be read.
inline std::vector<std::vector<std::string>> eingefuegte_zeilen(
    const std::string& name) {
  const auto zeichen = [](const std::string& feld) {
    std::string aus;
    for (std::size_t i = 0; i < feld.size(); ++i) {
      const std::size_t stellen = feld[i] != '\\' || i + 1 == feld.size() ? 0
                                  : feld[i + 1] == 'u'                    ? 4
                                  : feld[i + 1] == 'U'                    ? 8
                                                                          : 0;
      if (stellen > 0) {
        jebeem::utf8_anhaengen(
            aus, static_cast<char32_t>(
                     std::stoul(feld.substr(i + 2, stellen), nullptr, 16)));
        i += 1 + stellen;
      } else {
        if (feld[i] == '\\' && i + 1 < feld.size() && feld[i + 1] == '\\') ++i;
        aus += feld[i];
      }
    }
    return aus;
  };
  const std::string tage = JEBEEM_EINGEFUEGTE_TAGE;
  std::ifstream datei(tage.substr(0, tage.rfind('/') + 1) + name);
  if (!datei) std::abort();
  std::vector<std::vector<std::string>> zeilen;
  for (std::string zeile; std::getline(datei, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    std::vector<std::string> spalten;
    for (std::size_t anfang = 0;;) {
      const std::size_t tab = zeile.find('\t', anfang);
      spalten.push_back(zeichen(zeile.substr(anfang, tab - anfang)));
      if (tab == std::string::npos) break;
      anfang = tab + 1;
    }
    if (spalten.size() < 2) std::abort();
    zeilen.push_back(std::move(spalten));
  }
  return zeilen;
}

// A pasted text and what the front ends make of it: the day it names, or
// the messages.
struct EingefuegterTag {
  std::string eingabe;         // UTF-8
  std::string tag;             // "JJJJ-MM-TT"; empty when refused
  std::string meldung;         // as the window and the page show it
  std::string meldung_jebeem;  // as jebeem writes it
};

// The columns from `erste` on as an EingefuegterTag.
inline EingefuegterTag eingefuegter_tag(const std::vector<std::string>& spalten,
                                        std::size_t erste = 0) {
  EingefuegterTag t;
  t.eingabe = spalten.at(erste);
  const std::string& ergebnis = spalten.at(erste + 1);
  const bool tag = ergebnis.size() == 10 && ergebnis[4] == '-' &&
                   ergebnis[7] == '-' && ergebnis[0] != '\'';
  (tag ? t.tag : t.meldung) = ergebnis;
  t.meldung_jebeem =
      spalten.size() > erste + 2 ? spalten[erste + 2] : t.meldung;
  return t;
}

// The rows of tests/eingefuegte_tage.tsv (whose head says more): Gregorian
// days as other programs hand them over.
inline std::vector<EingefuegterTag> eingefuegte_tage() {
  std::vector<EingefuegterTag> tage;
  for (const auto& z : eingefuegte_zeilen("eingefuegte_tage.tsv")) {
    tage.push_back(eingefuegter_tag(z));
  }
  return tage;
}

// The rows of tests/eingefuegte_jebeem_texte.tsv (whose head says more):
// J'ebeem dates (`jebeem` true) or the words for days near today, as
// other programs hand them over.
inline std::vector<EingefuegterTag> eingefuegte_jebeem_texte(bool jebeem) {
  std::vector<EingefuegterTag> texte;
  for (const auto& z : eingefuegte_zeilen("eingefuegte_jebeem_texte.tsv")) {
    if ((z[0] == "r") == jebeem) texte.push_back(eingefuegter_tag(z, 1));
  }
  return texte;
}
#endif

#ifdef QT_WIDGETS_LIB
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

// A message box as the user saw it.
struct Box {
  QString titel, text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QStringList knoepfe;
  QIcon fenstersymbol;
};

// Notes every modal message box as soon as it shows and closes it with
// its first button, for as long as it lives.
class Boxwache {
 public:
  // How many live now: while one does, boxes are expected.
  static inline int lebende = 0;

  explicit Boxwache(int millisekunden = 5) {
    ++lebende;
    wache.setInterval(millisekunden);
    QObject::connect(&wache, &QTimer::timeout, [this] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m) return;
      Box box{m->windowTitle(), m->text(), m->icon(), {}, m->windowIcon()};
      for (QAbstractButton* k : m->buttons()) box.knoepfe << k->text();
      gesehen.push_back(box);
      m->buttons().front()->click();
    });
    wache.start();
  }

  ~Boxwache() { --lebende; }
  Boxwache(const Boxwache&) = delete;
  Boxwache& operator=(const Boxwache&) = delete;

  QList<Box> gesehen;

 private:
  QTimer wache;
};

// A modal box that no test expects (none handles it within half a second
// and no Boxwache lives) would wait for a click that never comes: it is
// closed, and the test function that opened it fails with what it said.
// Every test program that includes this file watches so from its start.
inline void unerwartete_boxen_schliessen() {
  auto* wache = new QTimer(QCoreApplication::instance());
  auto* zuletzt = new QPointer<QWidget>;
  QObject::connect(wache, &QTimer::destroyed, [zuletzt] { delete zuletzt; });
  wache->setInterval(250);
  QObject::connect(wache, &QTimer::timeout, [zuletzt] {
    QWidget* offen = QApplication::activeModalWidget();
    if (!offen || Boxwache::lebende > 0 || offen != zuletzt->data()) {
      *zuletzt = offen;  // seen once: its test has a moment to handle it
      return;
    }
    *zuletzt = nullptr;
    QString was = offen->windowTitle();
    if (auto* m = qobject_cast<QMessageBox*>(offen)) {
      was += QStringLiteral(": ") + m->text();
      if (!m->informativeText().isEmpty()) {
        was += u' ' + m->informativeText();
      }
    }
    if (auto* d = qobject_cast<QDialog*>(offen)) {
      d->reject();
    } else {
      offen->close();
    }
    QTest::qFail(qPrintable(QStringLiteral("unerwartet offenes Fenster \"%1\" "
                                           "geschlossen")
                                .arg(was)),
                 __FILE__, __LINE__);
  });
  wache->start();
}
Q_COREAPP_STARTUP_FUNCTION(unerwartete_boxen_schliessen)

// Runs `aktion`, which is expected to open one modal message box, and
// gives what the first box that opened showed.
inline std::optional<Box> mit_box(const std::function<void()>& aktion) {
  Boxwache wache;
  aktion();
  if (wache.gesehen.isEmpty()) return std::nullopt;
  return wache.gesehen.front();
}
#endif
