// SPDX-License-Identifier: MIT
// The forward walk against a bare loop of the same length, the reverse
// sum, and 100,000 lines through the command line's shared walk against
// reading and writing them. Needs neither Qt nor the window; the window's
// click is measured in fenster_bench.cpp.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/jebeem.h"
#include "calendar/lesen.h"
#include "cli/umrechnen.h"

namespace {

constexpr jebeem::TDate fernster = jebeem::letzter_tag;  // 31.12.9999
constexpr std::int32_t schritte = 2822973;

void VorwaertsFernsterTag(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(jebeem::nach_jebeem(fernster, jebeem::tiedatum));
  }
  state.SetItemsProcessed(state.iterations() * schritte);
}
BENCHMARK(VorwaertsFernsterTag)->Unit(benchmark::kMillisecond);

// The floor: a counted loop of as many steps, doing no calendar work.
void BodenZaehlschleife(benchmark::State& state) {
  for (auto _ : state) {
    std::int32_t n = schritte;
    benchmark::DoNotOptimize(n);
    std::int32_t summe = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      summe += 1;
      benchmark::DoNotOptimize(summe);
    }
  }
  state.SetItemsProcessed(state.iterations() * schritte);
}
BENCHMARK(BodenZaehlschleife)->Unit(benchmark::kMillisecond);

void VorwaertsNaechsterTag(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        jebeem::nach_jebeem(jebeem::tiedatum + 1, jebeem::tiedatum));
  }
}
BENCHMARK(VorwaertsNaechsterTag);

void Rueckwaerts(benchmark::State& state) {
  jebeem::JebeemDatum d{4, 9, 8, 2405};
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(jebeem::nach_gregorianisch(d, jebeem::tiedatum));
  }
}
BENCHMARK(Rueckwaerts);

// 100,000 random days over the whole range, one per line, as a file
// holds them.
const std::string& hunderttausend_zeilen() {
  static const std::string text = [] {
    std::mt19937 zufall(20261215);
    std::uniform_int_distribution<int> tag(
        static_cast<int>(jebeem::erster_tag),
        static_cast<int>(jebeem::letzter_tag));
    std::string t;
    for (int i = 0; i < 100000; ++i) {
      t += jebeem::iso_text(static_cast<jebeem::TDate>(tag(zufall)));
      t += '\n';
    }
    return t;
  }();
  return text;
}

std::vector<std::string> zeilen_lesen(const std::string& text) {
  std::istringstream ein(text);
  std::vector<std::string> zeilen;
  for (std::string z; std::getline(ein, z);) zeilen.push_back(std::move(z));
  return zeilen;
}

// The floor: reading the 100,000 lines and writing them out unchanged.
void LesenSchreiben100000(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream aus;
    for (const std::string& z : zeilen_lesen(hunderttausend_zeilen())) {
      aus << z << '\n';
    }
    benchmark::DoNotOptimize(aus.str().size());
  }
}
BENCHMARK(LesenSchreiben100000)->Unit(benchmark::kMillisecond);

// Reading, converting in one shared walk, writing: what jebeem does with
// the lines of a file.
void Stapel100000(benchmark::State& state) {
  const jebeem::Heute heute = [] { return jebeem::tiedatum; };
  for (auto _ : state) {
    const std::vector<std::string> zeilen =
        zeilen_lesen(hunderttausend_zeilen());
    const std::vector<std::string_view> eingaben(zeilen.begin(), zeilen.end());
    std::string aus, fehler;
    jebeem::umrechnen(eingaben, jebeem::Richtung::vorwaerts, heute,
                      {"Zeile", 1}, aus, fehler);
    benchmark::DoNotOptimize(aus.size());
  }
}
BENCHMARK(Stapel100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
