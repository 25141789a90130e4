// A month calendar that marks today with a circle.
#pragma once

#include <QCalendarWidget>

class MonatsKalender : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit MonatsKalender(QWidget* parent = nullptr);

 protected:
  void paintCell(QPainter* painter, const QRect& rect,
                 QDate date) const override;
};
