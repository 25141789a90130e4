// SPDX-License-Identifier: MIT
// Waiting in the window's tests until something shows: the events go on
// being handled while waiting, up to 5 s, then the check runs as QCOMPARE
// and QVERIFY do, with their messages. In place of Qt's QTRY_* macros,
// whose default timeout does not build warning-free on every Qt 6 this
// program supports.
#pragma once

#include <QElapsedTimer>
#include <QTest>

namespace warten {

inline constexpr int frist_ms = 5000;

// Handles events until bedingung() holds or frist_ms have passed; whether
// it held.
template <typename Bedingung>
bool bis(Bedingung bedingung) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() >= frist_ms) return false;
    QTest::qWait(10);
  }
  return true;
}

}  // namespace warten

#define WARTE_COMPARE(ist, soll)                        \
  do {                                                  \
    warten::bis([&] { return bool((ist) == (soll)); }); \
    QCOMPARE(ist, soll);                                \
  } while (false)

#define WARTE_VERIFY(bedingung)                   \
  do {                                            \
    warten::bis([&] { return bool(bedingung); }); \
    QVERIFY(bedingung);                           \
  } while (false)
