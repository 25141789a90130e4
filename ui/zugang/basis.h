// SPDX-License-Identifier: MIT
// What the readings of the window's widgets share (zugaenglichkeit.h
// tells what screen readers hear of them): the text answers that end
// wherever they are asked, the text of a one-line field, the objects that
// are not widgets and have no children, and the lists whose current item
// is told as focused. Each kind of widget has its own file, zugang_*.cpp,
// with the function that makes its reading.
#pragma once

#include <QAccessible>
#include <QLineEdit>
#include <QModelIndex>

namespace zugang {

// A text's answers to screen readers asking for its pieces by offset and
// for its attributes. Qt's own answers loop forever, freezing the window,
// when no word or sentence starts after the offset (at the end of the
// text, or in a text of blanks); and give each offset an attribute run of
// its own that is empty, after which Orca leaves out a line's last
// character ("15.05.227"). These end, and give one run over the text.
class Textstuecke : public QAccessibleTextInterface {
 public:
  QString textAtOffset(int stelle, QAccessible::TextBoundaryType art,
                       int* anfang, int* ende) const override;
  QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType art,
                           int* anfang, int* ende) const override;
  QString textAfterOffset(int stelle, QAccessible::TextBoundaryType art,
                          int* anfang, int* ende) const override;
  QString attributes(int, int* anfang, int* ende) const override;
};

// The text of a one-line field (the field itself, or the one in a spin
// box) as Qt tells it, but with Textstuecke's answers.
class Zeilentext : public Textstuecke, public QAccessibleEditableTextInterface {
 public:
  virtual QLineEdit* zeile() const = 0;
  bool lesbar() const { return zeile()->echoMode() == QLineEdit::Normal; }

  QString text(int anfang, int ende) const override;
  int characterCount() const override { return int(zeile()->text().size()); }
  int cursorPosition() const override { return zeile()->cursorPosition(); }
  void setCursorPosition(int stelle) override {
    zeile()->setCursorPosition(stelle);
  }
  void selection(int nummer, int* anfang, int* ende) const override;
  int selectionCount() const override { return zeile()->hasSelectedText(); }
  void addSelection(int anfang, int ende) override {
    setSelection(0, anfang, ende);
  }
  void removeSelection(int nummer) override {
    if (nummer == 0) zeile()->deselect();
  }
  void setSelection(int nummer, int anfang, int ende) override {
    if (nummer == 0) zeile()->setSelection(anfang, ende - anfang);
  }
  // The character's box on the screen, measured from the cursor's.
  QRect characterRect(int stelle) const override;
  int offsetAtPoint(const QPoint& punkt) const override {
    return zeile()->cursorPositionAt(zeile()->mapFromGlobal(punkt));
  }
  void scrollToSubstring(int anfang, int ende) override;

  void deleteText(int anfang, int ende) override {
    setzen(zeile()->text().remove(anfang, ende - anfang));
  }
  void insertText(int stelle, const QString& text) override {
    setzen(zeile()->text().insert(stelle, text));
  }
  void replaceText(int anfang, int ende, const QString& text) override {
    setzen(zeile()->text().replace(anfang, ende - anfang, text));
  }
  // A text set from outside, if the field would let it be typed.
  virtual void setzen(QString text);

  // For interface_cast: the text interfaces, or null.
  void* als_text(QAccessible::InterfaceType t);
};

// What the list items and the day cells share: objects of their own, not
// widgets, with no children and a text the user cannot set.
class Blatt : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
};

// The day grid and the list that opens below a drop-down list: when one
// gets the focus, the child that shows its view's current index `i` is
// told as the focused one (zugaenglichkeit.cpp); -1 for none.
class Fokusliste {
 public:
  virtual ~Fokusliste() = default;
  virtual int fokuskind(const QModelIndex& i) const = 0;
};

// The reading of `objekt` if it is of the file's kind of widget, or null.
QAccessibleInterface* ansage_lesen(QObject* objekt);    // ansage.cpp
QAccessibleInterface* liste_lesen(QObject* objekt);     // liste.cpp
QAccessibleInterface* textfeld_lesen(QObject* objekt);  // textfeld.cpp
QAccessibleInterface* drehfeld_lesen(QObject* objekt);  // drehfeld.cpp
QAccessibleInterface* kalender_lesen(QObject* objekt);  // kalender.cpp

}  // namespace zugang
