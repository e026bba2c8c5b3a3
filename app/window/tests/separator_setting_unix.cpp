// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <private/qlocale_p.h>

#include "separator_setting.h"

// The C library reads its locale once; Qt lets a program stand in for the system's
// locale, which QLocale::system() then asks at each use, as it asks the system.
// Qt after 6.4 hands the query's argument over by rvalue reference.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using QueryArgument = QVariant&&;
#else
using QueryArgument = QVariant;
#endif

struct SeparatorSetting::Saved : QSystemLocale {
    QVariant query(QueryType type, QueryArgument in) const override {
        if (type == DecimalPoint) return separator;
        return QSystemLocale::query(type, std::move(in));
    }
    QString separator;
};

SeparatorSetting::SeparatorSetting() : saved_(std::make_unique<Saved>()) {
    saved_->separator = QLocale::system().decimalPoint();
}

SeparatorSetting::~SeparatorSetting() = default;

bool SeparatorSetting::Set(const QString& separator) {
    saved_->separator = separator;
    return true;
}
