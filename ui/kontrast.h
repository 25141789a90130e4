// SPDX-License-Identifier: MIT
// Colours that stay readable on their background, measured as WCAG 2 does:
// the relative luminance of each colour and the ratio between the two.
#pragma once

#include <QColor>
#include <initializer_list>

namespace kontrast {

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double verhaeltnis(const QColor& a, const QColor& b);

// The ratio marks and small text are given: the 3:1 asked of graphics,
// with room for the antialiased edges of thin lines and small glyphs,
// which never show the full colour.
inline constexpr double mindestverhaeltnis = 3.5;

// `wunsch` itself when it reaches `mindestens` against every colour in
// `hintergruende`; otherwise the lighter or darker shade of it (same hue
// and saturation) nearest to it that does. Where no shade reaches the
// ratio, the one that comes closest.
QColor ablesbar(const QColor& wunsch,
                std::initializer_list<QColor> hintergruende,
                double mindestens = mindestverhaeltnis);

}  // namespace kontrast
