// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "decimal_to_clock.h"

#include <cstdint>
#include <string>

#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"
#include "whole_numbers.h"

namespace kalvorin {

ClockTime SplitDecimalHours(float DecimalEntry) {
    constexpr float kSixty = 60.0f;

    // The floor, so a negative entry counts its minutes upward: -1,25 is -2 h + 45 m.
    std::int16_t WholeHours = FloorToInt16(DecimalEntry);
    const auto MinutesWithFraction =
        static_cast<float>((double{DecimalEntry} - WholeHours) * kSixty);
    CheckArithmetic();
    std::int16_t WholeMinutes = FloorToInt16(MinutesWithFraction);
    const double secondsProduct = (double{MinutesWithFraction} - WholeMinutes) * kSixty;
    CheckArithmetic();
    std::int16_t WholeSeconds = RoundToInt16(secondsProduct);

    // Rounding can reach a whole minute (10,45 is held as 10,4499998), and the float
    // store can round 59,99... minutes up to 60: carry, so no line shows 60.
    if (WholeSeconds == 60) {
        WholeSeconds = 0;
        ++WholeMinutes;
    }
    if (WholeMinutes == 60) {
        WholeMinutes = 0;
        WholeHours = WholeToInt16(WholeHours + 1.0);
    }
    return {WholeHours, WholeMinutes, WholeSeconds};
}

void DecimalToClock(ConversionWindow& window) {
    // Nothing is kept between presses, so the dialog is always titled 0.
    float DecimalEntry = 0.0f;
    const std::optional<float> entry = PromptNumber(window, DecimalEntry);
    if (!entry) return;
    DecimalEntry = *entry;
    const ClockTime clock = SplitDecimalHours(DecimalEntry);

    window.AddItem(ResultList::List2,
                   "Tital  " + FormatSingle(DecimalEntry, window.DecimalSeparator()) + " er  " +
                       FormatInt16(clock.hours) + " t. " + FormatInt16(clock.minutes) + " m. " +
                       FormatInt16(clock.seconds) + " s. ");
}

}  // namespace kalvorin
