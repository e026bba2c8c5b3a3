// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "fake_window.h"

namespace kalvorin {
namespace {

using testing::WithSeparator;

// Pins the text that FormatSingle, FormatSignificant and FormatInt16 write. FormatSingle is held
// against tables of fixed texts and then against std::to_chars over a sample of bit patterns,
// which covers shapes the tables miss. FormatSignificant gets its digits and power of ten
// directly, so inputs with trailing zeros or more than seven digits can be tried too.
struct WriteCase {
    float value;
    const char* text;  // with a comma as separator
};

TEST(FormatSingle, WritesAtMostSevenSignificantDigits) {
    const WriteCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.0780556f, "2,078056"},
        {100000.84f, "100000,8"},
        {0.50000006f, "0,5000001"},
        {3.25f, "3,25"},
        {2.0441f, "2,0441"},
        {-2.0441f, "-2,0441"},
        {29.9999962f, "30"},  // rounds up, although its floor is 29
        {32767.5f, "32767,5"},
        {-32768.0f, "-32768"},
        {1.0f / 3.0f, "0,3333333"},
    };
    for (std::string_view separator : testing::kSeparators) {
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FormatSingle(c.value, separator), WithSeparator(c.text, separator));
        }
    }
}

TEST(FormatSingle, SwitchesToAnExponentFromTenMillionAndBelowATenThousandth) {
    // The form is chosen at the edges 1E+07 and 0,0001. Floats are 1 apart near ten million, so
    // 9999999.5f is already held as 10000000 and must read like the row after it.
    const WriteCase cases[] = {
        {9999999.0f, "9999999"},
        {9999999.5f, "1E+07"},  // rounds to eight digits' worth
        {10000000.0f, "1E+07"},
        {12345678.0f, "1,234568E+07"},
        {-12345678.0f, "-1,234568E+07"},
        {0.0001f, "0,0001"},
        {0.00012345678f, "0,0001234568"},
        {0.0000999999f, "9,99999E-05"},
        {0.00001f, "1E-05"},
        {-1e-8f, "-1E-08"},
        {std::numeric_limits<float>::max(), "3,402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1,401298E-45"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSingle(c.value, ","), c.text);
    }
}

TEST(FormatSingle, WritesWhatSevenDigitGeneralNotationWrites) {
    // The seven-digit %g form, written straight by the standard library, on an even sample
    // of every float: with a point, the capital E is the only difference.
    const auto generalForm = [](float value) {
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
        // to_chars writes no terminating zero, so the end has to come from result.ptr. The longest
        // form, such as -1.234568e-05, takes 13 characters and fits the buffer.
        std::string text(buffer, result.ptr);
        for (char& c : text) {
            if (c == 'e') c = 'E';
        }
        return text == "-0" ? std::string("0") : text;  // negative zero is still zero
    };
    int failures = 0;
    // The step is 0x10001, so both 16-bit halves of the pattern count up together: 65536 samples
    // that reach each sign and exponent and also vary the low bits. The counter needs 64 bits, as
    // a 32-bit one would wrap and never reach the limit.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65537) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Patterns with all exponent bits set are infinities and NaNs, which have a test of their
        // own.
        if (!std::isfinite(value)) continue;
        const std::string expected = generalForm(value);
        // Each mismatch is counted, but the text of just the first five is reported, so that a
        // broad failure stays readable.
        if (FormatSingle(value, ".") != expected && ++failures <= 5) {
            ADD_FAILURE() << expected << " written as " << FormatSingle(value, ".");
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FormatSingle, WritesNonFiniteValuesAsNoNumber) {
    using limits = std::numeric_limits<float>;
    // ParseSingle refuses these same words, so such a text cannot come back in as an entry.
    EXPECT_EQ(FormatSingle(limits::infinity(), ","), "inf");
    EXPECT_EQ(FormatSingle(-limits::infinity(), ","), "-inf");
    EXPECT_EQ(FormatSingle(limits::quiet_NaN(), ","), "nan");
}

TEST(FormatSignificant, PlacesTheSeparatorByThePowerOfTen) {
    struct Case {
        const char* digits;
        int exponent;
        bool negative;
        const char* text;
    };
    // The exponent is the power of ten of the first digit: "15" with 2 is 1,5 times 100, padded to
    // 150. Trailing zeros are dropped, and no digits at all mean zero.
    const Case cases[] = {
        {"2078056", 0, false, "2,078056"},
        {"1", 3, false, "1000"},
        {"15", 2, false, "150"},
        {"8333333", -4, false, "0,0008333333"},
        {"25", 0, true, "-2,5"},
        {"1", 7, false, "1E+07"},
        {"2777778", -9, false, "2,777778E-09"},
        {"1000000", 0, false, "1"},
        {"", 0, false, "0"},
        {"12", 38, true, "-1,2E+38"},
        {"32767998", 4, false, "32767,998"},  // more than seven digits: all of them
        {"123456789", -5, true, "-1,23456789E-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSignificant(c.negative, c.digits, c.exponent, ","), c.text);
        // This separator is two bytes long, so it fails if a single character is assumed.
        EXPECT_EQ(FormatSignificant(c.negative, c.digits, c.exponent, "\xD9\xAB"),
                  WithSeparator(c.text, "\xD9\xAB"));
    }
}

TEST(FormatInt16, WritesPlainDigits) {
    // -32768 has no positive counterpart in 16 bits, so negating it in that type before writing
    // the digits would go wrong.
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "0"}, {41, "41"}, {-2, "-2"}, {32767, "32767"}, {-32768, "-32768"}};
    for (auto [value, text] : cases) EXPECT_EQ(FormatInt16(value), text);
}

}  // namespace
}  // namespace kalvorin
