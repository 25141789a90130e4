// SPDX-License-Identifier: MIT
#include "ui/monatskalender.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <string>

#include "calendar/fehler.h"
#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "ui/ansage.h"
#include "ui/datumseinstellungen.h"
#include "ui/fehlerbox.h"
#include "ui/kontrast.h"

namespace {

void benennen(QWidget* kalender, const char* name, const QString& text) {
  if (auto* w = kalender->findChild<QWidget*>(QString::fromLatin1(name))) {
    w->setAccessibleName(text);
  }
}

QString tmj(QDate tag) {
  return QString::fromStdString(jebeem::tmj_text(als_serial(tag)));
}

}  // namespace

MonatsKalender::MonatsKalender(QWidget* parent) : QCalendarWidget(parent) {
  // The day grid first: screen readers know it by this (tagesraster()),
  // and naming it below already asks for its reading.
  tage =
      findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
  // The parts of the calendar that Qt leaves without a text, named in
  // German for screen readers; the month and year buttons say their own.
  benennen(this, "qt_calendar_prevmonth", QStringLiteral("Vorheriger Monat"));
  benennen(this, "qt_calendar_nextmonth", QStringLiteral("Nächster Monat"));
  benennen(this, "qt_calendar_yearedit", QStringLiteral("Jahr"));
  benennen(this, "qt_calendar_calendarview", QStringLiteral("Tage des Monats"));

  // Qt's own date typing writes the year with two digits in German and
  // cannot read four; this calendar takes typed dates itself.
  setDateEditEnabled(false);
  if (tage) {
    tage->installEventFilter(this);
    tage->viewport()->installEventFilter(this);
  }

  eingabe = new QLineEdit(this);
  eingabe->setObjectName(QStringLiteral("kal_eingabe"));
  eingabe->setAccessibleName(QStringLiteral("Datum eintippen"));
  eingabe->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
  eingabe->setMaxLength(64);
  eingabe->hide();
  eingabe->installEventFilter(this);
  warnzeichen = new QAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                            QStringLiteral("Kein gültiges Datum"), eingabe);
  connect(eingabe, &QLineEdit::textEdited, this, [this] { markieren({}); });

  hinweis = new QLabel(this);
  hinweis->setObjectName(QStringLiteral("kal_hinweis"));
  hinweis->setWordWrap(true);
  hinweis->setAutoFillBackground(true);
  hinweis->setFrameShape(QFrame::Box);
  hinweis->setMargin(2);
  hinweis->hide();

  connect(this, &QCalendarWidget::currentPageChanged, this,
          &MonatsKalender::seite_gewechselt);
  connect(this, &QCalendarWidget::selectionChanged, this, [this] {
    if (tage && tage->hasFocus()) tipp_zeigen(tage->currentIndex());
  });

  farben_anpassen();
}

MonatsKalender::Lesung MonatsKalender::lesen(const QString& text, QDate minimum,
                                             QDate maximum) {
  const jebeem::Gelesen<jebeem::TDate> s = jebeem::lies_gregorianisch(
      text.toStdString(), jebeem::Zitierweise::lesbar);
  if (!s) return {{}, QString::fromStdString(s.meldung())};
  const QDate tag = als_qdate(*s);
  if (tag < minimum || tag > maximum) {
    return {{},
            QStringLiteral("Der Kalender reicht vom %1 bis %2.")
                .arg(tmj(minimum), tmj(maximum))};
  }
  return {tag, {}};
}

QDate MonatsKalender::zu_rechnender_tag() {
  if (eingabe->isVisible() && !eingabe_uebernehmen()) {
    throw jebeem::Fehler(hinweistext.toStdString());
  }
  return selectedDate();
}

QDate MonatsKalender::tag_der_zelle(const QModelIndex& zelle) const {
  if (!zelle.isValid()) return {};
  const bool kopfzeile = horizontalHeaderFormat() != NoHorizontalHeader;
  const int zeile = zelle.row() - (kopfzeile ? 1 : 0);
  const bool wochen = verticalHeaderFormat() != NoVerticalHeader;
  if (zeile < 0 || (wochen && zelle.column() == 0)) return {};
  bool zahl = false;
  const int tag = zelle.data(Qt::DisplayRole).toInt(&zahl);
  if (!zahl) return {};
  // Six rows of days: the first two may hold the previous month's last
  // days, the last two the next month's first days.
  QDate monat(yearShown(), monthShown(), 1);
  if (zeile <= 1 && tag > 15) monat = monat.addMonths(-1);
  if (zeile >= 4 && tag < 15) monat = monat.addMonths(1);
  return {monat.year(), monat.month(), tag};
}

QString MonatsKalender::tagesname(QDate tag) const {
  QString name = locale().toString(tag, QStringLiteral("dddd, d. MMMM yyyy"));
  if (tag == QDate::currentDate()) name += QStringLiteral(", heute");
  if (tag == selectedDate()) name += QStringLiteral(", ausgewählt");
  return name;
}

