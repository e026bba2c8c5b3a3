// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kalvorin {

namespace {

// The result lines of the README, every digit with the signs and separators, and the
// buttons' captions: the font's width is measured on what the window writes, digits above
// all, where fonts differ most.
constexpr Twips::DrawnText kDrawnTexts[] = {
    {" Tid 2,0441 er 2,078056", 117.094},
    {"Tital  2,078056 er  2 t. 4 m. 41 s. ", 165.391},
    {"-0123456789,.", 70.641},
    {"Tidspunkt Decimaltal RYD SLUT", 153.672},
};

}  // namespace

std::span<const Twips::DrawnText> Twips::DrawnTexts() { return kDrawnTexts; }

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

double Twips::WiderThanDrawn(const QWidget& widget) {
    const QFontMetricsF metrics(widget.font(), &widget);
    // Measured in this screen's logical pixels, which are larger in proportion at more
    // dots per inch than 96.
    const double perPixelAt96 = widget.logicalDpiX() / 96.0;
    double wider = 0.0;
    for (const DrawnText& drawn : kDrawnTexts) {
        const double width = metrics.horizontalAdvance(QString::fromLatin1(drawn.text));
        wider = std::max(wider, width / (drawn.pixels * perPixelAt96));
    }
    return wider;
}

Twips Twips::ForTexts(const QWidget& widget, double wider) {
    const double byWidth = widget.logicalDpiX() / 1440.0 * wider;
    return Twips(std::max(ForFont(widget).pixelsPerTwip_, byWidth));
}

int Twips::Pixels(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }

QRect Twips::Rect(int left, int top, int width, int height) const {
    return {QPoint(Pixels(left), Pixels(top)),
            QPoint(Pixels(left + width) - 1, Pixels(top + height) - 1)};
}

QSize Twips::Size(int width, int height) const { return {Pixels(width), Pixels(height)}; }

}  // namespace kalvorin
