// SPDX-License-Identifier: MIT
// A drop-down list whose items are 13 pixels high and whose arrow is
// narrow, so that even a 37 pixels wide list shows two digits whole.
#pragma once

#include <QComboBox>

#include "fensterplan.h"

class AuswahlListe : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int zeilenhoehe = fensterplan::zeilenhoehe;
  // The width of the arrow's part, separator included, in pixels.
  static constexpr int pfeilbreite = 13;

  explicit AuswahlListe(QWidget* parent = nullptr);

 private:
  // The chosen item's text as screen readers last had it.
  QString gezeigt;
};
