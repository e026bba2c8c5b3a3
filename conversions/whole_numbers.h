// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>

namespace kalvorin {

// The largest whole number not greater than the value: -2,0441 gives -3.
float FloorSingle(float value);

// FloorSingle, then to a 16-bit integer; Overflow outside -32768 to 32767.
std::int16_t FloorToInt16(float value);

// The nearest whole number, a tie going to the even one (22,5 gives 22, 7,5 gives 8),
// then to a 16-bit integer; Overflow outside -32768 to 32767.
std::int16_t RoundToInt16(double value);

// A whole number to a 16-bit integer; Overflow outside -32768 to 32767.
std::int16_t WholeToInt16(double whole);

}  // namespace kalvorin