QString MonatsKalender::jebeem_text(QDate tag) {
  if (!tag.isValid() ||
      jebeem::tagesbefund(tag.year(), tag.month(), tag.day()) !=
          jebeem::Tagesbefund::gueltig) {
    return {};
  }
  return QString::fromStdString(
      jebeem::nach_jebeem(als_serial(tag), jebeem::tiedatum).text);
}

void MonatsKalender::paintCell(QPainter* painter, const QRect& rect,
                               QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != QDate::currentDate()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(
      QPen(date == selectedDate() ? kreis_gewaehlt : kreis_farbe, 1.2));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
  painter->restore();
}

bool MonatsKalender::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == tage && ereignis->type() == QEvent::KeyPress) {
    if (taste_auf_raster(*static_cast<QKeyEvent*>(ereignis))) return true;
  } else if (objekt == tage && ereignis->type() == QEvent::FocusIn) {
    tipp_zeigen(tage->currentIndex());
  } else if (tage && objekt == tage->viewport() &&
             ereignis->type() == QEvent::ToolTip) {
    tipp_zeigen(tage->indexAt(static_cast<QHelpEvent*>(ereignis)->pos()));
    return true;
  } else if (objekt == eingabe) {
    if (ereignis->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(ereignis)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // A day goes to the grid with the focus, which leaves the field
          // (taking the day) before the field hides; hiding it first would
          // pass the focus to the next control on the way.
          if (tage && lesen(eingabe->text(), minimumDate(), maximumDate())
                          .tag.isValid()) {
            tage->setFocus(Qt::OtherFocusReason);
          }
          if (eingabe->isVisible()) eingabe_uebernehmen();
          return true;
        case Qt::Key_Escape:
          // Back to the grid before the field hides, as with Enter, but
          // leaving behind what the field holds.
          verwerfen = true;
          if (tage) tage->setFocus(Qt::OtherFocusReason);
          verwerfen = false;
          eingabe_schliessen();
          return true;
        default:
          break;
      }
    } else if (ereignis->type() == QEvent::FocusOut && eingabe->isVisible()) {
      // Leaving the field takes what it holds, as Enter does; switching
      // to another window or opening a menu leaves it as it is. A click
      // on the calendar itself (a day, the month's arrows) wins: the
      // click's day counts, and the typed text is dropped.
      const Qt::FocusReason grund =
          static_cast<QFocusEvent*>(ereignis)->reason();
      QWidget* neu = QApplication::focusWidget();
      if (grund == Qt::MouseFocusReason && neu && neu != eingabe &&
          (neu == this || isAncestorOf(neu))) {
        eingabe_schliessen();
      } else if (!verwerfen && grund != Qt::ActiveWindowFocusReason &&
                 grund != Qt::PopupFocusReason) {
        eingabe_uebernehmen();
      }
    }
  }
  return QCalendarWidget::eventFilter(objekt, ereignis);
}

