// SPDX-License-Identifier: MIT
// What the window's tests share: the window's description
// (frontend/fensterplan.h) in Qt's types, and the year as the reverse
// command reads it.
#pragma once

#include <QDate>
#include <QObject>
#include <QRect>
#include <QString>
#include <string_view>

#include "calendar/lesen.h"
#include "frontend/fensterplan.h"
#include "ui/spinedit.h"

namespace plan {

inline QString text(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
inline QString text_von(const char* name) {
  return text(fensterplan::steuerelement(name).text);
}
inline QRect rechteck(const fensterplan::Rechteck& r) {
  return {r.links, r.oben, r.breite, r.hoehe};
}
inline QDate datum(const jebeem::GregorianischesDatum& t) {
  return {t.jahr, t.monat, t.tag};
}

}  // namespace plan

// The window's control named `name`, of type T; the test stops where there
// is none.
template <typename T>
T* steuerelement(const QObject& fenster, const char* name) {
  T* w = fenster.findChild<T*>(QString::fromLatin1(name));
  if (!w) qFatal("no control %s", name);
  return w;
}

// The year that "umrechnen" reads from the year field: the whole number in
// its text pulled into the field's range, its minimum for no number.
inline int jahreswert(const SpinEdit& feld) {
  return static_cast<int>(jebeem::ganzzahl_im_bereich(
      feld.text().toStdString(), feld.minimum(), feld.maximum()));
}
