// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "clock_to_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "clock_times.h"
#include "expect_error.h"
#include "fake_window.h"
#include "number_entry.h"
#include "number_text.h"
#include "run_time_error.h"

namespace kalvorin {
namespace {

using testing::ExpectError;
using testing::FakeWindow;
using testing::ForEveryClockTime;
using testing::LineCase;
using testing::WithSeparator;

// Split by the digits typed, so 1,3 is 1 h 30 m, and negative times are the negative
// of their magnitude. The result is the exact time rounded once to seven digits.
const LineCase kLineCases[] = {
    {"2,0441", " Tid 2,0441 er 2,078056"},
    {"4,0441", " Tid 4,0441 er 4,078056"},  // 4,0780555...; its nearest float is written 4,078055
    {"0,0003", " Tid 0,0003 er 0,0008333333"},    // not 0,0008333334, as its float is written
    {"1000,0009", " Tid 1000,0009 er 1000,002"},  // 1000,0025: a tie, to the even digit
    {"1000,0027", " Tid 1000,0027 er 1000,008"},  // 1000,0075: a tie, up from the odd digit
    {"1,3", " Tid 1,3 er 1,5"},
    {"0,3", " Tid 0,3 er 0,5"},
    {"10,45", " Tid 10,45 er 10,75"},
    {"0,13", " Tid 0,13 er 0,2166667"},
    {"12,303", " Tid 12,303 er 12,50833"},
    {"2,75", " Tid 2,75 er 3,25"},                 // 75 minutes are not refused
    {"2,04415", " Tid 2,04415 er 2,078194"},       // 41,5 s
    {"0,00000001", " Tid 1E-08 er 2,777778E-08"},  // 0,0001 s
    {"-2,0441", " Tid -2,0441 er -2,078056"},
    {"-0,0001", " Tid -0,0001 er -0,0002777778"},
    {"0", " Tid 0 er 0"},
    {"-0", " Tid 0 er 0"},
    {"2,0441e1", " Tid 20,441 er 20,73611"},
    {"999,5959", " Tid 999,5959 er 999,9997"},
    // Up to seven digits are shown as typed, next to where seven would round.
    {"0,5959999", " Tid 0,5959999 er 0,9999997"},
    {"0,596", " Tid 0,596 er 1"},
    {"-0,596", " Tid -0,596 er -1"},
    // More digits are shown as the shortest decimal that reads back as the float, which are
    // the digits split. Seven would show 0,596, a whole hour, beside 0,9999999; and
    // 1234568, beside the 1234569 of 1234568 h 50 m.
    {"0,59599995", " Tid 0,59599996 er 0,9999999"},  // held as 0,595999956
    {"-0,59599995", " Tid -0,59599996 er -0,9999999"},
    {"1234568,5", " Tid 1234568,5 er 1234569"},
    {"-1234568,5", " Tid -1234568,5 er -1234569"},
    {"8388607,5", " Tid 8388607,5 er 8388608"},     // the last split, not shown as 8388608
    {"0,99999997", " Tid 0,99999994 er 1,677778"},  // 0,9999999 reads as the float below
    {"0,000123456789", " Tid 0,00012345679 er 0,0003429355"},
    {"2,04410001", " Tid 2,0441 er 2,078056"},  // more digits than the float holds
    // Where a float's step is wider than the seventh digit's, seven digits typed can hold
    // the float of a shorter decimal, which is what is split and shown: 9,765869 s typed
    // would give 0,002712741.
    {"0,0009765869", " Tid 0,000976587 er 0,002712742"},
    // From 2^23 up a float is a whole number of hours, which the result shows in seven.
    {"12345678", " Tid 1,2345678E+07 er 1,234568E+07"},
    {"16777217", " Tid 1,6777216E+07 er 1,677722E+07"},  // held as 16777216
};

TEST(ClockToDecimal, AppendsTheTimeInDecimalHours) {
    for (std::string_view separator : testing::kSeparators) {
        for (const LineCase& c : kLineCases) {
            SCOPED_TRACE(c.entry);
            FakeWindow window(separator);
            ClockFields fields;
            window.Answer(WithSeparator(c.entry, separator));
            ClockToDecimal(window, fields);
            const std::string line = WithSeparator(c.line, separator);
            EXPECT_EQ(window.list1, std::vector<std::string>{line});
            EXPECT_TRUE(window.list2.empty());
            // Handed with the line: the hours it shows, as it writes them.
            const std::size_t is = line.find(" er ");
            const LineResult hours = DecimalHours{line.substr(is + 4)};
            EXPECT_EQ(window.results1, std::vector<LineResult>{hours});
            // The entry shown is the one converted.
            EXPECT_EQ(ParseSingle(line.substr(5, is - 5), separator), fields.ClockEntry);
        }
    }
}

TEST(ClockToDecimal, KeepsTheSplitInTheWindowsFields) {
    FakeWindow window;
    ClockFields fields;
    window.Answer("2,0441");
    ClockToDecimal(window, fields);
    EXPECT_EQ(fields.ClockEntry, 2.0441f);
    EXPECT_EQ(fields.ClockHours, 2.0f);
    EXPECT_EQ(fields.MinutePart, 4.41f);
    EXPECT_EQ(fields.ClockMinutes, 4.0f);
    EXPECT_EQ(fields.ClockSeconds, 41.0f);  // not 41,00046 from the binary value
    EXPECT_EQ(fields.MinutesAsHours, static_cast<float>(4.0 / 60.0));
    EXPECT_EQ(fields.SecondsAsHours, static_cast<float>(41.0 / 3600.0));
    EXPECT_EQ(fields.DecimalHours, 2.0780556f);
}

TEST(ClockToDecimal, TitlesEachDialogWithTheEntryBefore) {
    FakeWindow window;
    ClockFields fields;
    for (const char* entry : {"2,0441", "1,3", "abc", "0"}) window.Answer(entry);
    ClockToDecimal(window, fields);
    ClockToDecimal(window, fields);
    EXPECT_THROW(ClockToDecimal(window, fields), RunTimeError);
    ClockToDecimal(window, fields);
    // A refused entry leaves the field, and so the next title, as it was.
    EXPECT_EQ(window.titles, (std::vector<std::string>{"0", "2,0441", "1,3", "1,3"}));
    EXPECT_EQ(window.prompts, std::vector<std::string>(4, "Decimaltal: "));
}

TEST(ClockToDecimal, CancelChangesNothing) {
    FakeWindow window;
    ClockFields fields;
    window.Answer("2,0441");
    window.Answer(std::nullopt);
    ClockToDecimal(window, fields);
    ClockToDecimal(window, fields);
    EXPECT_EQ(window.list1.size(), 1u);
    EXPECT_EQ(fields.ClockEntry, 2.0441f);
    EXPECT_EQ(fields.DecimalHours, 2.0780556f);
}

TEST(ClockToDecimal, RefusedEntriesAppendNothing) {
    const std::pair<const char*, ErrorKind> cases[] = {
        {"", ErrorKind::TypeMismatch},
        {"abc", ErrorKind::TypeMismatch},
        {"2.0441", ErrorKind::TypeMismatch},
        {"1e39", ErrorKind::Overflow},
    };
    for (auto [entry, kind] : cases) {
        SCOPED_TRACE(entry);
        FakeWindow window;
        ClockFields fields;
        window.Answer(entry);
        ExpectError(kind, [&] { ClockToDecimal(window, fields); });
        EXPECT_TRUE(window.list1.empty());
        EXPECT_EQ(fields.ClockEntry, 0.0f);
    }
}

TEST(ClockToDecimal, GivesAFiniteResultForExtremeEntries) {
    for (float entry : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::denorm_min(), 8388607.5f, 8388608.0f}) {
        SCOPED_TRACE(entry);
        FakeWindow window(".");
        ClockFields fields;
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, entry);
        window.Answer(std::string(text, written.ptr));
        ASSERT_NO_THROW(ClockToDecimal(window, fields));
        EXPECT_TRUE(std::isfinite(fields.DecimalHours));
    }
}

