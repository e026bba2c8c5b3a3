// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "start_up.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "command_line.h"
#include "display_check.h"

namespace {

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> EndBeforeWindow(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const CommandLine commandLine = ReadCommandLine(arguments, QtPlatformChoice(environment));
    switch (commandLine.request) {
        case StartRequest::ShowHelp:
        case StartRequest::ShowVersion:
            Write(stdout, commandLine.answer);
            return 0;
        case StartRequest::Mistake:
            Write(stderr, commandLine.answer);
            return 2;
        case StartRequest::OpenWindow:
            break;
    }
    if (const auto missing =
            MissingDisplay(commandLine, environment, PlatformPluginFolders(environment))) {
        Write(stderr, *missing);
        return 1;
    }
    return std::nullopt;
}

void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        Write(stderr, qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
        return;
    }
    Write(stderr, QStringLiteral("kalvorin2: KALVORIN 2 kræver et grafisk skrivebord, men Qt "
                                 "kunne ikke starte den platform, der blev bedt om (-platform "
                                 "eller QT_QPA_PLATFORM).\n"));
    std::_Exit(1);
}
