// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace kalvorin {

// Whether the window system Qt is about to be asked for can be reached and show the window,
// decided before Qt tries (Qt aborts with a core dump when it cannot reach one, waits
// forever for an X server that takes the connection and never answers, and crashes on a
// visual the screen lacks or paints nothing below 15 bits of colour). Returns the one Danish
// line for standard error when no display answers or the one that answers cannot show the
// window, naming the variables that were looked at; nothing when one answers and can, or
// when the platform needs no display (offscreen, Windows).
// Qt's Wayland platform counts only where one of the folders holds its plugin, which on
// Debian comes in qt6-wayland, a package that is only recommended.
// platformOption and displayOption are the command line's -platform and -display, empty
// when not given; visualOption its -visual, the X11 visual Qt is to make the window with.
std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      std::optional<std::uint32_t> visualOption,
                                      const QProcessEnvironment& environment,
                                      const QStringList& platformPluginFolders);
// The same with Qt's own folders (PlatformPluginFolders), looked up only once a Wayland
// compositor answers: before QApplication, that reads Qt's configuration, which
// QApplication then reads again. The connection the check made to an X server that answers
// is handed to hold, to be kept open until Qt has made its own: an X server whose last
// client leaves resets, and turns connections away meanwhile (Xvfb, as xvfb-run starts it).
std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      std::optional<std::uint32_t> visualOption,
                                      const QProcessEnvironment& environment,
                                      std::shared_ptr<void>& hold);

// The platform, or the list of them, that Qt starts with before it reads its options.
QString QtPlatformChoice(const QProcessEnvironment& environment);

// The folders Qt looks for its platform plugins in: QT_QPA_PLATFORM_PLUGIN_PATH, then
// its own.
QStringList PlatformPluginFolders(const QProcessEnvironment& environment);

}  // namespace kalvorin
