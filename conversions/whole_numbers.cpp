// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "whole_numbers.h"

#include <cmath>

#include "run_time_error.h"

namespace kalvorin {

float FloorSingle(float value) { return std::floor(value); }

std::int16_t WholeToInt16(double whole) {
    // Written so that NaN fails the test too.
    if (!(whole >= -32768.0 && whole <= 32767.0))
        throw RunTimeError(ErrorKind::Overflow, Range::Int16);
    return static_cast<std::int16_t>(whole);
}

std::int16_t FloorToInt16(float value) { return WholeToInt16(FloorSingle(value)); }

}  // namespace kalvorin
