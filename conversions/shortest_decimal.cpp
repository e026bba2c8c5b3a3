// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "shortest_decimal.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "number_text.h"

namespace kalvorin {

ShortestDecimal ShortestDigits(float value) {
    ShortestDecimal decimal;
    decimal.negative = std::signbit(value);
    if (!std::isfinite(value) || value == 0.0f) return decimal;
    // Without a precision, to_chars writes the shortest text that reads back as the value:
    // "3.2767998e+04".
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    decimal.digits = text.front();
    if (e > 1) decimal.digits += text.substr(2, e - 2);
    const char* exponent = text.data() + e + 1;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, text.data() + text.size(), decimal.exponent);
    return decimal;
}

std::string FormatShortest(const ShortestDecimal& decimal, std::string_view decimalSeparator) {
    return FormatSignificant(decimal.negative, decimal.digits, decimal.exponent, decimalSeparator);
}

}  // namespace kalvorin
