// SPDX-License-Identifier: MIT
// The reading of a drop-down list, AuswahlListe, and of the list of items
// that opens below it (zugaenglichkeit.h).
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <map>

#include "ui/auswahlliste.h"
#include "ui/zugang/basis.h"

namespace zugang {

namespace {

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

// The chosen item is the list's selection, open or closed: where Qt tells
// screen readers of selections (Qt 6.5 on), Orca 48 reads a drop-down
// list's value from it, and without it would say the list's name twice.
class Aufklappliste : public QAccessibleWidget,
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                      public QAccessibleSelectionInterface,
#endif
                      public Fokusliste {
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
  int fokuskind(const QModelIndex& i) const override { return i.row(); }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::SelectionInterface) {
      return static_cast<QAccessibleSelectionInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }
  int selectedItemCount() const override {
    return auswahl_ && auswahl_->currentIndex() >= 0 ? 1 : 0;
  }
  QList<QAccessibleInterface*> selectedItems() const override {
    if (!selectedItemCount()) return {};
    QAccessibleInterface* gewaehlt = child(auswahl_->currentIndex());
    return gewaehlt ? QList<QAccessibleInterface*>{gewaehlt}
                    : QList<QAccessibleInterface*>{};
  }
  // Choosing an item is choosing it in the drop-down list; one is always
  // chosen, so none can be taken back.
  bool select(QAccessibleInterface* kind) override {
    const int zeile = indexOfChild(kind);
    if (!auswahl_ || zeile < 0) return false;
    auswahl_->setCurrentIndex(zeile);
    return true;
  }
  bool unselect(QAccessibleInterface*) override { return false; }
  bool selectAll() override { return false; }
  bool clear() override { return false; }
#endif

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

}  // namespace

QAccessibleInterface* liste_lesen(QObject* objekt) {
  if (auto* liste = qobject_cast<AuswahlListe*>(objekt)) {
    return new Liste(liste);
  }
  // The list that opens below a drop-down list: its view, in the popup
  // that the list owns.
  if (auto* sicht = qobject_cast<QAbstractItemView*>(objekt)) {
    QObject* aufklapper = objekt->parent();
    auto* liste = qobject_cast<AuswahlListe*>(aufklapper ? aufklapper->parent()
                                                         : nullptr);
    if (liste) return new Aufklappliste(sicht, liste);
  }
  return nullptr;
}

}  // namespace zugang
