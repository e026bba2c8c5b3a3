// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <optional>
#include <string_view>

#include "conversion_window.h"

namespace kalvorin {

// The prompt of the input dialog, shared by both conversions.
inline constexpr std::string_view kEntryPrompt = "Decimaltal: ";

// Asks for one number through the window's input dialog, titled with the value the
// caller's entry field holds now. Returns nothing when the user cancels; raises
// RunTimeError when the text is not a number that fits a float.
std::optional<float> PromptNumber(ConversionWindow& window, float entryValue);

// Reads a decimal number written with the given separator as the nearest 32-bit float.
// Accepts white space around the number, a sign (+, - or the minus sign U+2212), ASCII
// digits with at most one separator and an exponent (e or E, with a sign of its own).
// Raises TypeMismatch for anything else and Overflow beyond the float range; a value too
// small for a float reads as zero.
float ParseSingle(std::string_view text, std::string_view decimalSeparator);

}  // namespace kalvorin
