// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QRect>

#include <span>

class QWidget;

namespace kalvorin {

// Places in twips, 1/1440 inch, mapped to a widget's logical pixels in proportion to the
// screen's dots per inch and to the widget's font. At 96 dots per inch and a font no larger
// nor wider than the one the layout was drawn for, 15 twips make one pixel exactly; a larger
// or a wider font makes every place larger with it, so that the texts take the room the
// layout gave them.
class Twips {
  public:
    // 9 points: the font Qt gives a program on Linux where no desktop sets one (a plain X
    // server, the offscreen platform) and the size of Windows' message font (Segoe UI 9).
    static constexpr double kReferencePoints = 9.0;

    // A text of the window's, with its width in logical pixels at 96 dots per inch in the
    // font the layout was drawn for: an 8-point font of 11 pixels there, as Windows sets
    // Tahoma 8.
    struct DrawnText {
        const char* text;
        double pixels;
    };
    static std::span<const DrawnText> DrawnTexts();
    // How much wider the widget's font writes those texts, in logical pixels at 96 dots
    // per inch. Loads the font.
    static double WiderThanDrawn(const QWidget& widget);

    // In proportion to the size of the widget's font, as set: without loading the font.
    static Twips ForFont(const QWidget& widget);
    // As ForFont, and at least `wider` larger: as much as the widget's font writes the
    // window's texts wider than the font the layout was drawn for (WiderThanDrawn).
    static Twips ForTexts(const QWidget& widget, double wider);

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
