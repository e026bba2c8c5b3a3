// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "shortest_decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace kalvorin {
namespace {

// Pins ShortestDigits as a sign, the fewest digits that read back as the same float, and the power
// of ten of the first digit: 4096.01f gives "409601" and 3. Zero and infinity give no digits and
// exponent 0, and negative zero keeps its sign.
TEST(ShortestDigits, GivesTheShortestDecimalThatReadsBack) {
    struct Case {
        float value;
        bool negative;
        const char* digits;
        int exponent;
    };
    // The smallest denormal is about 1,401298E-45, yet the digit 1 alone reads back as it; the
    // largest float needs eight digits.
    const Case cases[] = {
        {2.078056f, false, "2078056", 0},          // held as 2,07805610
        {4096.01f, false, "409601", 3},            // held as 4096,0097656
        {32767.998046875f, false, "32767998", 4},  // seven digits would read as 32768
        {-1.25f, true, "125", 0},
        {10000.0f, false, "1", 4},  // no trailing zeros
        {0.00625f, false, "625", -3},
        {-1e-8f, true, "1", -8},
        {std::numeric_limits<float>::denorm_min(), false, "1", -45},
        {std::numeric_limits<float>::max(), false, "34028235", 38},
        {0.0f, false, "", 0},
        {-0.0f, true, "", 0},
        {std::numeric_limits<float>::infinity(), false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ShortestDecimal decimal = ShortestDigits(c.value);
        EXPECT_EQ(decimal.negative, c.negative);
        EXPECT_EQ(decimal.digits, c.digits);
        EXPECT_EQ(decimal.exponent, c.exponent);
    }
}

}  // namespace
}  // namespace kalvorin
