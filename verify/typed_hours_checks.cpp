// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "typed_hours_checks.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "clock_to_decimal.h"
#include "conversion_window.h"
#include "decimal_to_clock.h"
#include "number_entry.h"
#include "run_time_error.h"

namespace kalvorin::verify {

namespace {

std::int64_t Pow10(int power) {
    std::int64_t value = 1;
    for (int i = 0; i < power; ++i) value *= 10;
    return value;
}

std::string Whole(std::int64_t value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, written.ptr};
}

// Answers one dialog with the entry and keeps the lines appended to one list.
class OneEntryWindow : public ConversionWindow {
  public:
    OneEntryWindow(std::string entry, std::string_view separator, ResultList list)
        : entry_(std::move(entry)), separator_(separator), list_(list) {}

    std::string DecimalSeparator() const override { return separator_; }

    std::optional<std::string> InputBox(const std::string& /*prompt*/,
                                        const std::string& /*title*/) override {
        return entry_;
    }

    void AddItem(ResultList list, const std::string& line, const LineResult& /*result*/) override {
        if (list == list_) lines.push_back(line);
    }

    std::vector<std::string> lines;

  private:
    std::string entry_;
    std::string separator_;
    ResultList list_;
};

// A written number as digits times a power of ten: digits * 10^power.
struct Scaled {
    bool negative = false;
    std::int64_t digits = 0;
    int power = 0;
};

// Reads a number as the line writes it ("-0,0008333333", "1E-05") by hand, so that no
// float enters the comparison; nothing when it is not written so.
std::optional<Scaled> ReadEcho(std::string_view text, std::string_view separator) {
    Scaled number;
    if (text.starts_with('-')) {
        number.negative = true;
        text.remove_prefix(1);
    }
    bool afterSeparator = false;
    std::size_t digits = 0;
    while (!text.empty() && text.front() != 'E') {
        if (!afterSeparator && text.starts_with(separator)) {
            afterSeparator = true;
            text.remove_prefix(separator.size());
            continue;
        }
        const char c = text.front();
        if (c < '0' || c > '9' || ++digits > 18) return std::nullopt;
        number.digits = number.digits * 10 + (c - '0');
        if (afterSeparator) --number.power;
        text.remove_prefix(1);
    }
    if (digits == 0) return std::nullopt;
    if (!text.empty()) {
        text.remove_prefix(1);
        const bool below = text.starts_with('-');
        if (!below && !text.starts_with('+')) return std::nullopt;
        int exponent = 0;
        const auto [end, error] =
            std::from_chars(text.data() + 1, text.data() + text.size(), exponent);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        number.power += below ? -exponent : exponent;
    }
    return number;
}

bool SameValue(Scaled a, TypedHours typed) {
    if (a.digits == 0) return typed.units == 0;
    Scaled b{typed.units < 0, typed.units < 0 ? -typed.units : typed.units, -typed.decimals};
    if (a.negative != b.negative) return false;
    if (a.power < b.power) std::swap(a, b);
    // Eighteen digits at most, so a power of ten apart by more than that is no match.
    if (a.power - b.power > 18) return false;
    for (; a.power > b.power; --a.power) {
        if (a.digits > b.digits) return false;  // it only grows from here
        a.digits *= 10;
    }
    return a.digits == b.digits;
}

}  // namespace

std::string_view SeparatorFor(TypedHours hours) {
    constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};
    return kSeparators[(hours.units % 3 + 3) % 3];
}

std::string TypedText(TypedHours hours, std::string_view separator) {
    const std::int64_t scale = Pow10(hours.decimals);
    const std::int64_t magnitude = hours.units < 0 ? -hours.units : hours.units;
    std::string text = hours.units < 0 ? "-" : "";
    text += Whole(magnitude / scale);
    if (hours.decimals > 0) {
        const std::string fraction = Whole(magnitude % scale + scale);  // a leading 1
        text += separator;
        text += fraction.substr(1);
    }
    return text;
}

