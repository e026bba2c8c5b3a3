// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "start_up.h"

#include <QProcessEnvironment>
#include <QStringList>

#include "command_line.h"
#include "display_check.h"
#include "platform.h"

std::optional<int> EndBeforeWindow(int argc, char* argv[]) {
    const CommandLine commandLine = ReadCommandLine(ProgramArguments(argc, argv));
    switch (commandLine.request) {
        case StartRequest::ShowHelp:
        case StartRequest::ShowVersion:
            ShowAnswer(commandLine.answer);
            return 0;
        case StartRequest::Mistake:
            ShowComplaint(commandLine.answer);
            return 2;
        case StartRequest::OpenWindow:
            break;
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const auto missing =
            MissingDisplay(commandLine, environment, PlatformPluginFolders(environment))) {
        ShowComplaint(*missing);
        return 1;
    }
    return std::nullopt;
}
