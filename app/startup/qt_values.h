// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace kalvorin {

// Values the user hands to Qt that Qt takes without a check of its own, checked before Qt
// reads them. Each returns the Danish complaint for standard error when Qt could not start
// with the value (it would crash, abort, hang or show no usable window), nothing when it can.

// QT_SCALE_FACTOR: Qt reads any number, and a huge one makes a window of gigabytes, zero,
// an infinity or a tiny one none at all, a negative one a window of one pixel.
std::optional<QString> UnusableScaleFactor(const QProcessEnvironment& environment);

// The file of -stylesheet: Qt reads all of it into memory, so a device such as /dev/zero
// ends the program and a named pipe holds it up for ever; one that is missing Qt passes
// over with a warning, which is a slip all the same.
std::optional<QString> UnusableStyleSheet(const QString& file);

}  // namespace kalvorin