ExpectedClock ExactClock(TypedHours hours) {
    const std::int64_t scale = Pow10(hours.decimals);
    ExpectedClock clock;
    clock.hours = hours.units / scale;
    if (hours.units % scale < 0) --clock.hours;  // the floor, not toward zero
    // Everything below is in units of 10^-decimals: the rest of the hour, then minutes.
    const std::int64_t rest = hours.units - clock.hours * scale;
    const std::int64_t minuteUnits = rest * 60;
    clock.minutes = minuteUnits / scale;
    const std::int64_t secondUnits = minuteUnits % scale * 60;
    clock.seconds = secondUnits / scale;
    const std::int64_t twiceLeft = 2 * (secondUnits % scale);
    if (twiceLeft > scale || (twiceLeft == scale && clock.seconds % 2 == 1)) ++clock.seconds;
    if (clock.seconds == 60) {
        clock.seconds = 0;
        ++clock.minutes;
    }
    if (clock.minutes == 60) {
        clock.minutes = 0;
        ++clock.hours;
    }
    return clock;
}

TypedResult CheckTypedHours(TypedHours hours, std::string_view separator) {
    const std::string entry = TypedText(hours, separator);
    OneEntryWindow window(entry, separator, ResultList::List2);
    try {
        DecimalToClock(window);
    } catch (const RunTimeError& error) {
        return {TypedFault::Refused, entry + " raises " + error.what()};
    }
    if (window.lines.size() != 1) return {TypedFault::Refused, entry + " appends no one line"};
    const std::string& line = window.lines.front();
    const std::string_view start = "Tital  ";
    const std::size_t is = line.find(" er  ");
    if (!line.starts_with(start) || is == std::string::npos) {
        return {TypedFault::Refused, entry + " gives \"" + line + "\""};
    }

    const ExpectedClock clock = ExactClock(hours);
    const std::string split = " er  " + Whole(clock.hours) + " t. " + Whole(clock.minutes) +
                              " m. " + Whole(clock.seconds) + " s. ";
    if (line.substr(is) != split) {
        return {TypedFault::Split, entry + " gives \"" + line + "\", not \"" + split + "\""};
    }
    const std::string_view echo = std::string_view(line).substr(start.size(), is - start.size());
    const std::optional<Scaled> read = ReadEcho(echo, separator);
    if (!read || !SameValue(*read, hours)) {
        return {TypedFault::Echo, entry + " is written \"" + std::string(echo) + "\""};
    }
    return {};
}

TypedResult CheckTypedClockEntry(TypedHours hours, std::string_view separator) {
    const std::string entry = TypedText(hours, separator);
    OneEntryWindow window(entry, separator, ResultList::List1);
    ClockFields fields;
    try {
        ClockToDecimal(window, fields);
    } catch (const RunTimeError& error) {
        return {TypedFault::Refused, entry + " raises " + error.what() + " in Tidspunkt"};
    }
    if (window.lines.size() != 1) {
        return {TypedFault::Refused, entry + " appends no one line in Tidspunkt"};
    }
    const std::string& line = window.lines.front();
    const std::string_view start = " Tid ";
    const std::size_t is = line.find(" er ");
    if (!line.starts_with(start) || is == std::string::npos) {
        return {TypedFault::Refused, entry + " gives \"" + line + "\""};
    }
    const std::string echo = line.substr(start.size(), is - start.size());
    const std::optional<Scaled> read = ReadEcho(echo, separator);
    if (!read || !SameValue(*read, hours)) {
        return {TypedFault::Echo, entry + " is written \"" + echo + "\" in Tidspunkt"};
    }
    try {
        if (ParseSingle(echo, separator) != fields.ClockEntry) {
            return {TypedFault::Echo,
                    entry + " is written \"" + echo + "\", which reads back as another float"};
        }
    } catch (const RunTimeError& error) {
        return {TypedFault::Echo,
                entry + " is written \"" + echo + "\", which raises " + error.what()};
    }
    return {};
}

}  // namespace kalvorin::verify
