// SPDX-License-Identifier: MIT
// The reading of a one-line text field (zugaenglichkeit.h).
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/zugang/basis.h"

namespace zugang {

namespace {

// A one-line text field.
class Textfeld : public QAccessibleWidget, public Zeilentext {
 public:
  explicit Textfeld(QLineEdit* feld)
      : QAccessibleWidget(feld, QAccessible::EditableText) {}

  QLineEdit* zeile() const override {
    return static_cast<QLineEdit*>(widget());
  }

  // The text as its value; the placeholder as the description while
  // there is none of its own.
  QString text(QAccessible::Text t) const override {
    QString aus;
    if (t == QAccessible::Value && zeile()->echoMode() != QLineEdit::NoEcho) {
      aus = zeile()->displayText();
    }
    if (aus.isEmpty()) aus = QAccessibleWidget::text(t);
    if (aus.isEmpty() && t == QAccessible::Description) {
      aus = zeile()->placeholderText();
    }
    return aus;
  }
  using Zeilentext::text;
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    setzen(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = zeile()->isReadOnly();
    s.editable = !s.readOnly;
    s.passwordEdit = !lesbar();
    s.selectable = true;
    s.selected = zeile()->hasSelectedText();
    s.hasPopup = zeile()->contextMenuPolicy() != Qt::NoContextMenu &&
                 zeile()->contextMenuPolicy() != Qt::PreventContextMenu;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    void* text = als_text(t);
    return text ? text : QAccessibleWidget::interface_cast(t);
  }
};

}  // namespace

// (The field inside a spin box is read through the spin box.)
QAccessibleInterface* textfeld_lesen(QObject* objekt) {
  auto* feld = qobject_cast<QLineEdit*>(objekt);
  if (feld && !qobject_cast<QAbstractSpinBox*>(feld->parent())) {
    return new Textfeld(feld);
  }
  return nullptr;
}

}  // namespace zugang
