// SPDX-License-Identifier: MIT
// What several C++ tests need: the message of a refused call, and, for
// the window's tests, a watcher that reads and closes message boxes.
#pragma once

#include <exception>
#include <string>

// What `aufruf` threw as its message, or "(nichts geworfen)" when it
// returned, so that a comparison with the expected message fails then.
template <typename Aufruf>
std::string meldung_von(Aufruf&& aufruf) {
  try {
    aufruf();
  } catch (const std::exception& f) {
    return f.what();
  }
  return "(nichts geworfen)";
}

#ifdef QT_WIDGETS_LIB
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

// A message box as the user saw it.
struct Box {
  QString titel, text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QStringList knoepfe;
  QIcon fenstersymbol;
};

// Notes every modal message box as soon as it shows and closes it with
// its first button, for as long as it lives.
class Boxwache {
 public:
  explicit Boxwache(int millisekunden = 5) {
    wache.setInterval(millisekunden);
    QObject::connect(&wache, &QTimer::timeout, [this] {
      auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!m) return;
      Box box{m->windowTitle(), m->text(), m->icon(), {}, m->windowIcon()};
      for (QAbstractButton* k : m->buttons()) box.knoepfe << k->text();
      gesehen.push_back(box);
      m->buttons().front()->click();
    });
    wache.start();
  }

  QList<Box> gesehen;

 private:
  QTimer wache;
};

// Runs `aktion`, which is expected to open one modal message box, and
// gives what the first box that opened showed.
inline std::optional<Box> mit_box(const std::function<void()>& aktion) {
  Boxwache wache;
  aktion();
  if (wache.gesehen.isEmpty()) return std::nullopt;
  return wache.gesehen.front();
}
#endif
