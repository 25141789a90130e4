// SPDX-License-Identifier: MIT
// The user's regional date settings as Windows keeps them, read afresh at
// every call so that a change in the settings counts at once.
//
// The short-date pattern (e.g. "dd.MM.yyyy", "M/d/yyyy") gives the date
// reader its order and separator (jebeem::datumsform) and the writer its
// look; the writer is Windows' own (GetDateFormatEx), with the year
// always written in full.
#pragma once

#include <windows.h>

#include <string>

#include "calendar/lesen.h"
#include "calendar/serial.h"

// A day as the calendar library gives it as a SYSTEMTIME, and back.
SYSTEMTIME systemtag(const jebeem::GregorianischesDatum& tag);
jebeem::GregorianischesDatum gregorianischer_tag(const SYSTEMTIME& tag);

// The user's short-date pattern, UTF-8 (LOCALE_SSHORTDATE).
std::string kurzmuster();

// `s` in the short-date pattern `muster`, in the user's language, with the
// year in full. Windows' dates begin in 1601; an earlier day is written in
// a year 400 years on or more, which has the same weekdays and month
// names, with its own year number put in as text.
// Precondition: `s` is a whole-day serial in range.
std::wstring kurzdatum(jebeem::TDate s, const std::string& muster);
