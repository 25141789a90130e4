// SPDX-License-Identifier: MIT
// A drop-down list whose items are 13 pixels high.
#pragma once

#include <QComboBox>

class AuswahlListe : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int zeilenhoehe = 13;

  explicit AuswahlListe(QWidget* parent = nullptr);
};
