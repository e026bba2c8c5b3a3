// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "twips.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kalvorin {

Twips Twips::ForFont(const QWidget& widget) {
    const double dpi = widget.logicalDpiY();
    const QFont& font = widget.font();
    // A font set in pixels has its size in points at this screen's dots per inch. Read off
    // the font as set, not as matched, which would load the fonts before the window is shown.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    // A desktop font smaller than the reference (Wine's 8,25 points) keeps the window as
    // it is at the reference: smaller, its texts would fit, but its places would not be
    // those of the window any more.
    return Twips(dpi / 1440.0 * std::max(points, kReferencePoints) / kReferencePoints);
}

int Twips::Pixels(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }

QRect Twips::Rect(int left, int top, int width, int height) const {
    return {QPoint(Pixels(left), Pixels(top)),
            QPoint(Pixels(left + width) - 1, Pixels(top + height) - 1)};
}

QSize Twips::Size(int width, int height) const { return {Pixels(width), Pixels(height)}; }

}  // namespace kalvorin
