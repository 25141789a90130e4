// SPDX-License-Identifier: MIT
#include "frontend/fantasykalender.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "calendar/jebeem.h"

namespace jebeem {

namespace {

// `text` as a JSON string, quotes included.
std::string json_text(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string aus = "\"";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (b < 0x20) {
      aus += "\\u00";
      aus += hex[b >> 4];
      aus += hex[b & 0xf];
    } else {
      aus += c;
    }
  }
  return aus + '"';
}

// The only era: its name, and how the tools write a year with it.
constexpr std::string_view zeitrechnung = "nach der stummen Zeit";
constexpr std::string_view jahresformat = "{{year}} {{era_name}}";

constexpr int monate_je_jahr = anzahl_namen * anzahl_namen;

// Fantasy-Calendar's count of days, year 0 included: day 1 of the first
// month of year 0 is day 0.
std::int64_t epoche(std::int64_t jahr, int monat, int tag) {
  return jahr * tage_je_jahr + std::int64_t{monat} * tage_je_monat + tag - 1;
}

// An event on 1. Nargo'nargo of every year.
struct Ereignis {
  std::string_view name;
  std::string beschreibung;
};

// `e` as the format writes a yearly event: no date of its own (a one-time
// event's date, which the importers read in different year counts), only
// the conditions "month 0" and "day 1", which every year meets.
void ereignis_anhaengen(std::string& aus, const Ereignis& e) {
  aus += "    {\n";
  aus += "      \"name\": " + json_text(e.name) + ",\n";
  aus += "      \"description\": " + json_text(e.beschreibung) + ",\n";
  aus += "      \"event_category_id\": -1,\n";
  aus +=
      "      \"data\": {\"has_duration\": false, \"duration\": 1, "
      "\"show_first_last\": false, \"limited_repeat\": false, "
      "\"limited_repeat_num\": 1, \"conditions\": [[\"Month\", \"0\", "
      "[\"0\"]], [\"&&\"], [\"Day\", \"0\", [\"1\"]]], "
      "\"connected_events\": [], \"date\": [], \"search_distance\": 0},\n";
  aus +=
      "      \"settings\": {\"color\": \"Dark-Solid\", \"text\": \"text\", "
      "\"hide\": false, \"hide_full\": false, \"print\": false}\n";
  aus += "    }";
}

// "Der 17.12.2270 ist der …": the sentence the era and the anniversary
// describe the tie day by.
std::string bezugssatz() {
  return "Der " + tmj_text(tiedatum) + " ist der " + std::string(tietag_text) +
         ".";
}

// The year's week and its months, named as in `jahr`.
void jahresdaten_anhaengen(std::string& aus, std::int32_t jahr) {
  aus += "    \"year_data\": {\n";
  aus += "      \"first_day\": 1,\n";
  aus += "      \"overflow\": true,\n";
  aus += "      \"global_week\": [";
  for (int tag = 1; tag <= tage_je_monat; ++tag) {
    if (tag > 1) aus += ", ";
    aus += json_text(std::to_string(tag));
  }
  aus += "],\n";
  aus += "      \"timespans\": [\n";
  for (int m = 0; m < monate_je_jahr; ++m) {
    const JebeemDatum erster{1, m / anzahl_namen, m % anzahl_namen, jahr};
    aus +=
        "        {\"name\": " + json_text(monatsname(erster)) +
        ", \"type\": \"month\", \"length\": " + std::to_string(tage_je_monat) +
        ", \"interval\": 1, \"offset\": 0}";
    aus += m + 1 < monate_je_jahr ? ",\n" : "\n";
  }
  aus += "      ],\n";
  aus += "      \"leap_days\": []\n";
  aus += "    },\n";
}

// The one era, from year 1 on.
void zeitrechnung_anhaengen(std::string& aus) {
  aus += "    \"eras\": [\n";
  aus += "      {\n";
  aus += "        \"name\": " + json_text(zeitrechnung) + ",\n";
  // "formatting" is the key Fantasy-Calendar and Calendarium show an era's
  // years by; Fantasy-Calendar's import reads "format".
  aus += "        \"formatting\": " + json_text(jahresformat) + ",\n";
  aus += "        \"format\": " + json_text(jahresformat) + ",\n";
  aus += "        \"description\": " + json_text(bezugssatz()) + ",\n";
  aus +=
      "        \"settings\": {\"use_custom_format\": true, "
      "\"show_as_event\": false, \"event_category_id\": -1, "
      "\"starting_era\": true, \"ends_year\": false, \"restart\": false},\n";
  aus +=
      "        \"date\": {\"year\": 1, \"timespan\": 0, \"day\": 1, "
      "\"epoch\": " +
      std::to_string(epoche(1, 0, 1)) + "}\n";
  aus += "      }\n";
  aus += "    ],\n";
}

// The yearly events: the year's first day and the tie day's anniversary.
void ereignisse_anhaengen(std::string& aus) {
  aus += "  \"events\": [\n";
  const Ereignis ereignisse[] = {
      {"Jahresbeginn",
       "Der 1. Nargo'nargo, der erste Tag jedes J'ebeem-Jahres."},
      {"Jahrestag des Bezugstags",
       bezugssatz() + " An diesem Tag sind beide Kalender verbunden."},
  };
  for (std::size_t i = 0; i < std::size(ereignisse); ++i) {
    ereignis_anhaengen(aus, ereignisse[i]);
    aus += i + 1 < std::size(ereignisse) ? ",\n" : "\n";
  }
  aus += "  ],\n";
}

}  // namespace

std::string fantasy_kalender(TDate heute) {
  const JebeemDatum d = nach_jebeem(heute, tiedatum).datum;
  const int monat = d.monat1 * anzahl_namen + d.monat2;

  std::string aus;
  aus += "{\n";
  aus += "  \"name\": " + json_text("J'ebeem-Kalender") + ",\n";
  aus += "  \"static_data\": {\n";
  jahresdaten_anhaengen(aus, d.jahr);
  aus += "    \"moons\": [],\n";
  zeitrechnung_anhaengen(aus);
  aus += "    \"settings\": {\"year_zero_exists\": true}\n";
  aus += "  },\n";
  aus += "  \"dynamic_data\": {\"year\": " + std::to_string(d.jahr) +
         ", \"timespan\": " + std::to_string(monat) +
         ", \"day\": " + std::to_string(d.tag) +
         ", \"epoch\": " + std::to_string(epoche(d.jahr, monat, d.tag)) +
         ", \"current_era\": 0},\n";
  ereignisse_anhaengen(aus);
  aus += "  \"categories\": []\n";
  aus += "}\n";
  return aus;
}

}  // namespace jebeem
