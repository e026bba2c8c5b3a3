// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "copied_result.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace kalvorin {

namespace {

const QString kIs = QStringLiteral(" er ");

QString AfterIs(const QString& line) {
    const qsizetype at = line.indexOf(kIs);
    return at < 0 ? QString() : line.mid(at + kIs.size());
}

bool ReadWhole(const QString& text, std::int64_t& value) {
    const std::string digits = text.toStdString();
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end;
}

// Minutes and seconds take two digits, hours as many as they need.
void AppendWhole(std::string& text, std::int64_t value, bool twoDigits) {
    std::array<char, 24> buffer{};
    char* start = buffer.data();
    if (twoDigits && value < 10) *start++ = '0';
    const auto [stop, error] = std::to_chars(start, buffer.data() + buffer.size(), value);
    text.append(buffer.data(), stop);
}

}  // namespace

QString DecimalHoursResult(const QString& line) { return AfterIs(line).trimmed(); }

QString DurationResult(const QString& line) {
    // "h t. m m. s s."
    const QStringList words = AfterIs(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    if (words.size() != 6 || words[1] != QLatin1String("t.") || words[3] != QLatin1String("m.") ||
        words[5] != QLatin1String("s.") || !ReadWhole(words[0], hours) ||
        !ReadWhole(words[2], minutes) || !ReadWhole(words[4], seconds)) {
        return {};
    }
    const std::int64_t total = hours * 3600 + minutes * 60 + seconds;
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

}  // namespace kalvorin
