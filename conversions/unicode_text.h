// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstddef>
#include <string_view>

namespace kalvorin {

// U+2212 MINUS SIGN, which text from other programs often writes for a minus.
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// The length in bytes of the Unicode white space character that starts the UTF-8 text,
// or 0 when it starts with something else (or is empty).
std::size_t WhiteSpaceAtStart(std::string_view text);

// The same for the character that ends the text.
std::size_t WhiteSpaceAtEnd(std::string_view text);

// Whether the text holds a white space character anywhere.
bool ContainsWhiteSpace(std::string_view text);

// The text without the white space before and after it.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace kalvorin
