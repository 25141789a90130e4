// SPDX-License-Identifier: MIT
#include "ui/zugaenglichkeit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "ui/ansage.h"
#include "ui/auswahlliste.h"
#include "ui/monatskalender.h"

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

// A text's answers to screen readers asking for its pieces by offset and
// for its attributes. Qt's own answers loop forever, freezing the window,
// when no word or sentence starts after the offset (at the end of the
// text, or in a text of blanks); and give each offset an attribute run of
// its own that is empty, after which Orca leaves out a line's last
// character ("15.05.227"). These end, and give one run over the text.
class Textstuecke : public QAccessibleTextInterface {
 public:
  QString textAtOffset(int stelle, QAccessible::TextBoundaryType art,
                       int* anfang, int* ende) const override {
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
  QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType art,
                           int* anfang, int* ende) const override {
    textAtOffset(stelle, art, anfang, ende);
    if (*anfang <= 0) {
      *anfang = *ende = -1;
      return {};
    }
    return textAtOffset(*anfang - 1, art, anfang, ende);
  }
  QString textAfterOffset(int stelle, QAccessible::TextBoundaryType art,
                          int* anfang, int* ende) const override {
    textAtOffset(stelle, art, anfang, ende);
    if (*ende < 0 || *ende >= characterCount()) {
      *anfang = *ende = -1;
      return {};
    }
    return textAtOffset(*ende, art, anfang, ende);
  }
  QString attributes(int, int* anfang, int* ende) const override {
    *anfang = 0;
    *ende = characterCount();
    return {};
  }
};

// The text of a one-line field (the field itself, or the one in a spin
// box) as Qt tells it, but with Textstuecke's answers.
class Zeilentext : public Textstuecke, public QAccessibleEditableTextInterface {
 public:
  virtual QLineEdit* zeile() const = 0;
  bool lesbar() const { return zeile()->echoMode() == QLineEdit::Normal; }

  QString text(int anfang, int ende) const override {
    if (!lesbar() || anfang > ende) return {};
    return zeile()->text().mid(anfang, ende - anfang);
  }
  int characterCount() const override { return int(zeile()->text().size()); }
  int cursorPosition() const override { return zeile()->cursorPosition(); }
  void setCursorPosition(int stelle) override {
    zeile()->setCursorPosition(stelle);
  }
  void selection(int nummer, int* anfang, int* ende) const override {
    *anfang = *ende = 0;
    if (nummer != 0 || !zeile()->hasSelectedText()) return;
    *anfang = zeile()->selectionStart();
    *ende = zeile()->selectionEnd();
  }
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
  QRect characterRect(int stelle) const override {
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
  int offsetAtPoint(const QPoint& punkt) const override {
    return zeile()->cursorPositionAt(zeile()->mapFromGlobal(punkt));
  }
  void scrollToSubstring(int anfang, int ende) override {
    zeile()->setCursorPosition(ende);
    zeile()->setCursorPosition(anfang);
  }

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
  virtual void setzen(QString text) {
    int stelle = 0;
    if (zeile()->validator() &&
        zeile()->validator()->validate(text, stelle) == QValidator::Invalid) {
      return;
    }
    zeile()->setText(text);
  }

  // For interface_cast: the text interfaces, or null.
  void* als_text(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return nullptr;
  }
};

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

// A drop-down list: its accessible name as the name, the chosen item as
// its value and as its text, selected as a closed list shows it (Orca
// reads a closed list's item from the text, and speaks a selected text
// that replaces it), the list of items that opens as its one child.
class Liste : public QAccessibleWidget, public Textstuecke {
 public:
  explicit Liste(QComboBox* liste)
      : QAccessibleWidget(liste, QAccessible::ComboBox) {}

  QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return liste()->currentText();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int i) const override {
    return i == 0 ? QAccessible::queryAccessibleInterface(liste()->view())
                  : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    return kind && kind->object() == liste()->view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.hasPopup = true;
    s.expanded = liste()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }
  QStringList actionNames() const override {
    return {showMenuAction(), pressAction()};
  }
  void doAction(const QString& aktion) override {
    if (aktion == showMenuAction() || aktion == pressAction()) {
      liste()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // The chosen item as a text that cannot be edited or selected.
  QString text(int anfang, int ende) const override {
    return liste()->currentText().mid(anfang, ende - anfang);
  }
  int characterCount() const override {
    return int(liste()->currentText().size());
  }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int nummer, int* anfang, int* ende) const override {
    *anfang = 0;
    *ende = nummer == 0 ? characterCount() : 0;
  }
  int selectionCount() const override { return characterCount() > 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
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

// The items of a drop-down list, in the list that opens below it. While
// the list is closed its items are not on screen and none has the focus,
// whatever row the hidden view keeps as its current one.
class Aufklappliste;

class Eintrag : public Blatt {
 public:
  Eintrag(const Aufklappliste* l, int z) : liste(l), zeile(z) {}

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;

  int position() const { return zeile; }

 private:
  QModelIndex index() const;

  const Aufklappliste* liste;
  int zeile;
};

class Aufklappliste : public QAccessibleWidget {
 public:
  Aufklappliste(QAbstractItemView* sicht, QComboBox* auswahl)
      : QAccessibleWidget(sicht, QAccessible::List), auswahl_(auswahl) {}
  ~Aufklappliste() override {
    for (const auto& [zeile, id] : eintraege) {
      QAccessible::deleteAccessibleInterface(id);
    }
  }

  QAbstractItemView* sicht() const {
    return static_cast<QAbstractItemView*>(widget());
  }
  QComboBox* auswahl() const { return auswahl_; }
  bool offen() const { return sicht()->isVisible(); }

  QAccessibleInterface* parent() const override {
    return auswahl_ ? QAccessible::queryAccessibleInterface(auswahl_.data())
                    : QAccessibleWidget::parent();
  }
  int childCount() const override {
    return auswahl_ ? auswahl_->model()->rowCount(auswahl_->rootModelIndex())
                    : 0;
  }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    auto gefunden = eintraege.find(i);
    if (gefunden == eintraege.end()) {
      const QAccessible::Id id =
          QAccessible::registerAccessibleInterface(new Eintrag(this, i));
      gefunden = eintraege.emplace(i, id).first;
    }
    return QAccessible::accessibleInterface(gefunden->second);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    const auto* e = dynamic_cast<const Eintrag*>(kind);
    return e && e->position() < childCount() ? e->position() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!offen()) return nullptr;
    const QModelIndex i =
        sicht()->indexAt(sicht()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? child(i.row()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex i = sicht()->currentIndex();
    return offen() && i.isValid() ? child(i.row()) : nullptr;
  }

 private:
  QPointer<QComboBox> auswahl_;
  mutable std::map<int, QAccessible::Id> eintraege;
};

bool Eintrag::isValid() const {
  return liste->isValid() && zeile < liste->childCount();
}

QWindow* Eintrag::window() const { return liste->window(); }

QAccessibleInterface* Eintrag::parent() const {
  return QAccessible::queryAccessibleInterface(liste->sicht());
}

QModelIndex Eintrag::index() const {
  const QComboBox* auswahl = liste->auswahl();
  if (!auswahl) return {};
  return auswahl->model()->index(zeile, auswahl->modelColumn(),
                                 auswahl->rootModelIndex());
}

QString Eintrag::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return index().data(Qt::DisplayRole).toString();
}

QRect Eintrag::rect() const {
  if (!liste->offen()) return {};
  const QRect feld = liste->sicht()->visualRect(index());
  return QRect(liste->sicht()->viewport()->mapToGlobal(feld.topLeft()),
               feld.size());
}

QAccessible::State Eintrag::state() const {
  QAccessible::State s;
  s.selectable = true;
  s.focusable = true;
  const QModelIndex i = index();
  s.selected = liste->sicht()->selectionModel()->isSelected(i);
  if (!liste->offen()) {
    s.invisible = true;
    s.offscreen = true;
    return s;
  }
  s.focused = liste->sicht()->currentIndex() == i;
  return s;
}

// The month calendar: a group of all of its parts. The focus that Qt
// gives it goes on to its day grid, which reports it; the group does not.
class Kalender : public QAccessibleWidget {
 public:
  explicit Kalender(QCalendarWidget* k)
      : QAccessibleWidget(k, QAccessible::Grouping) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = false;
    return s;
  }
};

class Tagesraster;

// One cell of the day grid, or of the hidden header row and column that
// Qt counts in when it names a grid's cells in its focus events.
class Zelle : public Blatt, public QAccessibleTableCellInterface {
 public:
  Zelle(const Tagesraster* r, int z, int s) : raster(r), zeile(z), spalte(s) {}

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override;
  // None: a day's name starts with its weekday, which a screen reader
  // would otherwise say twice on every move to another column.
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return spalte; }
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  int modellzeile() const { return zeile; }
  int modellspalte() const { return spalte; }

