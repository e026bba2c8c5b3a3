// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "clock_digits.h"

#include <charconv>

#include "shortest_decimal.h"

namespace kalvorin {

namespace {

std::uint32_t ReadWhole(std::string_view digits) {
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

ClockDigits SplitByDigits(float entry) {
    // The digits the line shows the entry with, so that the split cannot differ from them.
    const ShortestDecimal typed = ShortestDigits(entry);
    ClockDigits clock;
    clock.negative = typed.negative;
    // Below 2^23 the first digit is at most the millions; a tiny entry has about 50 zeros
    // after the separator before its digits.
    std::string whole = "0";
    std::string fraction;
    if (typed.exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(typed.exponent) + 1;
        whole = typed.digits.substr(0, wholeDigits);
        whole.resize(wholeDigits, '0');
        if (typed.digits.size() > wholeDigits) fraction = typed.digits.substr(wholeDigits);
    } else if (!typed.digits.empty()) {
        fraction.assign(static_cast<std::size_t>(-typed.exponent - 1), '0');
        fraction += typed.digits;
    }
    if (fraction.size() < 4) fraction.resize(4, '0');
    clock.hours = ReadWhole(whole);
    clock.minutes = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    clock.seconds = fraction.substr(2);
    return clock;
}

double SecondsOf(const ClockDigits& clock) {
    const std::string text = clock.seconds.substr(0, 2) + "." + clock.seconds.substr(2);
    double seconds = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

HoursDigits ExactHoursDigits(const ClockDigits& clock, std::size_t count) {
    // The time in seconds is a whole number once the seconds' fraction digits are moved
    // before the separator: (H * 3600 + MM * 60 + SS) followed by those digits. Dividing
    // its digits by 3600 one by one gives the hours exactly, digit after digit.
    const std::uint64_t wholeSeconds = std::uint64_t{clock.hours} * 3600 +
                                       static_cast<std::uint64_t>(clock.minutes) * 60 +
                                       ReadWhole(std::string_view(clock.seconds).substr(0, 2));
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, wholeSeconds);
    const std::string_view fraction = std::string_view(clock.seconds).substr(2);
    const std::string numerator = std::string(buffer, written.ptr) + std::string(fraction);

    HoursDigits result;
    // The power of ten, in hours, of the quotient's digit above the numerator's first.
    const int top = static_cast<int>(numerator.size() - fraction.size()) - 1;
    std::uint32_t remainder = 0;
    for (std::size_t i = 0; result.digits.size() < count; ++i) {
        if (i >= numerator.size() && remainder == 0) break;  // nothing more to divide
        const std::uint32_t digit = i < numerator.size() ? numerator[i] - '0' : 0;
        remainder = remainder * 10 + digit;
        const auto quotient = static_cast<char>('0' + remainder / 3600);
        remainder %= 3600;
        if (result.digits.empty() && quotient == '0') continue;
        if (result.digits.empty()) result.exponent = top - static_cast<int>(i);
        result.digits += quotient;
    }
    result.rest = remainder;
    return result;
}

HoursDigits RoundedAtLastDigit(HoursDigits cut) {
    std::string& digits = cut.digits;
    const bool tie = 2 * cut.rest == 3600;
    const bool up = 2 * cut.rest > 3600 || (tie && (digits.back() - '0') % 2 == 1);
    cut.rest = 0;
    if (!up) return cut;
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++cut.exponent;
    } else {
        ++digits[i - 1];
    }
    return cut;
}

}  // namespace kalvorin
