// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvorin {

// A clock time H.MMSS read by its decimal digits: whole hours, then two digits of
// minutes, then the seconds with any further digits as their fraction.
struct ClockDigits {
    bool negative = false;
    // Below 2^23; a larger entry is a whole number of hours and is not split.
    std::uint32_t hours = 0;
    int minutes = 0;
    std::string seconds = "00";  // two digits of whole seconds, then the fraction's digits
};

// Splits an entry whose magnitude is below 2^23 by the shortest decimal that reads back as
// it, which is what the user typed for any clock time of up to seven significant digits,
// and the digits the line shows the entry with.
// Splitting the binary value instead would turn 1,3 (held as 1,29999995) into
// 1 h 29 m 99,99962 s. A negative time is the negative of its magnitude.
ClockDigits SplitByDigits(float entry);

// The seconds of the split as a number, with their fraction.
double SecondsOf(const ClockDigits& clock);

// The first `count` significant digits of the exact time in hours, cut off, not rounded.
struct HoursDigits {
    std::string digits;  // the first is not zero; none when the time is zero
    int exponent = 0;    // the power of ten of the first digit
    // What was cut off, in 3600ths of a unit of the last digit: 0 when nothing was.
    std::uint32_t rest = 0;
};
HoursDigits ExactHoursDigits(const ClockDigits& clock, std::size_t count);

// Cut-off digits rounded at their last by what was cut off, a tie going to the even digit;
// all nines round up to a one and zeros a power of ten higher.
HoursDigits RoundedAtLastDigit(HoursDigits cut);

}  // namespace kalvorin
