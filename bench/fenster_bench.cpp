// SPDX-License-Identifier: MIT
// A whole click of the window's forward command: read the controls,
// convert, write the controls, with the farthest day selected.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>

#include "tform1.h"

namespace {

// Read the controls, convert, write the controls: one click on the
// forward button with 31.12.9999 selected.
void KlickFernsterTag(benchmark::State& state) {
  TForm1 fenster;
  fenster.findChild<QCalendarWidget*>(QStringLiteral("kal_kalender"))
      ->setSelectedDate(QDate(9999, 12, 31));
  auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("Button1"));
  for (auto _ : state) knopf->click();
}
BENCHMARK(KlickFernsterTag)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("LC_ALL");
  qputenv("LC_TIME", "de_DE.UTF-8");
  QApplication anwendung(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
