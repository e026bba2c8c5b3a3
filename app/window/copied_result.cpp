// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "copied_result.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

namespace kalvorin {

namespace {

// Minutes and seconds take two digits, hours as many as they need.
void AppendWhole(std::string& text, std::int64_t value, bool twoDigits) {
    std::array<char, 24> buffer{};
    char* start = buffer.data();
    if (twoDigits && value < 10) *start++ = '0';
    const auto [stop, error] = std::to_chars(start, buffer.data() + buffer.size(), value);
    text.append(buffer.data(), stop);
}

QString Copied(const DecimalHours& hours) { return QString::fromStdString(hours.text); }

QString Copied(const ClockTime& time) {
    // As a number of seconds, so that a minute or an hour of 60 would carry.
    const std::int64_t total =
        std::int64_t{time.hours} * 3600 + std::int64_t{time.minutes} * 60 + time.seconds;
    const std::int64_t magnitude = std::llabs(total);
    std::string text;
    if (total < 0) text += '-';
    AppendWhole(text, magnitude / 3600, false);
    text += ':';
    AppendWhole(text, magnitude / 60 % 60, true);
    text += ':';
    AppendWhole(text, magnitude % 60, true);
    return QString::fromStdString(text);
}

}  // namespace

QString CopiedResult(const LineResult& result) {
    return std::visit([](const auto& parts) { return Copied(parts); }, result);
}

}  // namespace kalvorin