std::int64_t Pow10(int power) {
    std::int64_t value = 1;
    for (int i = 0; i < power; ++i) value *= 10;
    return value;
}

// The float nearest to n seconds in hours, chosen exactly: float times 3600 and a whole
// number of seconds are both exact in a double, and so is their difference.
float NearestHours(long whole) {
    const auto seconds = static_cast<double>(whole);  // exact: far below 2^53
    const auto guess = static_cast<float>(seconds / 3600.0);
    float best = guess;
    for (float candidate : {std::nextafter(guess, 0.0f), std::nextafter(guess, 1e9f)}) {
        const double distance = std::fabs(static_cast<double>(candidate) * 3600.0 - seconds);
        if (distance < std::fabs(static_cast<double>(best) * 3600.0 - seconds)) best = candidate;
    }
    return best;
}

// A number as significant digits times a power of ten: d * 10^power.
struct Scaled {
    std::int64_t digits = 0;
    int power = 0;
};

// n seconds in hours rounded once to seven significant digits, a tie to the even one, by
// integer arithmetic alone: n / 3600 = d * 10^power with 10^6 <= d < 10^7.
Scaled SevenDigitsOfHours(std::int64_t seconds) {
    // The power of ten of the first digit: the largest with 10^power <= n / 3600. Every
    // time here is below 1000 hours.
    const auto atMost = [seconds](int power) {
        return power >= 0 ? 3600 * Pow10(power) <= seconds : 3600 <= seconds * Pow10(-power);
    };
    int exponent = 2;
    while (!atMost(exponent)) --exponent;
    const std::int64_t numerator = seconds * Pow10(6 - exponent);
    std::int64_t digits = numerator / 3600;
    const std::int64_t twiceRest = 2 * (numerator % 3600);
    if (twiceRest > 3600 || (twiceRest == 3600 && digits % 2 == 1)) ++digits;
    return {digits, exponent - 6};
}

