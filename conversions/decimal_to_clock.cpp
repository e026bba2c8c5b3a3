// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "decimal_to_clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"
#include "shortest_decimal.h"
#include "whole_numbers.h"

namespace kalvorin {

namespace {

constexpr std::int64_t kSecondsAnHour = 3600;

// The hours in seconds, rounded once to the nearest whole second, a tie to the even one,
// in integers so that nothing is rounded on the way. Rounding the whole time is rounding
// its seconds within the minute: the hours and minutes before them are an even number of
// seconds, which leaves the parity a tie goes by as it was.
std::int64_t RoundedSeconds(const ShortestDecimal& hours) {
    // The hours are digits * 10^scale, at most nine digits and below 32768.
    std::uint64_t digits = 0;
    for (char digit : hours.digits) digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
    std::uint64_t seconds = digits * kSecondsAnHour;  // below 3,6 * 10^12
    int scale = hours.exponent - static_cast<int>(hours.digits.size()) + 1;
    for (; scale > 0; --scale) seconds *= 10;
    if (scale < 0) {
        // Nineteen decimals or more leave nine digits below 10^-10 hours, far from half
        // a second, where twice the rest could no longer be held.
        if (scale <= -19) return 0;
        std::uint64_t divisor = 1;
        for (; scale < 0; ++scale) divisor *= 10;
        const std::uint64_t twiceRest = 2 * (seconds % divisor);
        seconds /= divisor;
        if (twiceRest > divisor || (twiceRest == divisor && seconds % 2 == 1)) ++seconds;
    }
    const auto whole = static_cast<std::int64_t>(seconds);
    return hours.negative ? -whole : whole;
}

// Whole hours by the floor, so a negative time counts its minutes upward from the hour
// below: -1,25 is -2 h + 45 m. A rounded-up 60 has already been carried.
ClockTime SplitSeconds(std::int64_t seconds) {
    std::int64_t hours = seconds / kSecondsAnHour;
    std::int64_t rest = seconds % kSecondsAnHour;
    if (rest < 0) {
        --hours;
        rest += kSecondsAnHour;
    }
    return {WholeToInt16(static_cast<double>(hours)), static_cast<std::int16_t>(rest / 60),
            static_cast<std::int16_t>(rest % 60)};
}

ClockTime SplitDigits(float DecimalEntry, const ShortestDecimal& typed) {
    // The range is that of the stored entry: 32767,9999 is held as 32768 and refused.
    FloorToInt16(DecimalEntry);
    return SplitSeconds(RoundedSeconds(typed));
}

}  // namespace

ClockTime SplitDecimalHours(float DecimalEntry) {
    return SplitDigits(DecimalEntry, ShortestDigits(DecimalEntry));
}

std::string DecimalEntryText(float DecimalEntry, std::string_view decimalSeparator) {
    return FormatShortest(ShortestDigits(DecimalEntry), decimalSeparator);
}

void DecimalToClock(ConversionWindow& window) {
    // Nothing is kept between presses, so the dialog is always titled 0.
    float DecimalEntry = 0.0f;
    const std::optional<float> entry = PromptNumber(window, DecimalEntry);
    if (!entry) return;
    DecimalEntry = *entry;
    // The split and the line's entry from the same digits, so that they cannot disagree.
    const ShortestDecimal typed = ShortestDigits(DecimalEntry);
    const ClockTime clock = SplitDigits(DecimalEntry, typed);
    // The split is integer arithmetic; this still refuses a line after any floating-point
    // fault of the press, reading the entry and its floor included.
    CheckArithmetic();

    window.AddItem(ResultList::List2,
                   "Tital  " + FormatShortest(typed, window.DecimalSeparator()) + " er  " +
                       FormatInt16(clock.hours) + " t. " + FormatInt16(clock.minutes) + " m. " +
                       FormatInt16(clock.seconds) + " s. ",
                   clock);
}

}  // namespace kalvorin
