// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvorin {

// Writes a float rounded to at most seven significant digits, with the given decimal
// separator and no trailing zeros: 2,0780556 gives "2,078056". From 1E+07 up and below
// 0,0001 it writes an exponent, as in "1,234568E+07" and "1E-05".
std::string FormatSingle(float value, std::string_view decimalSeparator);

// Writes a number given as its significant digits, the first not zero, and the power of ten
// of the first digit, in the form FormatSingle writes: ("2078056", 0) gives "2,078056".
// Every digit given is written, so more than seven only when more are given; the exponent
// is written where FormatSingle writes one. No digits at all is zero.
std::string FormatSignificant(bool negative, std::string_view digits, int exponent,
                              std::string_view decimalSeparator);

// Writes the plain decimal digits of a whole number, with a minus sign when negative.
std::string FormatInt16(std::int16_t value);

}  // namespace kalvorin