// Reads a shown number such as "0,0008333333" or "2,777778E-08" into digits and power,
// by hand, so that no float enters the comparison.
Scaled ReadShown(const std::string& text) {
    Scaled number;
    bool afterSeparator = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == ',') {
            afterSeparator = true;
            continue;
        }
        number.digits = number.digits * 10 + (text[i] - '0');
        if (afterSeparator) --number.power;
    }
    if (i < text.size()) number.power += std::stoi(text.substr(i + 1));
    return number;
}

bool SameNumber(Scaled a, Scaled b) {
    if (a.power < b.power) std::swap(a, b);
    for (; a.power > b.power; --a.power) a.digits *= 10;
    return a.digits == b.digits;
}

TEST(ClockToDecimal, EveryClockTimeOfAThousandHoursGivesTheExactTimeRoundedOnce) {
    FakeWindow window;
    ClockFields fields;
    long wrong = 0;
    ForEveryClockTime(1000, [&](const char* entry, long hours, long minutes, long seconds) {
        window.Answer(entry);
        ClockToDecimal(window, fields);
        const std::string& line = window.list1.back();
        const std::size_t is = line.find(" er ");
        const std::string echo = line.substr(5, is - 5);
        const std::string shown = line.substr(is + 4);
        window.Forget();
        // Seven digits typed at most: the entry is shown in seven digits, as it always was.
        if (echo != FormatSingle(fields.ClockEntry, ",") && ++wrong <= 5) {
            ADD_FAILURE() << entry << " is shown as " << echo;
        }
        const long total = hours * 3600 + minutes * 60 + seconds;
        const float nearest = NearestHours(total);
        if (fields.DecimalHours != nearest && ++wrong <= 5) {
            ADD_FAILURE() << entry << " gives " << fields.DecimalHours << ", not " << nearest;
        }
        if (total != 0 && !SameNumber(ReadShown(shown), SevenDigitsOfHours(total)) &&
            ++wrong <= 5) {
            ADD_FAILURE() << entry << " is shown as " << shown;
        }
    });
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kalvorin
