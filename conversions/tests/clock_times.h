// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdio>

namespace kalvorin::testing {

// Calls visit(entry, hours, minutes, seconds) for every whole second of the first
// `hours` hours, with entry the clock time as typed under a comma: "2,0441".
template <typename Visit>
void ForEveryClockTime(long hours, Visit visit) {
    for (long h = 0; h < hours; ++h) {
        for (long m = 0; m < 60; ++m) {
            for (long s = 0; s < 60; ++s) {
                char entry[24];
                std::snprintf(entry, sizeof entry, "%ld,%02ld%02ld", h, m, s);
                visit(entry, h, m, s);
            }
        }
    }
}

}  // namespace kalvorin::testing
