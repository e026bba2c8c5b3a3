// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "entry_checks.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "clock_to_decimal.h"
#include "decimal_to_clock.h"
#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"
#include "run_time_error.h"

namespace kalvorin::verify {

namespace {

std::string Describe(std::uint32_t bits, const std::string& what) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "0x%08x: ", static_cast<unsigned>(bits));
    return prefix + what;
}

std::string ShortestText(float value, std::string_view separator) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

// A written number whose digits are a one and zeros: a power of ten.
bool IsPowerOfTen(const std::string& text) {
    std::size_t ones = 0;
    for (char c : text) {
        if (c == 'E') break;
        if (c == '1') ++ones;
        if (c >= '2' && c <= '9') return false;
    }
    return ones == 1;
}

std::string CheckNumberText(float value, std::string_view separator) {
    if (std::string failure = CheckWrittenReadsBack(value, separator); !failure.empty()) {
        return failure;
    }
    const std::string exact = ShortestText(value, separator);
    try {
        const float same = ParseSingle(exact, separator);
        if (std::bit_cast<std::uint32_t>(same) != std::bit_cast<std::uint32_t>(value)) {
            return "\"" + exact + "\" does not read back as the same float";
        }
    } catch (const RunTimeError& error) {
        return "\"" + exact + "\" is refused: " + error.what();
    }
    return {};
}

std::string CheckClockToDecimal(float entry, std::string_view separator) {
    ClockFields fields;
    std::string text;
    std::string echo;
    try {
        ClearArithmetic();
        ConvertClockEntry(entry, fields);
        CheckArithmetic();
        text = DecimalHoursText(entry, separator);
        if (!std::isfinite(ParseSingle(text, separator))) {
            return "clock time is written \"" + text + "\", which is not finite";
        }
        // The line's entry is the decimal the split used: it must be the entry itself.
        echo = ClockEntryText(entry, separator);
        if (ParseSingle(echo, separator) != entry) {
            return "clock time is written \"" + echo + "\", which reads back as another float";
        }
    } catch (const RunTimeError& error) {
        return "clock time raises " + std::string(error.what()) + " (\"" +
               (echo.empty() ? text : echo) + "\")";
    }
    if (!std::isfinite(fields.DecimalHours)) return "clock time gives a non-finite result";
    return {};
}

std::string CheckDecimalToClock(float entry, std::string_view separator) {
    const float hours = std::floor(entry);
    const bool fits = hours >= -32768.0f && hours <= 32767.0f;
    try {
        ClearArithmetic();
        const ClockTime clock = SplitDecimalHours(entry);
        if (!fits) return "decimal hours out of range give no overflow";
        if (clock.minutes < 0 || clock.minutes > 59 || clock.seconds < 0 || clock.seconds > 59) {
            return "decimal hours give " + std::to_string(clock.minutes) + " m " +
                   std::to_string(clock.seconds) + " s";
        }
        // The line's entry is the decimal the split used: it must be the entry itself.
        const std::string echo = DecimalEntryText(entry, separator);
        if (ParseSingle(echo, separator) != entry) {
            return "decimal hours are written \"" + echo + "\", which reads back as another float";
        }
    } catch (const RunTimeError& error) {
        if (!fits && error.kind() == ErrorKind::Overflow) return {};
        return std::string("decimal hours raise ") + error.what();
    }
    return {};
}

}  // namespace

std::string CheckWrittenReadsBack(float value, std::string_view separator) {
    const std::string written = FormatSingle(value, separator);
    std::string again;
    try {
        const float read = ParseSingle(written, separator);
        if (!std::isfinite(read)) return "\"" + written + "\" reads as a non-finite value";
        again = FormatSingle(read, separator);
        if (again == written) return {};
        if (!IsPowerOfTen(written)) return "\"" + written + "\" reads back as \"" + again + "\"";
        const std::string third = FormatSingle(ParseSingle(again, separator), separator);
        if (third != again) return "\"" + again + "\" reads back as \"" + third + "\"";
    } catch (const RunTimeError& error) {
        return "\"" + (again.empty() ? written : again) + "\" is refused: " + error.what();
    }
    return {};
}

std::string CheckEntry(std::uint32_t bits) {
    const auto value = std::bit_cast<float>(bits);
    constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};
    const std::string_view separator = kSeparators[bits % 3];

    if (!std::isfinite(value)) {
        const std::string written = FormatSingle(value, separator);
        try {
            ParseSingle(written, separator);
            return Describe(bits, "\"" + written + "\" is read as a number");
        } catch (const RunTimeError& error) {
            if (error.kind() != ErrorKind::TypeMismatch) {
                return Describe(bits, "\"" + written + "\" raises " + error.what());
            }
        }
        return {};
    }

    for (const auto& check :
         {CheckNumberText(value, separator), CheckClockToDecimal(value, separator),
          CheckDecimalToClock(value, separator)}) {
        if (!check.empty()) return Describe(bits, check);
    }
    return {};
}

}  // namespace kalvorin::verify
