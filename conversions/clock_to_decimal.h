// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <string>
#include <string_view>

#include "conversion_window.h"

namespace kalvorin {

// The window's record of its last clock-time conversion, all zero before the first.
// ClockEntry is read again: it titles the next input dialog.
struct ClockFields {
    float ClockHours = 0.0f;      // whole hours of the entry
    float ClockEntry = 0.0f;      // the entered clock time, H.MMSS
    float MinutePart = 0.0f;      // minutes, with the seconds as a fraction
    float ClockMinutes = 0.0f;    // whole minutes
    float ClockSeconds = 0.0f;    // seconds, with any fraction
    float MinutesAsHours = 0.0f;  // the minutes in hours
    float SecondsAsHours = 0.0f;  // the seconds in hours
    float DecimalHours = 0.0f;    // the result
};

// Stores the entry and splits it by its decimal digits into the other fields, with the
// float nearest to the exact time in decimal hours in DecimalHours.
void ConvertClockEntry(float entry, ClockFields& fields);

// The exact time of the entry in decimal hours, rounded once to seven significant digits
// and written as FormatSingle writes: 4,0441 (4,0780555...) gives "4,078056", where
// writing the nearest float would round a second time, to "4,078055".
std::string DecimalHoursText(float entry, std::string_view decimalSeparator);

// The entry as the line shows it: the shortest decimal that reads back as it, whose digits
// the split used. For up to seven significant digits that is the number typed, save where
// one float holds two such numbers (0,0009765869 is shown as 0,000976587). 0,59599995,
// held as 0,595999956, is shown as 0,59599996, where seven digits would show 0,596, a time
// of one whole hour, beside its 0,9999999 hours.
std::string ClockEntryText(float ClockEntry, std::string_view decimalSeparator);

// Asks for a clock time written H.MMSS (2 h 4 m 41 s as 2,0441), converts it to decimal
// hours and appends " Tid <entry> er <hours>" to List1, with <hours> as its result. A
// cancelled dialog changes nothing.
void ClockToDecimal(ConversionWindow& window, ClockFields& fields);

}  // namespace kalvorin
