// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kalvorin {

// What the command line asks for before any window exists.
enum class StartRequest { OpenWindow, ShowHelp, ShowVersion, Mistake };

struct CommandLine {
    StartRequest request = StartRequest::OpenWindow;
    // The help or version text, or the complaint, as the user is to see it.
    QString answer;
    // The platform and X display that Qt will be asked for, empty when not given.
    QString platform;
    QString display;
    // The X11 visual Qt is to make the window with (-visual), and the style sheet Qt is to
    // read (-stylesheet), when given.
    std::optional<std::uint32_t> visual;
    std::optional<QString> styleSheet;
};

// Reads the arguments (the program's name first) as Qt will read them, given the platform
// Qt chooses before its options (from the environment): --help, --version, the system's
// own switch for help and every option in the form Qt itself takes it, which Qt then reads
// again; anything else, such as a form Qt would pass over, is a mistake.
CommandLine ReadCommandLine(const QStringList& arguments,
                            const QString& qtPlatform = QStringLiteral("xcb"));

}  // namespace kalvorin
