#include "number_text.h"

#include <charconv>

namespace kalvorin {

std::string FormatSingle(float value, char decimalSeparator) {
    // Negative zero is still zero to the user.
    if (value == 0.0f) return "0";
    char buffer[32];
    // The %.7g form: seven significant digits, trailing zeros dropped.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string FormatInt16(std::int16_t value) {
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace kalvorin
