// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "typed_hours_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace kalvorin::verify {
namespace {

// The integer split itself, against clock times worked out by hand.
TEST(ExactClock, SplitsTheDecimalValue) {
    struct Case {
        TypedHours hours;
        ExpectedClock clock;
    };
    const Case cases[] = {
        {{2078056, 6}, {2, 4, 41}},  // 41,0016 s
        {{125, 2}, {1, 15, 0}},
        {{-125, 2}, {-2, 45, 0}},  // the floor: -2 h + 45 m
        {{-200, 2}, {-2, 0, 0}},
        {{409601, 2}, {4096, 0, 36}},  // 36 s exactly
        {{125, 5}, {0, 0, 4}},         // 4,5 s: a tie, to the even 4
        {{375, 5}, {0, 0, 14}},        // 13,5 s: a tie, up to the even 14
        {{-125, 5}, {-1, 59, 56}},     // 55,5 s after -1 h: to the even 56
        {{1666, 5}, {0, 1, 0}},        // 59,976 s carries into the minute
        {{2999986, 6}, {3, 0, 0}},     // 2 h 59 m 59,95 s carries into the hour
        {{-1, 4}, {0, 0, 0}},          // -0,36 s: 59 m 59,64 s after -1 h carries up to 0
        {{-2, 4}, {-1, 59, 59}},       // -0,72 s
        {{3276799, 2}, {32767, 59, 24}},
        {{32767998, 3}, {32767, 59, 53}},  // 52,8 s
        {{-3276800, 2}, {-32768, 0, 0}},
        {{-3276799, 2}, {-32768, 0, 36}},
    };
    for (const auto& [hours, clock] : cases) {
        SCOPED_TRACE(TypedText(hours, ","));
        const ExpectedClock exact = ExactClock(hours);
        EXPECT_EQ(exact.hours, clock.hours);
        EXPECT_EQ(exact.minutes, clock.minutes);
        EXPECT_EQ(exact.seconds, clock.seconds);
    }
}

TEST(TypedText, WritesEveryDecimalTyped) {
    EXPECT_EQ(TypedText({150, 2}, ","), "1,50");
    EXPECT_EQ(TypedText({-5, 2}, "."), "-0.05");
    EXPECT_EQ(TypedText({0, 3}, "::"), "0::000");
    EXPECT_EQ(TypedText({-32768, 0}, ","), "-32768");
    EXPECT_EQ(TypedText({-99999999, 4}, ","), "-9999,9999");
}

// The full sets of make verify, on an evenly spread sample small enough for every commit:
// typed into Decimaltal, and into Tidspunkt as clock times.
TEST(TypedHours, ASampleOfEverySetGivesItsOwnClockTime) {
    constexpr std::int64_t kStride = 211;  // prime, so the sample meets every last digit
    int failures = 0;
    for (const TypedSet& set : kTypedSets) {
        for (std::int64_t units = set.first; units <= set.last; units += kStride) {
            const TypedHours hours{units, set.decimals};
            for (const TypedResult& result : {CheckTypedHours(hours, SeparatorFor(hours)),
                                              CheckTypedClockEntry(hours, SeparatorFor(hours))}) {
                if (result.fault != TypedFault::None && ++failures <= 10) {
                    ADD_FAILURE() << result.what;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Where the split and the line change: ties at half a second, the carry, negative entries,
// both ends of the range and the entries a float holds least closely.
TEST(TypedHours, EdgesGiveTheirOwnClockTime) {
    const TypedHours edges[] = {
        {125, 5},      {375, 5},     {625, 5},      {1200125, 5}, {1200375, 5},  {-125, 5},
        {-375, 5},     {1666, 5},    {2999986, 6},  {-1, 4},      {-2, 4},       {-125, 2},
        {-1, 2},       {0, 0},       {409601, 2},   {819201, 2},  {1638401, 2},  {1638499, 2},
        {2999999, 2},  {3276799, 2}, {32767998, 3}, {32767, 0},   {-3276800, 2}, {-3276799, 2},
        {-3276701, 2}, {9999999, 3}, {-9999999, 3}, {8192001, 3}, {9999999, 4},  {1000, 4},
    };
    for (const TypedHours& hours : edges) {
        for (std::string_view separator : {",", ".", "\xD9\xAB", "::"}) {
            const TypedResult result = CheckTypedHours(hours, separator);
            EXPECT_EQ(result.fault, TypedFault::None) << result.what;
            const TypedResult clock = CheckTypedClockEntry(hours, separator);
            EXPECT_EQ(clock.fault, TypedFault::None) << clock.what;
        }
    }
}

// The sets hold seven digits at most, which Tidspunkt shows as typed. Eight that the float
// cannot hold are shown as its shortest decimal, 0,59599996, which the check must tell
// from the number typed; eight that it holds are shown as typed.
TEST(TypedClockEntry, TellsAnEntryShownOtherwiseThanTyped) {
    EXPECT_EQ(CheckTypedClockEntry({59599995, 8}, ",").fault, TypedFault::Echo);
    EXPECT_EQ(CheckTypedClockEntry({-59599995, 8}, ".").fault, TypedFault::Echo);
    EXPECT_EQ(CheckTypedClockEntry({12345685, 1}, ",").fault, TypedFault::None);
}

}  // namespace
}  // namespace kalvorin::verify
