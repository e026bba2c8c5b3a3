// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvorin::verify {

// A number of hours as the user types it, with a fixed number of decimals: units / 10^decimals
// hours, so {-125, 2} is typed "-1,25". At most nine decimals.
struct TypedHours {
    std::int64_t units = 0;
    int decimals = 0;
};

// The text typed, with every decimal written, trailing zeros too: {150, 2} gives "1,50".
std::string TypedText(TypedHours hours, std::string_view separator);

// The whole hours (the floor), whole minutes and the seconds of the exact decimal value,
// rounded once to the nearest, a tie to the even one, a rounded-up 60 carried: found by
// integer arithmetic on the units alone.
struct ExpectedClock {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};
ExpectedClock ExactClock(TypedHours hours);

// What the user sees of one entry, and how it went wrong.
enum class TypedFault {
    None,
    Split,    // hours, minutes or seconds not those of the decimal value typed
    Echo,     // the entry in the line does not read back as the value typed, or as its float
    Refused,  // an error raised, or no line
};

struct TypedResult {
    TypedFault fault = TypedFault::None;
    std::string what;  // empty when nothing was wrong
};

// The entries checked in full: every one with two decimals from -32768 to 32767,99, with
// three below 10 000 hours and with four below 1 000, either side of zero.
struct TypedSet {
    const char* name;
    int decimals;
    std::int64_t first;  // units of the first entry and of the last
    std::int64_t last;
};
inline constexpr TypedSet kTypedSets[] = {
    {"two decimals, -32768 to 32767,99", 2, -3276800, 3276799},
    {"three decimals, above -10000 and below 10000", 3, -9999999, 9999999},
    {"four decimals, above -1000 and below 1000", 4, -9999999, 9999999},
};

// A comma, a point or the Arabic decimal separator U+066B, in turn by the units.
std::string_view SeparatorFor(TypedHours hours);

// Types the entry into Decimaltal under the given separator and checks the line against
// ExactClock and against the entry itself. A split that is wrong counts before an echo.
TypedResult CheckTypedHours(TypedHours hours, std::string_view separator);

// Types the same text into Tidspunkt, as a clock time, and checks the entry its line shows:
// it must read, digit by digit, as the number typed, and back as the float converted.
TypedResult CheckTypedClockEntry(TypedHours hours, std::string_view separator);

}  // namespace kalvorin::verify
