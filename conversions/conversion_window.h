// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <optional>
#include <string>
#include <variant>

#include "clock_time.h"

namespace kalvorin {

// The two list boxes a conversion can write its result into.
enum class ResultList {
    List1,  // clock times converted to decimal hours
    List2,  // decimal hours converted to clock times
};

// List1's result: the decimal hours as the line writes them, with its separator.
struct DecimalHours {
    std::string text;

    bool operator==(const DecimalHours&) const = default;
};

// The result a line shows, in the parts its conversion wrote it from: kept with the line,
// so that the window can copy the result alone without reading the line back.
using LineResult = std::variant<DecimalHours, ClockTime>;

// What a conversion needs of the window it runs in. The real window implements it
// with the toolkit; the tests implement it with a fake.
class ConversionWindow {
  public:
    virtual ~ConversionWindow() = default;

    // The decimal separator of the user's regional settings, in UTF-8, as UsableSeparator
    // gives it.
    virtual std::string DecimalSeparator() const = 0;

    // Shows the modal input dialog and returns the text typed, or nothing when the
    // user cancels it. Raises RunTimeError (TypeMismatch) for a text the dialog could
    // not take whole.
    virtual std::optional<std::string> InputBox(const std::string& prompt,
                                                const std::string& title) = 0;

    // Appends one line at the end of a list box, with the result it shows.
    virtual void AddItem(ResultList list, const std::string& line, const LineResult& result) = 0;
};

}  // namespace kalvorin
