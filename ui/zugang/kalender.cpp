// SPDX-License-Identifier: MIT
// The reading of the month calendar, MonatsKalender: the calendar as a
// group, its day grid and the grid's cells (zugaenglichkeit.h).
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QPointer>
#include <map>
#include <utility>

#include "ui/monatskalender.h"
#include "ui/zugang/basis.h"

namespace zugang {

namespace {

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
class Tagesraster : public QAccessibleWidget,
                    public QAccessibleTableInterface,
                    public Fokusliste {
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
  // The calendar, once it is built as a MonatsKalender (see kalender_lesen).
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
  int fokuskind(const QModelIndex& i) const override {
    return indexOfChild(zelle(i.row(), i.column()));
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

// No table: the grid is a list of days (see Tagesraster). A screen reader
// that finds a cell's table through the cell itself (Qt 6.8 tells it over
// AT-SPI, Qt 6.4 did not) reads the whole row, the week, on every move to
// another row; with none it reads the day.
QAccessibleInterface* Zelle::table() const { return nullptr; }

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

}  // namespace

// The calendar and its day grid. Qt may ask for their reading while the
// calendar is still being built as a plain QCalendarWidget (with the
// accessibility on, its parts send events then), and keeps what it got;
// so they are known as the parts of a QCalendarWidget, and the day grid's
// reading asks for the MonatsKalender only when read.
QAccessibleInterface* kalender_lesen(QObject* objekt) {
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

}  // namespace zugang
