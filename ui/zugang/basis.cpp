// SPDX-License-Identifier: MIT
#include "ui/zugang/basis.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <tuple>
#include <utility>

namespace zugang {

namespace {

// The piece of `text` of the kind `art` that holds `stelle`, as
// [anfang, ende): a character, a word or the blanks between words, a
// sentence, or (the window's texts having one line each) the whole text.
// At the end of the text, the empty piece there.
std::pair<int, int> stueck(const QString& text, int stelle,
                           QAccessible::TextBoundaryType art) {
  QTextBoundaryFinder::BoundaryType typ = QTextBoundaryFinder::Grapheme;
  switch (art) {
    case QAccessible::CharBoundary:
      break;
    case QAccessible::WordBoundary:
      typ = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      typ = QTextBoundaryFinder::Sentence;
      break;
    default:
      return {0, int(text.size())};
  }
  QTextBoundaryFinder grenzen(typ, text);
  grenzen.setPosition(stelle);
  const qsizetype anfang =
      grenzen.isAtBoundary()
          ? stelle
          : std::max<qsizetype>(0, grenzen.toPreviousBoundary());
  grenzen.setPosition(stelle);
  const qsizetype ende = grenzen.toNextBoundary();
  return {int(anfang), int(ende < 0 ? text.size() : ende)};
}

}  // namespace

QString Textstuecke::textAtOffset(int stelle, QAccessible::TextBoundaryType art,
                                  int* anfang, int* ende) const {
  const QString t = text(0, characterCount());
  if (stelle == -2) stelle = cursorPosition();
  if (stelle == -1) stelle = int(t.size());
  if (t.isEmpty() || stelle < 0 || stelle > t.size()) {
    *anfang = *ende = -1;
    return {};
  }
  std::tie(*anfang, *ende) = stueck(t, stelle, art);
  return t.mid(*anfang, *ende - *anfang);
}

QString Textstuecke::textBeforeOffset(int stelle,
                                      QAccessible::TextBoundaryType art,
                                      int* anfang, int* ende) const {
  textAtOffset(stelle, art, anfang, ende);
  if (*anfang <= 0) {
    *anfang = *ende = -1;
    return {};
  }
  return textAtOffset(*anfang - 1, art, anfang, ende);
}

QString Textstuecke::textAfterOffset(int stelle,
                                     QAccessible::TextBoundaryType art,
                                     int* anfang, int* ende) const {
  textAtOffset(stelle, art, anfang, ende);
  if (*ende < 0 || *ende >= characterCount()) {
    *anfang = *ende = -1;
    return {};
  }
  return textAtOffset(*ende, art, anfang, ende);
}

QString Textstuecke::attributes(int, int* anfang, int* ende) const {
  *anfang = 0;
  *ende = characterCount();
  return {};
}

QString Zeilentext::text(int anfang, int ende) const {
  if (!lesbar() || anfang > ende) return {};
  return zeile()->text().mid(anfang, ende - anfang);
}

void Zeilentext::selection(int nummer, int* anfang, int* ende) const {
  *anfang = *ende = 0;
  if (nummer != 0 || !zeile()->hasSelectedText()) return;
  *anfang = zeile()->selectionStart();
  *ende = zeile()->selectionEnd();
}

QRect Zeilentext::characterRect(int stelle) const {
  const QString zeichen = text(stelle, stelle + 1);
  if (zeichen.isEmpty()) return {};
  const QFontMetrics masse(zeile()->font());
  const QRect cursor =
      zeile()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int von = zeile()->cursorPosition();
  const QString t = zeile()->text();
  const int x =
      stelle >= von
          ? cursor.x() + masse.horizontalAdvance(t.mid(von, stelle - von))
          : cursor.x() - masse.horizontalAdvance(t.mid(stelle, von - stelle));
  return QRect(zeile()->mapToGlobal(QPoint(x, cursor.y())),
               QSize(masse.horizontalAdvance(zeichen), cursor.height()));
}

void Zeilentext::scrollToSubstring(int anfang, int ende) {
  zeile()->setCursorPosition(ende);
  zeile()->setCursorPosition(anfang);
}

void Zeilentext::setzen(QString text) {
  int stelle = 0;
  if (zeile()->validator() &&
      zeile()->validator()->validate(text, stelle) == QValidator::Invalid) {
    return;
  }
  zeile()->setText(text);
}

void* Zeilentext::als_text(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (t == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return nullptr;
}

}  // namespace zugang
