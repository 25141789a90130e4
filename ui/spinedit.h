// SPDX-License-Identifier: MIT
// A spin box for whole numbers that lets a typed number stand until the
// field loses the focus.
//
// - A typed number outside minimum..maximum stays as typed while the field
//   has the focus; when it loses the focus it becomes the nearest bound.
//   A text that is no whole number (say a lone "-") becomes the minimum.
// - Only digits, "+", "-" and the decimal separator can be typed; any
//   other character, and Enter, is refused with a beep.
// - The buttons and the arrow keys change the value by 1, as in QSpinBox.
#pragma once

#include <QSpinBox>

class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The whole number in `text` pulled into minimum..maximum, or the
  // minimum when it is no whole number (jebeem::ganzzahl_im_bereich).
  int wert_von(const QString& text) const;
  bool erlaubt(QChar c) const;
};
