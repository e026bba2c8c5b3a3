// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "number_entry.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "float_faults.h"
#include "number_text.h"
#include "run_time_error.h"
#include "unicode_text.h"

namespace kalvorin {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a sign at position i, if there is one: a plus, a hyphen-minus or the minus sign
// that pasted text often has. Tells whether it was a minus.
bool ReadSign(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
    if (text.substr(i).starts_with(kMinusSign)) {
        i += kMinusSign.size();
        return true;
    }
    return false;
}

[[noreturn]] void NotANumber() { throw RunTimeError(ErrorKind::TypeMismatch); }

// A number checked against the accepted grammar and rewritten in the form
// std::from_chars reads: a point as separator and no plus signs.
struct CheckedNumber {
    std::string text;
    bool negative = false;
    // Power of ten of the first non-zero digit, exponent included; tells an overflow
    // from an underflow when the value does not fit a float.
    long magnitude = 0;
};

CheckedNumber Check(std::string_view text, std::string_view decimalSeparator) {
    CheckedNumber number;
    std::size_t i = 0;
    number.negative = ReadSign(text, i);
    if (number.negative) number.text += '-';

    bool seenSeparator = false;
    bool seenDigit = false;
    bool seenNonZero = false;
    long integerDigits = 0;  // significant digits before the separator
    long leadingFractionZeros = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            seenDigit = true;
            if (c != '0') seenNonZero = true;
            if (!seenSeparator && seenNonZero) ++integerDigits;
            if (seenSeparator && !seenNonZero) ++leadingFractionZeros;
            number.text += c;
            ++i;
        } else if (!seenSeparator && !decimalSeparator.empty() &&
                   text.substr(i).starts_with(decimalSeparator)) {
            seenSeparator = true;
            number.text += '.';
            i += decimalSeparator.size();
        } else {
            break;
        }
    }
    if (!seenDigit) NotANumber();
    number.magnitude = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = ReadSign(text, i);
        number.text += 'e';
        if (negativeExponent) number.text += '-';
        long exponent = 0;
        const std::size_t firstExponentDigit = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Far beyond any float; saturating keeps the arithmetic defined.
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
            number.text += text[i];
        }
        if (i == firstExponentDigit) NotANumber();
        number.magnitude += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) NotANumber();
    return number;
}

}  // namespace

float ParseSingle(std::string_view text, std::string_view decimalSeparator) {
    const CheckedNumber number = Check(TrimWhiteSpace(text), decimalSeparator);
    float value = 0.0f;
    const char* first = number.text.data();
    const char* last = first + number.text.size();
    // Straight from the decimal digits to the nearest float: going through a double
    // would round twice.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (number.magnitude >= 0) throw RunTimeError(ErrorKind::Overflow, Range::Float);
        return number.negative ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != last) NotANumber();
    return value;
}

std::optional<float> PromptNumber(ConversionWindow& window, float entryValue) {
    const std::string separator = window.DecimalSeparator();
    const std::optional<std::string> answer =
        window.InputBox(std::string(kEntryPrompt), FormatSingle(entryValue, separator));
    // The toolkit does arithmetic of its own while the dialog is up; none of its
    // floating-point faults belong to this press.
    ClearArithmetic();
    if (!answer) return std::nullopt;
    return ParseSingle(*answer, separator);
}

}  // namespace kalvorin
