// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "qt_values.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform.h"

namespace kalvorin {

namespace {

// The scale factors the window is shown at: from a quarter of the size (its 8-point text
// already three pixels high) to eight times (beyond the densest screens, and still a window
// of some ten megapixels).
constexpr double least_scale = 0.25;
constexpr double most_scale = 8.0;

// A style sheet for the window is a few kilobytes; a megabyte is no style sheet.
constexpr qint64 most_style_sheet_bytes = qint64{1} << 20;

// A number as Qt reads QT_SCALE_FACTOR (QByteArray::toDouble): with a decimal point,
// whatever the regional settings, as std::from_chars reads it; spaces around it and a sign
// allowed.
std::optional<double> QtReal(const QString& value) {
    const QByteArray text = value.trimmed().toLatin1();
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double number = 0;
    const auto [end, fault] = std::from_chars(first, last, number);
    if (first == last || fault != std::errc{} || end != last) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<QString> UnusableScaleFactor(const QProcessEnvironment& environment) {
    const QString variable = QStringLiteral("QT_SCALE_FACTOR");
    const QString value = environment.value(variable);
    if (value.isEmpty()) {
        return std::nullopt;  // as if it were not set, to Qt as well
    }
    const std::optional<double> factor = QtReal(value);
    if (factor && std::isfinite(*factor) && *factor >= least_scale && *factor <= most_scale) {
        return std::nullopt;
    }
    return QStringLiteral(
               "kalvorin2: vinduet kan ikke vises med %1=%2: skaleringen skal være et tal fra "
               "0.25 til 8, med punktum, som Qt læser det.\n")
        .arg(variable, value);
}

std::optional<QString> UnusableStyleSheet(const QString& file) {
    const QString program = QStringLiteral("kalvorin2");
    const QFileInfo info(file);
    if (file.isEmpty()) {
        return MistakeText(program, QStringLiteral("tilvalget '-stylesheet' mangler sin fil"));
    }
    if (!info.exists()) {
        return MistakeText(program, QStringLiteral("stylesheet-filen '%1' findes ikke").arg(file));
    }
    if (!info.isFile()) {
        return MistakeText(program, QStringLiteral("'%1' er ikke en almindelig fil og kan ikke "
                                                   "bruges som stylesheet")
                                        .arg(file));
    }
    if (info.size() > most_style_sheet_bytes) {
        return MistakeText(program, QStringLiteral("stylesheet-filen '%1' er over 1 MiB; et "
                                                   "stylesheet fylder nogle få kilobyte")
                                        .arg(file));
    }
    QFile sheet(file);
    if (!sheet.open(QIODevice::ReadOnly)) {
        return MistakeText(program,
                           QStringLiteral("stylesheet-filen '%1' kan ikke læses").arg(file));
    }
    return std::nullopt;
}

}  // namespace kalvorin
