// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "display_check.h"

namespace kalvorin {

// Windows and macOS always have their desktop; Qt reports anything else itself.
std::optional<QString> MissingDisplay(const QString& /*platformOption*/,
                                      const QString& /*displayOption*/,
                                      std::optional<std::uint32_t> /*visualOption*/,
                                      const QProcessEnvironment& /*environment*/,
                                      const QStringList& /*platformPluginFolders*/) {
    return std::nullopt;
}

std::optional<QString> MissingDisplay(const QString& /*platformOption*/,
                                      const QString& /*displayOption*/,
                                      std::optional<std::uint32_t> /*visualOption*/,
                                      const QProcessEnvironment& /*environment*/,
                                      std::shared_ptr<void>& /*hold*/) {
    return std::nullopt;
}

QStringList PlatformPluginFolders(const QProcessEnvironment& /*environment*/) { return {}; }

QString QtPlatformChoice(const QProcessEnvironment& environment) {
    return environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
}

}  // namespace kalvorin
