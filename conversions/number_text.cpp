// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "number_text.h"

#include <charconv>
#include <cstdlib>

namespace kalvorin {

namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::string FormatSingle(float value, std::string_view decimalSeparator) {
    // Negative zero is still zero to the user.
    if (value == 0.0f) return "0";
    // Rounded once, from the float's exact binary value, to "-d.dddddde+XX".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    // No conversion gives an infinity or NaN; should one come, it is written as the
    // standard library writes it, which reads back as no number.
    if (e == std::string_view::npos) return std::string(text);
    const bool negative = text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    std::string digits(1, text[first]);
    digits += text.substr(first + 2, e - first - 2);
    int exponent = 0;
    const char* exponentStart = text.data() + e + 1;
    if (*exponentStart == '+') ++exponentStart;
    std::from_chars(exponentStart, text.data() + text.size(), exponent);
    return FormatSignificant(negative, digits, exponent, decimalSeparator);
}

std::string FormatSignificant(bool negative, std::string_view digits, int exponent,
                              std::string_view decimalSeparator) {
    while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
    if (digits.empty()) return "0";

    std::string text = negative ? "-" : "";
    // The %g rule for seven digits: an exponent when fixed notation would need more than
    // seven whole digits or more than four zeros after the separator.
    if (exponent < -4 || exponent >= kSignificantDigits) {
        text += digits.front();
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) text += '0';
        char buffer[8];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        text.append(buffer, written.ptr);
    } else if (exponent < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += decimalSeparator;
            text += digits.substr(whole);
        }
    }
    return text;
}

std::string FormatInt16(std::int16_t value) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace kalvorin
