// SPDX-License-Identifier: MIT
#include "ui/kontrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kontrast {

namespace {

double linear(double kanal) {
  return kanal <= 0.04045 ? kanal / 12.92
                          : std::pow((kanal + 0.055) / 1.055, 2.4);
}

// Relative luminance of `farbe`, 0 for black to 1 for white (sRGB).
double leuchtdichte(const QColor& farbe) {
  const QColor c = farbe.toRgb();
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
         0.0722 * linear(c.blueF());
}

// The lowest ratio of `farbe` against the backgrounds.
double schlechtestes(const QColor& farbe,
                     std::initializer_list<QColor> hintergruende) {
  double r = std::numeric_limits<double>::infinity();
  for (const QColor& grund : hintergruende) {
    r = std::min(r, verhaeltnis(farbe, grund));
  }
  return r;
}

}  // namespace

double verhaeltnis(const QColor& a, const QColor& b) {
  // By value: std::minmax of two arguments returns references to them.
  const auto [dunkel, hell] = std::minmax({leuchtdichte(a), leuchtdichte(b)});
  return (hell + 0.05) / (dunkel + 0.05);
}

QColor ablesbar(const QColor& wunsch,
                std::initializer_list<QColor> hintergruende,
                double mindestens) {
  if (schlechtestes(wunsch, hintergruende) >= mindestens) return wunsch;

  float farbton = 0, saettigung = 0, helligkeit = 0, alpha = 1;
  wunsch.toHsl().getHslF(&farbton, &saettigung, &helligkeit, &alpha);
  if (farbton < 0) farbton = 0;  // grey has no hue
  const auto schattierung = [&](float h) {
    return QColor::fromHslF(farbton, saettigung, std::clamp(h, 0.0f, 1.0f),
                            alpha)
        .toRgb();
  };

  // Step away from the wanted lightness in both directions at once; the
  // first shade that reaches the ratio is the nearest.
  QColor beste = wunsch;
  double beste_r = schlechtestes(wunsch, hintergruende);
  constexpr int schritte = 1000;
  for (int i = 1; i <= schritte; ++i) {
    const float d = static_cast<float>(i) / schritte;
    for (const float h : {helligkeit + d, helligkeit - d}) {
      if (h < 0 || h > 1) continue;
      const QColor c = schattierung(h);
      const double r = schlechtestes(c, hintergruende);
      if (r >= mindestens) return c;
      if (r > beste_r) {
        beste = c;
        beste_r = r;
      }
    }
  }
  return beste;
}

}  // namespace kontrast