 private:
  QModelIndex index() const;
  QDate tag() const;

  const Tagesraster* raster;
  int zeile;   // row of the model, 0: the weekday names; -1: hidden header
  int spalte;  // column of the model; -1: hidden header
};

// The day grid: a list of days to choose one from, laid out as a table of
// weekday headers and day cells. As a list, not a table, screen readers
// read the one day an arrow key moves to; a table's row is a record to
// them, read whole when the row changes (Orca does so by default), which
// here would be the whole week. Qt's item views number a grid's children
// with a header row and column in front, hidden here or not (so its focus
// events do); the children here are numbered the same way, the hidden
// ones as invisible cells.
class Tagesraster : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  Tagesraster(QAbstractItemView* sicht, QCalendarWidget* kalender)
      : QAccessibleWidget(sicht, QAccessible::List), kalender_(kalender) {}
  ~Tagesraster() override {
    for (const auto& [stelle, gemerkt] : zellen) {
      QAccessible::deleteAccessibleInterface(gemerkt.id);
    }
  }

  QAbstractItemView* sicht() const {
    return static_cast<QAbstractItemView*>(widget());
  }
  // The calendar, once it is built as a MonatsKalender (see fabrik).
  MonatsKalender* kalender() const {
    return qobject_cast<MonatsKalender*>(kalender_.data());
  }
  int zeilen() const { return sicht()->model()->rowCount(); }
  int spalten() const { return sicht()->model()->columnCount(); }
  bool mit_kopf() const {
    return kalender_ && kalender_->horizontalHeaderFormat() !=
                            QCalendarWidget::NoHorizontalHeader;
  }

  // The cell at row and column of the model (-1 for the hidden header).
  // A cell is a new object once it shows another day: a screen reader
  // takes the same object getting the focus again for no move, and would
  // say nothing when Page Down lands on the same place of the next month.
  QAccessibleInterface* zelle(int zeile, int spalte) const {
    const auto stelle = std::pair(zeile, spalte);
    const QDate tag =
        kalender()
            ? kalender()->tag_der_zelle(sicht()->model()->index(zeile, spalte))
            : QDate();
    auto gefunden = zellen.find(stelle);
    if (gefunden != zellen.end() && gefunden->second.tag != tag) {
      QAccessible::deleteAccessibleInterface(gefunden->second.id);
      zellen.erase(gefunden);
      gefunden = zellen.end();
    }
    if (gefunden == zellen.end()) {
      const QAccessible::Id id = QAccessible::registerAccessibleInterface(
          new Zelle(this, zeile, spalte));
      gefunden = zellen.emplace(stelle, Gemerkt{id, tag}).first;
    }
    return QAccessible::accessibleInterface(gefunden->second.id);
  }

  int childCount() const override { return (zeilen() + 1) * (spalten() + 1); }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    return zelle(i / (spalten() + 1) - 1, i % (spalten() + 1) - 1);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    const auto* z = dynamic_cast<const Zelle*>(kind);
    if (!z) return -1;
    return (z->modellzeile() + 1) * (spalten() + 1) + z->modellspalte() + 1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex i =
        sicht()->indexAt(sicht()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? zelle(i.row(), i.column()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex i = sicht()->currentIndex();
    return sicht()->hasFocus() && i.isValid() ? zelle(i.row(), i.column())
                                              : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) {
      return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // The table as screen readers walk it: the weekday names as column
  // headers, the rows of days below them.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int zeile, int spalte) const override {
    const int erste = mit_kopf() ? 1 : 0;
    if (zeile < 0 || zeile + erste >= zeilen() || spalte < 0 ||
        spalte >= spalten()) {
      return nullptr;
    }
    return zelle(zeile + erste, spalte);
  }
  int selectedCellCount() const override { return int(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    const QModelIndex i = sicht()->currentIndex();
    if (!i.isValid()) return {};
    return {zelle(i.row(), i.column())};
  }
  // The weekday's full name; the grid itself shows it short.
  QString columnDescription(int spalte) const override {
    if (!kalender_ || spalte < 0 || spalte >= spalten()) return {};
    const int tag = (int(kalender_->firstDayOfWeek()) - 1 + spalte) % 7 + 1;
    return kalender_->locale().dayName(tag, QLocale::LongFormat);
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return spalten(); }
  int rowCount() const override { return zeilen() - (mit_kopf() ? 1 : 0); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QPointer<QCalendarWidget> kalender_;
  struct Gemerkt {
    QAccessible::Id id;
    QDate tag;  // the day the cell showed when it was made
  };
  mutable std::map<std::pair<int, int>, Gemerkt> zellen;
};

bool Zelle::isValid() const { return raster->isValid(); }

QWindow* Zelle::window() const { return raster->window(); }

QAccessibleInterface* Zelle::parent() const {
  return QAccessible::queryAccessibleInterface(raster->sicht());
}

QAccessibleInterface* Zelle::table() const { return parent(); }

// The hidden header cells are in no row; the weekday names are in the
// row before the first row of days.
int Zelle::rowIndex() const {
  return zeile < 0 ? -1 : zeile - (raster->mit_kopf() ? 1 : 0);
}

QModelIndex Zelle::index() const {
  return raster->sicht()->model()->index(zeile, spalte);
}

QDate Zelle::tag() const {
  return raster->kalender() ? raster->kalender()->tag_der_zelle(index())
                            : QDate();
}

bool Zelle::isSelected() const {
  return tag().isValid() && raster->kalender() &&
         tag() == raster->kalender()->selectedDate();
}

QAccessible::Role Zelle::role() const {
  return zeile == 0 && spalte >= 0 && raster->mit_kopf()
             ? QAccessible::ColumnHeader
             : QAccessible::Cell;
}

QString Zelle::text(QAccessible::Text t) const {
  if (zeile < 0 || spalte < 0) return {};
  const QDate d = tag();
  if (t == QAccessible::Name) {
    if (role() == QAccessible::ColumnHeader) {
      return raster->columnDescription(spalte);
    }
    return d.isValid() ? raster->kalender()->tagesname(d) : QString();
  }
  if (t == QAccessible::Description) return MonatsKalender::jebeem_text(d);
  return {};
}

QRect Zelle::rect() const {
  if (zeile < 0 || spalte < 0) return {};
  const QRect feld = raster->sicht()->visualRect(index());
  return QRect(raster->sicht()->viewport()->mapToGlobal(feld.topLeft()),
               feld.size());
}

QAccessible::State Zelle::state() const {
  QAccessible::State s;
  if (zeile < 0 || spalte < 0) {
    s.invisible = true;
    return s;
  }
  if (role() == QAccessible::Cell) {
    const QModelIndex i = index();
    const bool waehlbar = i.flags() & Qt::ItemIsSelectable;
    s.selectable = waehlbar;
    s.focusable = waehlbar;
    s.disabled = !waehlbar;
    s.selected = isSelected();
    s.focused =
        raster->sicht()->hasFocus() && raster->sicht()->currentIndex() == i;
  }
  return s;
}

QAccessibleInterface* fabrik(const QString&, QObject* objekt) {
  if (auto* ansage = qobject_cast<Ansage*>(objekt)) {
    return new QAccessibleWidget(ansage, QAccessible::Notification);
  }
  if (auto* liste = qobject_cast<AuswahlListe*>(objekt)) {
    return new Liste(liste);
  }
  // (The field inside a spin box is read through the spin box.)
  auto* feld = qobject_cast<QLineEdit*>(objekt);
  if (feld && !qobject_cast<QAbstractSpinBox*>(feld->parent())) {
    return new Textfeld(feld);
  }
  if (auto* dreh = qobject_cast<QAbstractSpinBox*>(objekt)) {
    if (dreh->findChild<QLineEdit*>()) return new Drehfeld(dreh);
  }
  // The list that opens below a drop-down list: its view, in the popup
  // that the list owns.
  if (auto* sicht = qobject_cast<QAbstractItemView*>(objekt)) {
    QObject* aufklapper = objekt->parent();
    auto* liste = qobject_cast<AuswahlListe*>(aufklapper ? aufklapper->parent()
                                                         : nullptr);
    if (liste) return new Aufklappliste(sicht, liste);
  }
  // The calendar and its day grid. Qt may ask for their reading while
  // the calendar is still being built as a plain QCalendarWidget (with
  // the accessibility on, its parts send events then), and keeps what it
  // got; so they are known as the parts of a QCalendarWidget, and the
  // day grid's reading asks for the MonatsKalender only when read.
  if (auto* kalender = qobject_cast<QCalendarWidget*>(objekt)) {
    return new Kalender(kalender);
  }
  if (auto* sicht = qobject_cast<QAbstractItemView*>(objekt)) {
    for (QObject* o = objekt->parent(); o; o = o->parent()) {
      auto* kalender = qobject_cast<QCalendarWidget*>(o);
      if (kalender && kalender->findChild<QAbstractItemView*>() == sicht) {
        return new Tagesraster(sicht, kalender);
      }
    }
  }
  return nullptr;
}

// The day grid, or the list opening below a drop-down list, that gets
// the focus names its current day or item as the focused one, as an arrow
// key does; Qt names only the grid or the list as a whole.
void zelle_fokussieren(QAbstractItemView* sicht) {
  QAccessibleInterface* ganz = QAccessible::queryAccessibleInterface(sicht);
  const QModelIndex i = sicht->currentIndex();
  if (!sicht->hasFocus() || !i.isValid()) return;
  int kind = -1;
  if (auto* raster = dynamic_cast<Tagesraster*>(ganz)) {
    kind = raster->indexOfChild(raster->zelle(i.row(), i.column()));
  } else if (dynamic_cast<Aufklappliste*>(ganz)) {
    kind = i.row();
  }
  if (kind < 0) return;
  QAccessibleEvent fokus(sicht, QAccessible::Focus);
  fokus.setChild(kind);
  QAccessible::updateAccessibility(&fokus);
}

// A text field that gets the focus tells screen readers of its cursor
// and selection before Qt tells of the focus (Qt does that once the field
// has taken it). Orca then takes the field as focused on the cursor alone,
// silently, and says nothing of it when the focus follows: an empty field
// stays unnamed. Told again after the focus, cursor and selection replace
// the early ones, which Orca drops as out of date, and Orca names the
// field on its focus. A day grid that gets the focus names its current day
// as the focused cell, after Qt has told of the grid.
void cursor_nachreichen(QLineEdit* feld) {
  if (!feld->hasFocus()) return;
  const int anfang =
      feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
  QAccessibleTextSelectionEvent auswahl(
      feld, anfang, anfang + int(feld->selectedText().size()));
  QAccessible::updateAccessibility(&auswahl);
  QAccessibleTextCursorEvent cursor(feld, feld->cursorPosition());
  QAccessible::updateAccessibility(&cursor);
}

class Fokuswaechter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::FocusIn || !QAccessible::isActive()) {
      return false;
    }
    if (auto* feld = qobject_cast<QLineEdit*>(objekt)) {
      QTimer::singleShot(0, feld, [feld] { cursor_nachreichen(feld); });
    } else if (auto* sicht = qobject_cast<QAbstractItemView*>(objekt)) {
      QTimer::singleShot(0, sicht, [sicht] { zelle_fokussieren(sicht); });
    }
    return false;
  }
};

}  // namespace

void zugaenglichkeit_einrichten() {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(fabrik);
    qApp->installEventFilter(new Fokuswaechter(qApp));
    return true;
  }();
  (void)eingerichtet;
}
