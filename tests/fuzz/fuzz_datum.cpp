// SPDX-License-Identifier: MIT
// The window's date reader and short-date writer under any format: the
// input is a format, a line break, and a text to read.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "ui/datumseinstellungen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const QString alles = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                          static_cast<qsizetype>(size));
  const qsizetype umbruch = alles.indexOf(u'\n');
  if (umbruch < 0) return 0;
  const Datumseinstellungen e{alles.left(umbruch), QLocale::c()};
  const jebeem::Gelesen<jebeem::TDate> gelesen =
      jebeem::lies_in_form(alles.mid(umbruch + 1).toStdString(), e.form());
  if (!gelesen) return 0;
  const jebeem::TDate s = *gelesen;
  if (s < jebeem::erster_tag || s > jebeem::letzter_tag) __builtin_trap();
  (void)kurzdatum(s, e);
  return 0;
}
