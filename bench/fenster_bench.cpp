// SPDX-License-Identifier: MIT
// What the window does for the user on the farthest day, 31.12.9999: a
// whole click of the forward command (read the controls, convert, write
// the controls), and the tooltip with the day's J'ebeem date.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>

#include "ui/monatskalender.h"
#include "ui/tform1.h"

namespace {

// Read the controls, convert, write the controls: one click on the
// forward button with 31.12.9999 selected.
void KlickFernsterTag(benchmark::State& state) {
  TForm1 fenster;
  fenster.findChild<MonatsKalender*>(QStringLiteral("kal_kalender"))
      ->setSelectedDate(QDate(9999, 12, 31));
  auto* knopf = fenster.findChild<QPushButton*>(QStringLiteral("Button1"));
  for (auto _ : state) knopf->click();
}
BENCHMARK(KlickFernsterTag)->Unit(benchmark::kMillisecond);

// The mouse resting on 31.12.9999: the help event on the day grid, one
// conversion, the tooltip shown.
void TooltipFernsterTag(benchmark::State& state) {
  TForm1 fenster;
  fenster.show();
  auto* kalender =
      fenster.findChild<MonatsKalender*>(QStringLiteral("kal_kalender"));
  kalender->setSelectedDate(QDate(9999, 12, 31));
  QAbstractItemView* raster = kalender->tagesraster();
  const QPoint wo = raster->visualRect(raster->currentIndex()).center();
  for (auto _ : state) {
    QHelpEvent hilfe(QEvent::ToolTip, wo, raster->viewport()->mapToGlobal(wo));
    QApplication::sendEvent(raster->viewport(), &hilfe);
  }
}
BENCHMARK(TooltipFernsterTag)->Unit(benchmark::kMillisecond);

// The tooltip's text alone: the one conversion in it.
void TooltiptextFernsterTag(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(MonatsKalender::jebeem_text(QDate(9999, 12, 31)));
  }
}
BENCHMARK(TooltiptextFernsterTag)->Unit(benchmark::kMillisecond);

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
