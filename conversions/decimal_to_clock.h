// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <string>
#include <string_view>

#include "clock_time.h"
#include "conversion_window.h"

namespace kalvorin {

// Splits a number of hours into whole hours (the floor), minutes and seconds rounded once
// to the nearest, a tie to the even one. It splits the shortest decimal that reads back as
// the entry, which is what the user typed for any entry of up to seven significant digits:
// 4096,01 is held as 4096,0097656, whose own seconds would round to 35, not 36.
// Overflow when the floor of the entry does not fit -32768 to 32767.
ClockTime SplitDecimalHours(float DecimalEntry);

// The entry as the line shows it: the digits the split used, so "32767,998" where seven
// digits would show 32768. More than seven only where seven cannot tell the entry from
// the floats beside it.
std::string DecimalEntryText(float DecimalEntry, std::string_view decimalSeparator);

// Asks for a number of hours and appends it to List2 as whole hours, minutes and rounded
// seconds, "Tital  2,078056 er  2 t. 4 m. 41 s. ", with the time it shows as its result.
// A cancelled dialog changes nothing.
void DecimalToClock(ConversionWindow& window);

}  // namespace kalvorin
