// SPDX-License-Identifier: MIT
// A drop-down list whose items are 13 pixels high and whose arrow is
// narrow, so that even a 37 pixels wide list shows two digits whole.
// Typing on the closed list picks the next item that starts with what
// was typed.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>

#include "frontend/fensterplan.h"

class AuswahlListe : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int zeilenhoehe = fensterplan::zeilenhoehe;
  // The width of the arrow's part, separator included, in pixels.
  static constexpr int pfeilbreite = 13;

  explicit AuswahlListe(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* taste) override;

 private:
  void suchen(const QString& text);

  // The chosen item's text as screen readers last had it.
  QString gezeigt;
  // What was typed on the closed list within the keyboard input interval.
  QString suche;
  QElapsedTimer suchuhr;
};
