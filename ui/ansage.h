// SPDX-License-Identifier: MIT
// Tells screen readers a short text at once, without moving the focus:
// the result that a button has just shown in its field.
//
// Qt 6.4 has no event for such an announcement, and its events for a
// changed name or description do not carry the new text, so Orca cannot
// speak them. What Orca speaks at once is a notification that appears:
// the window keeps one, `Ansage`, as a widget without size, which shows
// anew with each text. Screen readers read it as "Benachrichtigung" and
// the text; nothing of it is seen.
#pragma once

#include <QWidget>

class Ansage : public QWidget {
  Q_OBJECT

 public:
  explicit Ansage(QWidget* fenster);

  // The last text told; the notification's accessible name.
  QString text() const { return accessibleName(); }
};

// Tells `text` through the notification of `steuerelement`'s window.
void ansagen(QWidget* steuerelement, const QString& text);
