// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QRect>

class QWidget;

namespace kalvorin {

// Places in twips, 1/1440 inch, mapped to a widget's logical pixels in proportion to the
// screen's dots per inch and to the widget's font. At 96 dots per inch and the reference
// font of 9 points, 15 twips make one pixel exactly, as the places were drawn; a larger
// font makes every place larger with it.
class Twips {
  public:
    // 9 points: the font Qt gives a program on Linux where no desktop sets one (a plain X
    // server, the offscreen platform) and the size of Windows' message font (Segoe UI 9).
    static constexpr double kReferencePoints = 9.0;

    // In proportion to the widget's font.
    static Twips ForFont(const QWidget& widget);

    // A little larger, for texts that a font does not grow in exact proportion.
    Twips Larger() const { return Twips(pixelsPerTwip_ * 1.01); }

    // Edges are rounded each on its own, so controls that share an edge in twips share it
    // in pixels too.
    QRect Rect(int left, int top, int width, int height) const;
    QSize Size(int width, int height) const;

  private:
    explicit Twips(double pixelsPerTwip) : pixelsPerTwip_(pixelsPerTwip) {}
    int Pixels(int twips) const;

    double pixelsPerTwip_;
};

}  // namespace kalvorin
