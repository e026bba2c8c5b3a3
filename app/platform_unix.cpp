// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QLocale>

#include "platform.h"

std::string RegionalDecimalSeparator() {
    // Taken from the system locale itself: one rebuilt from its name loses the user's own
    // number format.
    return QLocale::system().decimalPoint().toStdString();
}
