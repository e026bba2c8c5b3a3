// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "start_up.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include "command_line.h"
#include "display_check.h"
#include "platform.h"
#include "qt_values.h"

namespace kalvorin {

std::optional<int> EndBeforeWindow(int argc, char* argv[], std::shared_ptr<void>& displayHold) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const CommandLine commandLine =
        ReadCommandLine(ProgramArguments(argc, argv), QtPlatformChoice(environment));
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
    if (const auto unusable = UnusableScaleFactor(environment)) {
        ShowComplaint(*unusable);
        return 2;
    }
    if (commandLine.styleSheet) {
        if (const auto unusable = UnusableStyleSheet(*commandLine.styleSheet)) {
            ShowComplaint(*unusable);
            return 2;
        }
    }
    if (const auto missing = MissingDisplay(commandLine.platform, commandLine.display,
                                            commandLine.visual, environment, displayHold)) {
        ShowComplaint(*missing);
        return 1;
    }
    return std::nullopt;
}

void EndWithoutScreen() {
    if (QGuiApplication::primaryScreen() != nullptr) {
        return;
    }
    ShowComplaint(QStringLiteral("kalvorin2: KALVORIN 2 kræver et grafisk skrivebord, men Qt's "
                                 "platform %1 fandt ingen skærm at vise vinduet på.\n")
                      .arg(QGuiApplication::platformName()));
    // As PlatformStartMessage: not through the platform's teardown, which a platform that
    // found no screen does not finish cleanly (linuxfb leaves its keyboard's tables).
    std::_Exit(1);
}

void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        const QString line = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
        std::fputs(line.toLocal8Bit().constData(), stderr);
        return;
    }
    ShowComplaint(
        QStringLiteral("kalvorin2: KALVORIN 2 kræver et grafisk skrivebord, men Qt "
                       "kunne ikke starte den platform, der blev bedt om (-platform "
                       "eller QT_QPA_PLATFORM).\n"));
    std::_Exit(1);
}

}  // namespace kalvorin
