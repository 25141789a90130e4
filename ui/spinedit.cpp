// SPDX-License-Identifier: MIT
#include "spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <limits>
#include <optional>

#include "ziffern.h"

namespace {

// The value of an optionally signed run of ASCII digits; a run too long
// for an int gives the int's bound of that sign.
std::optional<long long> ganzzahl(QStringView text) {
  text = text.trimmed();
  bool negativ = false;
  if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
    negativ = text[0] == u'-';
    text = text.mid(1);
  }
  const std::optional<std::int64_t> wert =
      jebeem::ziffern(text, std::numeric_limits<int>::max() + 1LL);
  if (!wert) return std::nullopt;
  return negativ ? -*wert : *wert;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::wert() const {
  const std::optional<long long> z = ganzzahl(text());
  if (!z) return minimum();
  return static_cast<int>(std::clamp<long long>(*z, minimum(), maximum()));
}

QValidator::State SpinEdit::validate(QString& text, int&) const {
  for (const QChar c : text) {
    if (!erlaubt(c) && !c.isSpace()) return QValidator::Invalid;
  }
  const std::optional<long long> z = ganzzahl(text);
  return (z && *z >= minimum() && *z <= maximum()) ? QValidator::Acceptable
                                                   : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const {
  const std::optional<long long> z = ganzzahl(text);
  text = QString::number(z ? std::clamp<long long>(*z, minimum(), maximum())
                           : minimum());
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
