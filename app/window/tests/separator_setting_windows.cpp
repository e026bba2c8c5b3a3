// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <array>
#include <string>

#include "separator_setting.h"

// Writes the user's decimal symbol as the regional settings do, through the number
// format of the user's locale.
struct SeparatorSetting::Saved {
    std::wstring symbol;
};

SeparatorSetting::SeparatorSetting() : saved_(std::make_unique<Saved>()) {
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> symbol{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol.data(),
                        static_cast<int>(symbol.size())) > 0) {
        saved_->symbol = symbol.data();
    }
}

SeparatorSetting::~SeparatorSetting() {
    if (!saved_->symbol.empty()) {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_->symbol.c_str());
    }
}

bool SeparatorSetting::Set(const QString& separator) {
    return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.toStdWString().c_str()) !=
           0;
}
