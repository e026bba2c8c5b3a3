// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "unicode_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kalvorin {

namespace {

// Every character with the Unicode White_Space property, written in UTF-8.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// Tells an ASCII character apart at once: a blank or control of the set, or none of it.
// Returns nothing for the first byte of a longer character.
std::optional<std::size_t> AsciiWhiteSpace(char c) {
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    return (c == ' ' || (c >= '\t' && c <= '\r')) ? 1 : 0;
}

}  // namespace

std::size_t WhiteSpaceAtStart(std::string_view text) {
    if (text.empty()) return 0;
    if (const auto ascii = AsciiWhiteSpace(text.front())) return *ascii;
    for (std::string_view space : kWhiteSpace) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

std::size_t WhiteSpaceAtEnd(std::string_view text) {
    if (text.empty()) return 0;
    if (const auto ascii = AsciiWhiteSpace(text.back())) return *ascii;
    for (std::string_view space : kWhiteSpace) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

bool ContainsWhiteSpace(std::string_view text) {
    return std::any_of(kWhiteSpace.begin(), kWhiteSpace.end(), [text](std::string_view space) {
        return text.find(space) != std::string_view::npos;
    });
}

std::string_view TrimWhiteSpace(std::string_view text) {
    while (const std::size_t size = WhiteSpaceAtStart(text)) text.remove_prefix(size);
    while (const std::size_t size = WhiteSpaceAtEnd(text)) text.remove_suffix(size);
    return text;
}

}  // namespace kalvorin
