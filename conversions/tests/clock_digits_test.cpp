// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "clock_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvorin {
namespace {

TEST(SplitByDigits, SplitsByTheDigitsTyped) {
    struct Case {
        float entry;
        bool negative;
        std::uint32_t hours;
        int minutes;
        const char* seconds;
    };
    const Case cases[] = {
        {2.0441f, false, 2, 4, "41"},
        {1.3f, false, 1, 30, "00"},  // held as 1,29999995
        {2.04415f, false, 2, 4, "415"},
        {-2.0441f, true, 2, 4, "41"},
        {0.0f, false, 0, 0, "00"},
        {2.75f, false, 2, 75, "00"},
        {8388607.5f, false, 8388607, 50, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const ClockDigits clock = SplitByDigits(c.entry);
        EXPECT_EQ(clock.negative, c.negative);
        EXPECT_EQ(clock.hours, c.hours);
        EXPECT_EQ(clock.minutes, c.minutes);
        EXPECT_EQ(clock.seconds, c.seconds);
    }
}

TEST(ExactHoursDigits, DividesExactlyAndSaysWhatWasCutOff) {
    struct Case {
        std::uint32_t hours;
        int minutes;
        const char* seconds;
        const char* digits;
        int exponent;
        std::uint32_t rest;  // in 3600ths of the last digit
    };
    const Case cases[] = {
        {2, 4, "41", "2078055", 0, 2000},  // 2,0780555...: cut off 5/9 of a unit
        {4, 4, "41", "4078055", 0, 2000},
        {0, 0, "03", "8333333", -4, 1200},    // 0,000833333...
        {0, 30, "00", "5", -1, 0},            // exactly 0,5: stops early
        {1000, 0, "09", "1000002", 3, 1800},  // 1000,0025: exactly half a unit
        {0, 0, "00", "", 0, 0},
        {0, 0, "0000001", "2777777", -9, 2800},  // 0,00001 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const HoursDigits exact = ExactHoursDigits({false, c.hours, c.minutes, c.seconds}, 7);
        EXPECT_EQ(exact.digits, c.digits);
        if (exact.digits.empty()) continue;
        EXPECT_EQ(exact.exponent, c.exponent);
        EXPECT_EQ(exact.rest, c.rest);
    }
}

TEST(RoundedAtLastDigit, RoundsToNearestWithTiesToEven) {
    struct Case {
        HoursDigits cut;
        const char* digits = nullptr;
        int exponent = 0;
    };
    const Case cases[] = {
        {{"2078055", 0, 2000}, "2078056", 0},   // more than half up
        {{"2078055", 0, 1799}, "2078055", 0},   // less than half down
        {{"1000002", 3, 1800}, "1000002", 3},   // a tie stays on the even digit
        {{"1000007", 3, 1800}, "1000008", 3},   // and goes up from an odd one
        {{"1999999", 0, 3000}, "2000000", 0},   // carries through the nines
        {{"9999999", -1, 1801}, "1000000", 0},  // and into the next power of ten
        {{"5", -1, 0}, "5", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut.digits);
        const HoursDigits rounded = RoundedAtLastDigit(c.cut);
        EXPECT_EQ(rounded.digits, c.digits);
        EXPECT_EQ(rounded.exponent, c.exponent);
    }
}

}  // namespace
}  // namespace kalvorin