bool MonatsKalender::taste_auf_raster(const QKeyEvent& taste) {
  if (taste.matches(QKeySequence::Paste)) {
    eingabe_oeffnen(QApplication::clipboard()->text().trimmed());
    return true;
  }
  const QString text = taste.text();
  if (text.size() == 1 && text[0].isDigit() &&
      !(taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    eingabe_oeffnen(text);
    return true;
  }
  return false;
}

void MonatsKalender::seite_gewechselt(int jahr, int monat) {
  // Another month shown while a typed day waits: the month wins, as a
  // click does, and the typed text goes.
  if (eingabe->isVisible()) eingabe_schliessen();
  const QDate vorher = selectedDate();
  if (vorher.year() == jahr && vorher.month() == monat) return;
  const QDate erster(jahr, monat, 1);
  const QDate tag(jahr, monat, std::min(vorher.day(), erster.daysInMonth()));
  setSelectedDate(std::clamp(tag, minimumDate(), maximumDate()));
}

void MonatsKalender::tipp_zeigen(const QModelIndex& zelle) {
  const QString text = jebeem_text(tag_der_zelle(zelle));
  if (text.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  const QRect feld = tage->visualRect(zelle);
  const QPoint oben_links = tage->viewport()->mapToGlobal(feld.topLeft());
  QToolTip::showText(oben_links, text, tage->viewport(), feld);
  for (QWidget* fenster : QApplication::topLevelWidgets()) {
    auto* tipp = qobject_cast<QLabel*>(fenster);
    if (tipp && tipp->windowType() == Qt::ToolTip && tipp->isVisible() &&
        tipp->text() == text) {
      tipp_platzieren(*tipp, QRect(oben_links, feld.size()));
    }
  }
}

void MonatsKalender::tipp_platzieren(QLabel& tipp, const QRect& feld) const {
  // Above the day's row, within the calendar: the rows above, the weekday
  // names and the month's bar leave room for it; wider than the calendar,
  // it breaks into lines as wide as the calendar.
  const QRect kalender(mapToGlobal(QPoint(0, 0)), size());
  if (tipp.width() > kalender.width()) {
    tipp.setWordWrap(true);
    tipp.resize(kalender.width(), tipp.heightForWidth(kalender.width()));
  }
  QPoint ort(std::min(feld.left(), kalender.right() + 1 - tipp.width()),
             feld.top() - tipp.height());
  ort.ry() = std::max(ort.y(), kalender.top());
  tipp.move(ort);
  // Clicks go through it to whatever is below, which then takes them.
  if (QWindow* w = tipp.windowHandle()) {
    w->setFlag(Qt::WindowTransparentForInput);
  }
}

void MonatsKalender::eingabe_oeffnen(const QString& text) {
  // Over the weekday names, so that every day stays in view and takes a
  // click; without them, over the month's bar.
  const QRect raster(tage->mapTo(this, QPoint(0, 0)), tage->size());
  QRect platz(0, 0, width(), raster.top());
  if (horizontalHeaderFormat() != NoHorizontalHeader && tage->model()) {
    const QRect kopf = tage->visualRect(tage->model()->index(0, 0));
    platz = QRect(raster.left(), raster.top() + kopf.top(), raster.width(),
                  kopf.height());
  }
  eingabe->setGeometry(platz);
  markieren({});
  eingabe->setText(text);
  eingabe->show();
  eingabe->raise();
  eingabe->setFocus(Qt::OtherFocusReason);
}

void MonatsKalender::eingabe_schliessen() {
  markieren({});
  eingabe->hide();
}

bool MonatsKalender::eingabe_uebernehmen() {
  const Lesung l = lesen(eingabe->text(), minimumDate(), maximumDate());
  if (!l.tag.isValid()) {
    markieren(l.hinweis);
    QApplication::beep();
    return false;
  }
  setSelectedDate(l.tag);
  eingabe_schliessen();
  return true;
}

void MonatsKalender::markieren(const QString& text) {
  const bool neu = text != hinweistext;
  hinweistext = text;
  eingabe->removeAction(warnzeichen);
  // Unchanged, the description is left alone: each setting is an event for
  // screen readers, and typing clears the hint with every key.
  if (eingabe->accessibleDescription() != text) {
    eingabe->setAccessibleDescription(text);
  }
  hinweis->setText(umbrechbar(text));
  if (text.isEmpty()) {
    hinweis->hide();
    return;
  }
  eingabe->addAction(warnzeichen, QLineEdit::TrailingPosition);
  // Screen readers say the hint as it appears or changes; it stays the
  // field's description for those that ask again.
  if (neu) ansagen(eingabe, text);
  hinweis_platzieren();
  hinweis->show();
  hinweis->raise();
}

void MonatsKalender::hinweis_platzieren() {
  // Beside the calendar, level with the field, in the window, so that it
  // covers no day; where the window leaves no room there, below the
  // field, over the calendar.
  QWidget* fenster = window();
  const QRect zeile = eingabe->geometry();
  if (fenster != this) {
    const QPoint rechts = mapTo(fenster, QPoint(width(), zeile.top()));
    constexpr int abstand = 4;
    const int breite = fenster->width() - rechts.x() - 2 * abstand;
    if (breite >= 100) {
      if (hinweis->parentWidget() != fenster) hinweis->setParent(fenster);
      hinweis->setGeometry(rechts.x() + abstand, rechts.y(), breite,
                           hinweis->heightForWidth(breite));
      return;
    }
  }
  if (hinweis->parentWidget() != this) hinweis->setParent(this);
  hinweis->setGeometry(zeile.left(), zeile.bottom() + 1, zeile.width(),
                       hinweis->heightForWidth(zeile.width()));
}

void MonatsKalender::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::PaletteChange ||
      ereignis->type() == QEvent::StyleChange) {
    farben_anpassen();
  }
  QCalendarWidget::changeEvent(ereignis);
}

void MonatsKalender::farben_anpassen() {
  // Today's circle on a day's ground, or on the selection's.
  const QPalette& p = palette();
  const QColor kreis(0xc0, 0x00, 0x00);
  kreis_farbe = kontrast::ablesbar(kreis, {p.color(QPalette::Base)});
  kreis_gewaehlt = kontrast::ablesbar(kreis, {p.color(QPalette::Highlight)});

  // The weekday names sit on AlternateBase, the days on Base.
  const QColor rot = kontrast::ablesbar(
      Qt::red, {p.color(QPalette::Base), p.color(QPalette::AlternateBase)});
  for (const Qt::DayOfWeek tag : {Qt::Saturday, Qt::Sunday}) {
    QTextCharFormat format = weekdayTextFormat(tag);
    if (format.foreground().color() == rot) continue;
    format.setForeground(rot);
    setWeekdayTextFormat(tag, format);
  }
}
