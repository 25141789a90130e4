#include "monatskalender.h"

#include <QPainter>

MonatsKalender::MonatsKalender(QWidget* parent) : QCalendarWidget(parent) {}

void MonatsKalender::paintCell(QPainter* painter, const QRect& rect,
                               QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  if (date != QDate::currentDate()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(QColor(0xc0, 0x00, 0x00), 1.2));
  painter->setBrush(Qt::NoBrush);
  painter->drawEllipse(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
  painter->restore();
}
