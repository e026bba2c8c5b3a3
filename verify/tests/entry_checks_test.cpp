// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "entry_checks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace kalvorin::verify {
namespace {

// The sweep of every float, on an evenly spread sample small enough for every commit,
// with the values where things change added by hand.
TEST(EveryEntry, HoldsOnAnEvenSampleAndAtTheEdges) {
    constexpr std::uint64_t kStride = 4099;  // prime, so the sample meets every bit pattern
    int failures = 0;
    const auto check = [&](std::uint32_t bits) {
        const std::string failure = CheckEntry(bits);
        if (!failure.empty() && ++failures <= 10) ADD_FAILURE() << failure;
    };
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += kStride) {
        check(static_cast<std::uint32_t>(bits));
    }
    using limits = std::numeric_limits<float>;
    for (float edge :
         {0.0f, -0.0f, limits::denorm_min(), limits::min(), limits::max(), -limits::max(),
          limits::infinity(), -limits::infinity(), limits::quiet_NaN(), 32767.998046875f, 32768.0f,
          -32768.0f, -32768.5f, -0.0000000318f, 8388607.5f, 8388608.0f, 9999999.5f, 0.0001f}) {
        for (std::uint32_t bits :
             {std::bit_cast<std::uint32_t>(edge), std::bit_cast<std::uint32_t>(edge) + 1}) {
            check(bits);
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(WrittenReadsBack, OnlyAPowerOfTenMayReadBackAsTheFloatBelow) {
    // 1,00000006E+28 is written 1E+28, which reads back as 9,99999944E+27: seven digits
    // cannot tell the two apart. The text of the float below then reads back as itself.
    EXPECT_EQ(CheckWrittenReadsBack(1.00000006e28f, ","), "");
    EXPECT_EQ(CheckWrittenReadsBack(9.99999944e27f, ","), "");
    for (float value : {2.0780556f, -32768.0f, 1e-45f, 3.4028235e38f, 0.50000006f}) {
        EXPECT_EQ(CheckWrittenReadsBack(value, ","), "") << value;
    }
}

}  // namespace
}  // namespace kalvorin::verify
