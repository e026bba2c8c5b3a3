#include "number_entry.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "float_faults.h"
#include "number_text.h"
#include "run_time_error.h"

namespace kalvorin {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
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

CheckedNumber Check(std::string_view text, char decimalSeparator) {
    CheckedNumber number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        if (number.negative) number.text += '-';
        ++i;
    }

    bool seenSeparator = false;
    bool seenDigit = false;
    bool seenNonZero = false;
    long integerDigits = 0;  // significant digits before the separator
    long leadingFractionZeros = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            seenDigit = true;
            if (c != '0') seenNonZero = true;
            if (!seenSeparator && seenNonZero) ++integerDigits;
            if (seenSeparator && !seenNonZero) ++leadingFractionZeros;
            number.text += c;
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            number.text += '.';
        } else {
            break;
        }
    }
    if (!seenDigit) NotANumber();
    number.magnitude = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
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

float ParseSingle(std::string_view text, char decimalSeparator) {
    const CheckedNumber number = Check(TrimBlanks(text), decimalSeparator);
    float value = 0.0f;
    const char* first = number.text.data();
    const char* last = first + number.text.size();
    // Straight from the decimal digits to the nearest float: going through a double
    // would round twice.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (number.magnitude >= 0) throw RunTimeError(ErrorKind::Overflow);
        return number.negative ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != last) NotANumber();
    return value;
}

std::optional<float> PromptNumber(ConversionWindow& window, float entryValue) {
    const char separator = window.DecimalSeparator();
    const std::optional<std::string> answer =
        window.InputBox(std::string(kEntryPrompt), FormatSingle(entryValue, separator));
    // The toolkit does arithmetic of its own while the dialog is up; none of its
    // floating-point faults belong to this press.
    ClearArithmetic();
    if (!answer) return std::nullopt;
    return ParseSingle(*answer, separator);
}

}  // namespace kalvorin
