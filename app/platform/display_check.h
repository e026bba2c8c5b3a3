// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace kalvorin {

// Whether the window system Qt is about to be asked for can be reached, decided before
// Qt tries (Qt aborts with a core dump when it cannot). Returns the one Danish line for
// standard error when no display answers, naming the variables that were looked at;
// nothing when one answers or when the platform needs no display (offscreen, Windows).
// Qt's Wayland platform counts only where one of the folders holds its plugin, which on
// Debian comes in qt6-wayland, a package that is only recommended.
// platformOption and displayOption are the command line's -platform and -display, empty
// when not given.
std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      const QProcessEnvironment& environment,
                                      const QStringList& platformPluginFolders);
// The same with Qt's own folders (PlatformPluginFolders), looked up only once a Wayland
// compositor answers: before QApplication, that reads Qt's configuration, which
// QApplication then reads again.
std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      const QProcessEnvironment& environment);

// The platform, or the list of them, that Qt starts with before it reads its options.
QString QtPlatformChoice(const QProcessEnvironment& environment);

// The folders Qt looks for its platform plugins in: QT_QPA_PLATFORM_PLUGIN_PATH, then
// its own.
QStringList PlatformPluginFolders(const QProcessEnvironment& environment);

}  // namespace kalvorin
