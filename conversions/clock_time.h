// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>

namespace kalvorin {

// A time in whole hours, minutes and seconds, as a line of List2 shows it. The hours of a
// negative time are the hour below it, with the minutes and seconds counted up from there:
// -1,25 hours are -2 h 45 m 0 s.
struct ClockTime {
    std::int16_t hours = 0;
    std::int16_t minutes = 0;  // 0 to 59
    std::int16_t seconds = 0;  // 0 to 59

    bool operator==(const ClockTime&) const = default;
};

}  // namespace kalvorin
