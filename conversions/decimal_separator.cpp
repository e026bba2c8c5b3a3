// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "decimal_separator.h"

#include <algorithm>

#include "unicode_text.h"

namespace kalvorin {

namespace {

bool PartOfANumber(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E';
}

}  // namespace

std::string UsableSeparator(std::string_view regional) {
    const bool ambiguous =
        regional.empty() || std::any_of(regional.begin(), regional.end(), PartOfANumber) ||
        regional.find(kMinusSign) != std::string_view::npos || ContainsWhiteSpace(regional);
    return ambiguous ? "." : std::string(regional);
}

}  // namespace kalvorin
