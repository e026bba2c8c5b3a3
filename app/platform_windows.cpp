// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <QString>

#include <array>

#include "platform.h"

std::string RegionalDecimalSeparator() {
    // The user's number format as it is now. Qt asks by the locale id it took at start,
    // which a change of the user's locale would leave behind.
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> symbol{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol.data(),
                                       static_cast<int>(symbol.size()));
    if (length <= 1) return {};
    return QString::fromWCharArray(symbol.data(), length - 1).toStdString();
}
