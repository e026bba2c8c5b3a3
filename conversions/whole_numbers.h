// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>

namespace kalvorin {

// The largest whole number not greater than the value: -2,0441 gives -3.
float FloorSingle(float value);

// FloorSingle, then to a 16-bit integer; Overflow outside -32768 to 32767.
std::int16_t FloorToInt16(float value);

// A whole number to a 16-bit integer; Overflow outside -32768 to 32767.
std::int16_t WholeToInt16(double whole);

}  // namespace kalvorin
