// SPDX-License-Identifier: MIT
#include "monatskalender.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTextCharFormat>

#include "datumseinstellungen.h"
#include "kontrast.h"
#include "lesen.h"

namespace {

void benennen(QWidget* kalender, const char* name, const QString& text) {
  if (auto* w = kalender->findChild<QWidget*>(QString::fromLatin1(name))) {
    w->setAccessibleName(text);
  }
}

}  // namespace

MonatsKalender::MonatsKalender(QWidget* parent) : QCalendarWidget(parent) {
  // The parts of the calendar that Qt leaves without a text, named in
  // German for screen readers; the month and year buttons say their own.
  benennen(this, "qt_calendar_prevmonth", QStringLiteral("Vorheriger Monat"));
  benennen(this, "qt_calendar_nextmonth", QStringLiteral("Nächster Monat"));
  benennen(this, "qt_calendar_yearedit", QStringLiteral("Jahr"));
  benennen(this, "qt_calendar_calendarview", QStringLiteral("Tage des Monats"));

  // Qt's own date typing writes the year with two digits in German and
  // cannot read four; this calendar takes typed dates itself.
  setDateEditEnabled(false);
  tage =
      findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
  if (tage) tage->installEventFilter(this);

  eingabe = new QLineEdit(this);
  eingabe->setObjectName(QStringLiteral("kal_eingabe"));
  eingabe->setAccessibleName(QStringLiteral("Datum eintippen"));
  eingabe->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
  eingabe->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9.]{0,10}")), eingabe));
  eingabe->hide();
  eingabe->installEventFilter(this);

  farben_anpassen();
}

QDate MonatsKalender::lies_tag(const QString& text) {
  try {
    return als_qdate(jebeem::lies_tmj(text.toStdString()));
  } catch (const jebeem::Fehler&) {
    return {};
  }
}

void MonatsKalender::paintCell(QPainter* painter, const QRect& rect,
                               QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != QDate::currentDate()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  const QColor grund = palette().color(
      date == selectedDate() ? QPalette::Highlight : QPalette::Base);
  painter->setPen(
      QPen(kontrast::ablesbar(QColor(0xc0, 0x00, 0x00), {grund}), 1.2));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
  painter->restore();
}

bool MonatsKalender::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == tage && ereignis->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QString text = taste->text();
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' &&
        !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      eingabe_oeffnen(text);
      return true;
    }
  } else if (objekt == eingabe) {
    if (ereignis->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(ereignis)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          eingabe_uebernehmen();
          return true;
        case Qt::Key_Escape:
          eingabe_schliessen();
          return true;
        default:
          break;
      }
    } else if (ereignis->type() == QEvent::FocusOut && eingabe->isVisible()) {
      eingabe->hide();
    }
  }
  return QCalendarWidget::eventFilter(objekt, ereignis);
}

void MonatsKalender::eingabe_oeffnen(const QString& erstes_zeichen) {
  const int hoehe = eingabe->sizeHint().height();
  const QRect raster(tage->mapTo(this, QPoint(0, 0)), tage->size());
  eingabe->setGeometry(raster.left(), raster.bottom() + 1 - hoehe,
                       raster.width(), hoehe);
  eingabe->setText(erstes_zeichen);
  eingabe->show();
  eingabe->raise();
  eingabe->setFocus(Qt::OtherFocusReason);
}

void MonatsKalender::eingabe_schliessen() {
  eingabe->hide();
  if (tage) tage->setFocus(Qt::OtherFocusReason);
}

void MonatsKalender::eingabe_uebernehmen() {
  const QDate tag = lies_tag(eingabe->text());
  if (!tag.isValid() || tag < minimumDate() || tag > maximumDate()) {
    QApplication::beep();
    return;
  }
  setSelectedDate(tag);
  eingabe_schliessen();
}

void MonatsKalender::changeEvent(QEvent* ereignis) {
  if (ereignis->type() == QEvent::PaletteChange ||
      ereignis->type() == QEvent::StyleChange) {
    farben_anpassen();
  }
  QCalendarWidget::changeEvent(ereignis);
}

void MonatsKalender::farben_anpassen() {
  // The weekday names sit on AlternateBase, the days on Base.
  const QPalette& p = palette();
  const QColor rot = kontrast::ablesbar(
      Qt::red, {p.color(QPalette::Base), p.color(QPalette::AlternateBase)});
  for (const Qt::DayOfWeek tag : {Qt::Saturday, Qt::Sunday}) {
    QTextCharFormat format = weekdayTextFormat(tag);
    if (format.foreground().color() == rot) continue;
    format.setForeground(rot);
    setWeekdayTextFormat(tag, format);
  }
}
