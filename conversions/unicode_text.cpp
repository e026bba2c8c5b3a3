#include "unicode_text.h"

#include <algorithm>
#include <array>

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

}  // namespace

std::size_t WhiteSpaceAtStart(std::string_view text) {
    for (std::string_view space : kWhiteSpace) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

std::size_t WhiteSpaceAtEnd(std::string_view text) {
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
