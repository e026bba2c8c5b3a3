// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "decimal_separator.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvorin {
namespace {

// Pins which regional separators UsableSeparator returns unchanged and which it replaces with a
// point. Several characters are allowed, as in "::" or "a,b", but a digit, sign, e or blank among
// them, as in ",5" or "e,", brings the point, and so does an empty separator.
TEST(UsableSeparator, TakesTheRegionalSeparatorAsItStands) {
    for (const char* regional :
         {",", ".", "\xD9\xAB" /* U+066B */, "::", "\xC2\xB7" /* U+00B7 */, "a,b"}) {
        EXPECT_EQ(UsableSeparator(regional), regional);
    }
}

TEST(UsableSeparator, FallsBackToAPointWhereItCouldBeTakenForPartOfTheNumber) {
    const char* const ambiguous[] = {
        "",
        "0",
        "5",
        "+",
        "-",
        "\xE2\x88\x92" /* U+2212 minus */,
        "e",
        "E",
        " ",
        "\t",
        "\xC2\xA0" /* no-break space */,
        ",5",
        "x-",
        "e,",
        ", ",
    };
    for (const char* regional : ambiguous) {
        // The quotes make the empty and blank cases visible in a failure message.
        SCOPED_TRACE(std::string("\"") + regional + "\"");
        EXPECT_EQ(UsableSeparator(regional), ".");
    }
}

}  // namespace
}  // namespace kalvorin
