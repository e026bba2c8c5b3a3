#include "clock_to_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "clock_times.h"
#include "expect_error.h"
#include "fake_window.h"
#include "run_time_error.h"

namespace kalvorin {
namespace {

using testing::ExpectError;
using testing::FakeWindow;
using testing::ForEveryClockTime;
using testing::LineCase;
using testing::WithSeparator;

// Split by the digits typed, so 1,3 is 1 h 30 m, and negative times are the negative
// of their magnitude.
const LineCase kLineCases[] = {
    {"2,0441", " Tid 2,0441 er 2,078056"},
    {"1,3", " Tid 1,3 er 1,5"},
    {"0,3", " Tid 0,3 er 0,5"},
    {"10,45", " Tid 10,45 er 10,75"},
    {"0,13", " Tid 0,13 er 0,2166667"},
    {"12,303", " Tid 12,303 er 12,50833"},
    {"2,75", " Tid 2,75 er 3,25"},  // 75 minutes are not refused
    {"2,04415", " Tid 2,04415 er 2,078194"},
    {"-2,0441", " Tid -2,0441 er -2,078056"},
    {"-0,0001", " Tid -0,0001 er -0,0002777778"},
    {"0", " Tid 0 er 0"},
    {"-0", " Tid 0 er 0"},
    {"2,0441e1", " Tid 20,441 er 20,73611"},
    {"999,5959", " Tid 999,5959 er 999,9997"},
    {"12345678", " Tid 1,234568E+07 er 1,234568E+07"},
};

TEST(ClockToDecimal, AppendsTheTimeInDecimalHours) {
    for (char separator : {',', '.'}) {
        for (const LineCase& c : kLineCases) {
            SCOPED_TRACE(c.entry);
            FakeWindow window(separator);
            ClockFields fields;
            window.Answer(WithSeparator(c.entry, separator));
            ClockToDecimal(window, fields);
            EXPECT_EQ(window.list1, std::vector<std::string>{WithSeparator(c.line, separator)});
            EXPECT_TRUE(window.list2.empty());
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
        FakeWindow window('.');
        ClockFields fields;
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, entry);
        window.Answer(std::string(text, written.ptr));
        ASSERT_NO_THROW(ClockToDecimal(window, fields));
        EXPECT_TRUE(std::isfinite(fields.DecimalHours));
    }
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

TEST(ClockToDecimal, EveryClockTimeOfAThousandHoursGivesTheNearestFloat) {
    FakeWindow window;
    ClockFields fields;
    long wrong = 0;
    ForEveryClockTime(1000, [&](const char* entry, long hours, long minutes, long seconds) {
        window.Answer(entry);
        ClockToDecimal(window, fields);
        window.Forget();
        const float expected = NearestHours(hours * 3600 + minutes * 60 + seconds);
        if (fields.DecimalHours != expected && ++wrong <= 5) {
            ADD_FAILURE() << entry << " gives " << fields.DecimalHours << ", not " << expected;
        }
    });
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kalvorin
