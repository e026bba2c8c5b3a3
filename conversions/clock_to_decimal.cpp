#include "clock_to_decimal.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"

namespace kalvorin {

namespace {

// A clock time read by its decimal digits: hours, then two digits of minutes, then
// seconds with any further digits as their fraction.
struct ClockDigits {
    double hours = 0.0;
    int minutes = 0;
    double seconds = 0.0;
};

double ReadDigits(std::string_view digits) {
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Split by the shortest decimal that reads back as the entry, which is what the user typed
// for any clock time of up to seven significant digits. Splitting the binary value instead
// would turn 1,3 (held as 1,29999995) into 1 h 29 m 99,99962 s.
ClockDigits SplitByDigits(float magnitude) {
    // From 2^23 up every float is a whole number: there is nothing after the separator.
    if (magnitude >= 8388608.0f) return {magnitude, 0, 0.0};

    // Below 2^23 the shortest fixed form has at most 7 whole and about 50 fraction digits.
    char buffer[96];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');

    std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
    if (fraction.size() < 4) fraction.resize(4, '0');

    ClockDigits clock;
    clock.hours = ReadDigits(text.substr(0, point));
    clock.minutes = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    clock.seconds = ReadDigits(fraction.substr(2, 2) + "." + fraction.substr(4));
    return clock;
}

}  // namespace

void ConvertClockEntry(float entry, ClockFields& fields) {
    fields.ClockEntry = entry;
    // A negative time is the negative of its magnitude, not floored: -2,0441 is
    // -(2 h 4 m 41 s).
    const double sign = std::signbit(entry) ? -1.0 : 1.0;
    const ClockDigits clock = SplitByDigits(std::fabs(entry));
    const double minutesAsHours = clock.minutes / 60.0;
    const double secondsAsHours = clock.seconds / 3600.0;

    fields.ClockHours = static_cast<float>(sign * clock.hours);
    fields.MinutePart = static_cast<float>(sign * (clock.minutes + clock.seconds / 100.0));
    fields.ClockMinutes = static_cast<float>(sign * clock.minutes);
    fields.ClockSeconds = static_cast<float>(sign * clock.seconds);
    fields.MinutesAsHours = static_cast<float>(sign * minutesAsHours);
    fields.SecondsAsHours = static_cast<float>(sign * secondsAsHours);
    // Summed in double and rounded once: the nearest float to the exact time, where
    // adding the rounded fields would round twice.
    fields.DecimalHours =
        static_cast<float>(sign * (clock.hours + minutesAsHours + secondsAsHours));
}

void ClockToDecimal(ConversionWindow& window, ClockFields& fields) {
    const std::optional<float> entry = PromptNumber(window, fields.ClockEntry);
    if (!entry) return;
    ConvertClockEntry(*entry, fields);
    CheckArithmetic();

    const char separator = window.DecimalSeparator();
    window.AddItem(ResultList::List1, " Tid " + FormatSingle(fields.ClockEntry, separator) +
                                          " er " + FormatSingle(fields.DecimalHours, separator));
}

}  // namespace kalvorin
