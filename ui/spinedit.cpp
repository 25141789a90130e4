// SPDX-License-Identifier: MIT
#include "ui/spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "calendar/lesen.h"

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::wert_von(const QString& text) const {
  return static_cast<int>(
      jebeem::ganzzahl_im_bereich(text.toStdString(), minimum(), maximum()));
}

QValidator::State SpinEdit::validate(QString& text, int&) const {
  for (const QChar c : text) {
    if (!erlaubt(c) && c != u' ' && c != u'\t') return QValidator::Invalid;
  }
  const std::optional<std::int64_t> z =
      jebeem::ganzzahl(jebeem::ohne_leerraum(text.toStdString()));
  return (z && *z >= minimum() && *z <= maximum()) ? QValidator::Acceptable
                                                   : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const {
  text = QString::number(wert_von(text));
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  const bool befehl = event->modifiers() & (Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
  const QString text = event->text();
  const bool zeichen = !befehl && !text.isEmpty() && text[0].isPrint();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      (zeichen && !std::all_of(text.begin(), text.end(),
                               [this](QChar c) { return erlaubt(c); }))) {
    QApplication::beep();
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

bool SpinEdit::erlaubt(QChar c) const {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
         QStringView(locale().decimalPoint()).contains(c);
}
