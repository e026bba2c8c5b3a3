// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "decimal_to_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include "clock_times.h"
#include "clock_to_decimal.h"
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

TEST(DecimalToClock, AppendsHoursMinutesAndSeconds) {
    // Split by the digits typed, not by the float that holds them.
    const LineCase cases[] = {
        {"2,078056", "Tital  2,078056 er  2 t. 4 m. 41 s. "},
        {"1,5", "Tital  1,5 er  1 t. 30 m. 0 s. "},
        {"0", "Tital  0 er  0 t. 0 m. 0 s. "},
        // Held as 10,4499998, whose own seconds would round up to a whole minute.
        {"10,45", "Tital  10,45 er  10 t. 27 m. 0 s. "},
        // Held as 4096,0097656, 35,16 s; a float's step is 1,76 s there.
        {"4096,01", "Tital  4096,01 er  4096 t. 0 m. 36 s. "},
        {"0,00625", "Tital  0,00625 er  0 t. 0 m. 22 s. "},  // 22,5 s, to the even 22
        // 4,5 and 13,5 s, to the even 4 and 14; the floats that hold them, a little above
        // and a little below, would give 5 and 13.
        {"12,00125", "Tital  12,00125 er  12 t. 0 m. 4 s. "},
        {"12,00375", "Tital  12,00375 er  12 t. 0 m. 14 s. "},
        // 59,95 s rounds to a whole minute, which carries into the hour.
        {"2,999986", "Tital  2,999986 er  3 t. 0 m. 0 s. "},
        {"-1,25", "Tital  -1,25 er  -2 t. 45 m. 0 s. "},  // the floor, not toward zero
        {"-2", "Tital  -2 er  -2 t. 0 m. 0 s. "},
        {"-0,0002", "Tital  -0,0002 er  -1 t. 59 m. 59 s. "},  // -0,72 s
        // -0,000036 s: 59 m 59,99996 s after -1 h rounds up and carries into the hour.
        {"-0,00000001", "Tital  -1E-08 er  0 t. 0 m. 0 s. "},
        // Eight digits typed, and eight in the line: seven would not read back as the entry.
        {"2,0780556", "Tital  2,0780556 er  2 t. 4 m. 41 s. "},
        {"32767,5", "Tital  32767,5 er  32767 t. 30 m. 0 s. "},
        {"32767,99", "Tital  32767,99 er  32767 t. 59 m. 24 s. "},
        // The largest float below 32768: 52,8 s by its shortest digits, where seven digits
        // would write it 32768, beside a split below that.
        {"32767,998", "Tital  32767,998 er  32767 t. 59 m. 53 s. "},
        {"32767,998046875", "Tital  32767,998 er  32767 t. 59 m. 53 s. "},
        {"-32768", "Tital  -32768 er  -32768 t. 0 m. 0 s. "},
        {"-32767,5", "Tital  -32767,5 er  -32768 t. 30 m. 0 s. "},
        {"-32767,99", "Tital  -32767,99 er  -32768 t. 0 m. 36 s. "},
    };
    for (std::string_view separator : testing::kSeparators) {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.entry);
            FakeWindow window(separator);
            window.Answer(WithSeparator(c.entry, separator));
            DecimalToClock(window);
            const std::string line = WithSeparator(c.line, separator);
            EXPECT_EQ(window.list2, std::vector<std::string>{line});
            EXPECT_TRUE(window.list1.empty());
            // Handed with the line: the time it shows.
            ASSERT_EQ(window.results2.size(), 1u);
            const auto* time = std::get_if<ClockTime>(&window.results2[0]);
            ASSERT_NE(time, nullptr);
            char shown[64];
            std::snprintf(shown, sizeof shown, " er  %d t. %d m. %d s. ", time->hours,
                          time->minutes, time->seconds);
            EXPECT_TRUE(line.ends_with(shown)) << shown;
        }
    }
}

TEST(DecimalToClock, RefusesWhatIsOutOfRangeOrNotANumber) {
    // The range tells the report what to say is allowed.
    struct Case {
        const char* entry;
        ErrorKind kind;
        Range range;
    };
    const Case cases[] = {
        {"32768", ErrorKind::Overflow, Range::Int16},
        {"32767,9999", ErrorKind::Overflow, Range::Int16},  // held as 32768
        {"-32768,5", ErrorKind::Overflow, Range::Int16},
        {"1e39", ErrorKind::Overflow, Range::Float},
        {"abc", ErrorKind::TypeMismatch, Range::Unknown},
        {"", ErrorKind::TypeMismatch, Range::Unknown},
        {"1.5", ErrorKind::TypeMismatch, Range::Unknown},
    };
    for (auto [entry, kind, range] : cases) {
        SCOPED_TRACE(entry);
        FakeWindow window;
        window.Answer(entry);
        ExpectError(kind, range, [&] { DecimalToClock(window); });
        EXPECT_TRUE(window.list2.empty());
    }
}

TEST(DecimalToClock, TitlesEveryDialogZero) {
    FakeWindow window;
    window.Answer("2,078056");
    window.Answer(std::nullopt);
    window.Answer("1,5");
    DecimalToClock(window);
    DecimalToClock(window);
    DecimalToClock(window);
    EXPECT_EQ(window.titles, std::vector<std::string>(3, "0"));
    EXPECT_EQ(window.prompts, std::vector<std::string>(3, "Decimaltal: "));
    EXPECT_EQ(window.list2.size(), 2u);  // nothing for the cancelled one
}

// What follows " er " in a line of List1.
std::string ResultOf(const std::string& line) { return line.substr(line.find(" er ") + 4); }

TEST(DecimalToClock, UndoesClockToDecimalForEverySecondOfAThousandHours) {
    FakeWindow window;
    ClockFields fields;
    long wrong = 0;
    ForEveryClockTime(1000, [&](const char* entry, long hours, long minutes, long seconds) {
        window.Answer(entry);
        ClockToDecimal(window, fields);
        const std::string decimal = ResultOf(window.list1.back());
        window.Answer(decimal);
        DecimalToClock(window);

        char expected[64];
        std::snprintf(expected, sizeof expected, " er  %ld t. %ld m. %ld s. ", hours, minutes,
                      seconds);
        const std::string& line = window.list2.back();
        const ClockTime time{static_cast<std::int16_t>(hours), static_cast<std::int16_t>(minutes),
                             static_cast<std::int16_t>(seconds)};
        if ((!line.ends_with(expected) || window.results2.back() != LineResult{time}) &&
            ++wrong <= 5) {
            ADD_FAILURE() << entry << " -> " << decimal << " -> \"" << line << "\"";
        }
        window.Forget();
    });
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kalvorin
