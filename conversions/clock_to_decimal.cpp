// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "clock_to_decimal.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "clock_digits.h"
#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"
#include "shortest_decimal.h"

namespace kalvorin {

namespace {

// From 2^23 up every float is a whole number: there is nothing after the separator.
constexpr float kWholeFromHere = 8388608.0f;

// Enough digits that no float, and no midpoint between two, lies between the cut-off
// digits and the exact value: those need at most about 115 significant digits.
constexpr std::size_t kDigitsForAFloat = 128;

constexpr std::size_t kShownDigits = 7;

// The float nearest to the exact time, rounded once.
float NearestFloat(const ClockDigits& clock) {
    const HoursDigits exact = ExactHoursDigits(clock, kDigitsForAFloat);
    if (exact.digits.empty()) return clock.negative ? -0.0f : 0.0f;
    // A digit one beyond the cut stands for the rest: it keeps the value on the right
    // side of any midpoint, without being one.
    std::string text = exact.digits + (exact.rest != 0 ? "1" : "") + "e";
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer,
                                       exact.exponent - static_cast<int>(text.size()) + 2);
    text.append(buffer, written.ptr);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too small for a float: the nearest is zero.
    if (error == std::errc::result_out_of_range) value = 0.0f;
    return clock.negative ? -value : value;
}

// The exact time rounded once to seven significant digits, a tie going to the even one.
std::string ExactText(const ClockDigits& clock, std::string_view separator) {
    const HoursDigits rounded = RoundedAtLastDigit(ExactHoursDigits(clock, kShownDigits));
    return FormatSignificant(clock.negative, rounded.digits, rounded.exponent, separator);
}

}  // namespace

void ConvertClockEntry(float entry, ClockFields& fields) {
    fields.ClockEntry = entry;
    if (std::fabs(entry) >= kWholeFromHere) {
        fields.ClockHours = entry;
        fields.MinutePart = fields.ClockMinutes = fields.ClockSeconds = 0.0f;
        fields.MinutesAsHours = fields.SecondsAsHours = 0.0f;
        fields.DecimalHours = entry;
        return;
    }
    const ClockDigits clock = SplitByDigits(entry);
    const double sign = clock.negative ? -1.0 : 1.0;
    const double seconds = SecondsOf(clock);
    fields.ClockHours = static_cast<float>(sign * clock.hours);
    fields.MinutePart = static_cast<float>(sign * (clock.minutes + seconds / 100.0));
    fields.ClockMinutes = static_cast<float>(sign * clock.minutes);
    fields.ClockSeconds = static_cast<float>(sign * seconds);
    fields.MinutesAsHours = static_cast<float>(sign * clock.minutes / 60.0);
    fields.SecondsAsHours = static_cast<float>(sign * seconds / 3600.0);
    fields.DecimalHours = NearestFloat(clock);
}

std::string DecimalHoursText(float entry, std::string_view decimalSeparator) {
    // A whole number of hours is its own value, exact in the float.
    if (std::fabs(entry) >= kWholeFromHere) return FormatSingle(entry, decimalSeparator);
    return ExactText(SplitByDigits(entry), decimalSeparator);
}

std::string ClockEntryText(float ClockEntry, std::string_view decimalSeparator) {
    return FormatShortest(ShortestDigits(ClockEntry), decimalSeparator);
}

void ClockToDecimal(ConversionWindow& window, ClockFields& fields) {
    const std::optional<float> entry = PromptNumber(window, fields.ClockEntry);
    if (!entry) return;
    ConvertClockEntry(*entry, fields);
    CheckArithmetic();

    const std::string separator = window.DecimalSeparator();
    DecimalHours hours{DecimalHoursText(fields.ClockEntry, separator)};
    window.AddItem(ResultList::List1,
                   " Tid " + ClockEntryText(fields.ClockEntry, separator) + " er " + hours.text,
                   hours);
}

}  // namespace kalvorin
