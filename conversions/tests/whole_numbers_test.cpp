// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "whole_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "expect_error.h"

namespace kalvorin {
namespace {

using testing::ExpectError;

TEST(FloorSingle, GoesDownNotTowardZero) {
    EXPECT_EQ(FloorSingle(2.0441f), 2.0f);
    EXPECT_EQ(FloorSingle(-2.0441f), -3.0f);
    EXPECT_EQ(FloorSingle(-2.0f), -2.0f);
    EXPECT_EQ(FloorSingle(29.9999962f), 29.0f);
}

TEST(FloorToInt16, ConvertsTheWholeRange) {
    const std::pair<float, std::int16_t> cases[] = {
        {2.0441f, 2},
        {-2.0441f, -3},
        {0.0f, 0},
        {32767.5f, 32767},
        {32767.998046875f, 32767},
        {-32768.0f, -32768},
    };
    for (auto [value, whole] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FloorToInt16(value), whole);
    }
}

TEST(FloorToInt16, OverflowsOutsideTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float value : {32768.0f, -32768.5f, -32769.0f, 1e30f, inf, -inf, nan}) {
        SCOPED_TRACE(value);
        ExpectError(ErrorKind::Overflow, Range::Int16, [value] { FloorToInt16(value); });
    }
}

}  // namespace
}  // namespace kalvorin
