#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "fake_window.h"

namespace kalvorin {
namespace {

using testing::WithSeparator;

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
    for (char separator : {',', '.'}) {
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FormatSingle(c.value, separator), WithSeparator(c.text, separator));
        }
    }
}

TEST(FormatSingle, SwitchesToAnExponentFromTenMillionAndBelowATenThousandth) {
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
        EXPECT_EQ(FormatSingle(c.value, ','), c.text);
    }
}

TEST(FormatInt16, WritesPlainDigits) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "0"}, {41, "41"}, {-2, "-2"}, {32767, "32767"}, {-32768, "-32768"}};
    for (auto [value, text] : cases) EXPECT_EQ(FormatInt16(value), text);
}

}  // namespace
}  // namespace kalvorin
