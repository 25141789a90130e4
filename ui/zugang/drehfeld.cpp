// SPDX-License-Identifier: MIT
// The reading of a spin box (zugaenglichkeit.h).
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "ui/zugang/basis.h"

namespace zugang {

namespace {

// A spin box: its number as value, within its bounds; its text that of
// the field in it.
class Drehfeld : public QAccessibleWidget,
                 public Zeilentext,
                 public QAccessibleValueInterface {
 public:
  explicit Drehfeld(QAbstractSpinBox* feld)
      : QAccessibleWidget(feld, QAccessible::SpinBox),
        zeile_(feld->findChild<QLineEdit*>()) {}

  QAbstractSpinBox* drehfeld() const {
    return static_cast<QAbstractSpinBox*>(widget());
  }
  QLineEdit* zeile() const override { return zeile_; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? drehfeld()->text()
                                   : QAccessibleWidget::text(t);
  }
  using Zeilentext::text;
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    void* text = zeile_ ? als_text(t) : nullptr;
    return text ? text : QAccessibleWidget::interface_cast(t);
  }

  // A text set from outside, if it could be typed, and taken at once.
  void setzen(QString text) override {
    int stelle = 0;
    if (drehfeld()->validate(text, stelle) == QValidator::Invalid) return;
    zeile()->setText(text);
    drehfeld()->interpretText();
  }

  QVariant currentValue() const override {
    return drehfeld()->property("value");
  }
  // A number beyond the bounds becomes the nearest bound, as typed.
  void setCurrentValue(const QVariant& wert) override {
    auto* zahlen = qobject_cast<QSpinBox*>(drehfeld());
    bool zahl = false;
    const double w = wert.toDouble(&zahl);
    if (!zahlen || !zahl || std::isnan(w)) {
      if (!zahlen) drehfeld()->setProperty("value", wert);
      return;
    }
    zahlen->setValue(int(
        std::clamp(w, double(zahlen->minimum()), double(zahlen->maximum()))));
  }
  QVariant maximumValue() const override {
    return drehfeld()->property("maximum");
  }
  QVariant minimumValue() const override {
    return drehfeld()->property("minimum");
  }
  QVariant minimumStepSize() const override {
    return drehfeld()->property("singleStep");
  }

 private:
  QPointer<QLineEdit> zeile_;
};

}  // namespace

QAccessibleInterface* drehfeld_lesen(QObject* objekt) {
  if (auto* dreh = qobject_cast<QAbstractSpinBox*>(objekt)) {
    if (dreh->findChild<QLineEdit*>()) return new Drehfeld(dreh);
  }
  return nullptr;
}

}  // namespace zugang
