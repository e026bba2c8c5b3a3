// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <string>
#include <string_view>

namespace kalvorin {

// A float as the shortest decimal that reads back as it, at most nine significant digits:
// for a number typed with up to seven, the number typed (2,078056 is held as 2,07805610,
// whose shortest decimal is 2,078056 again).
struct ShortestDecimal {
    bool negative = false;
    std::string digits;  // the significant digits, the first and the last not zero; none for 0
    int exponent = 0;    // the power of ten of the first digit
};

// The shortest decimal of a finite float; an infinity or NaN gives no digits.
ShortestDecimal ShortestDigits(float value);

// Writes a shortest decimal in the form FormatSingle writes, with every one of its digits:
// more than seven only where seven cannot tell the float from the floats beside it, so
// 32767,998046875 is written "32767,998" where seven digits give 32768.
std::string FormatShortest(const ShortestDecimal& decimal, std::string_view decimalSeparator);

}  // namespace kalvorin
