// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>

#include "conversion_window.h"

namespace kalvorin {

struct ClockTime {
    std::int16_t hours = 0;
    std::int16_t minutes = 0;  // 0 to 59
    std::int16_t seconds = 0;  // 0 to 59
};

// Splits a number of hours into whole hours (the floor), minutes and rounded seconds.
// Overflow when the hours do not fit -32768 to 32767.
ClockTime SplitDecimalHours(float DecimalEntry);

// Asks for a number of hours and appends it to List2 as whole hours, minutes and rounded
// seconds: "Tital  2,078056 er  2 t. 4 m. 41 s. ". A cancelled dialog changes nothing.
void DecimalToClock(ConversionWindow& window);

}  // namespace kalvorin
