// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <array>

#include "platform.h"

namespace {

struct OptionText {
    const char* name;
    const char* value;  // nullptr when the option takes none
    const char* description;
};

// The options QApplication reads from the command line, described in Danish.
constexpr std::array qt_options{
    OptionText{"platform", "navn[:tilvalg]", "Platformen: xcb, wayland, offscreen ..."},
    OptionText{"platformpluginpath", "mappe", "Mappe med Qt's platform-plugins"},
    OptionText{"platformtheme", "tema", "Platformens tema"},
    OptionText{"plugin", "plugin", "Endnu et plugin at indlæse (flere gange)"},
    OptionText{"display", "skærm", "X11-skærmen, i stedet for DISPLAY"},
    OptionText{"qwindowgeometry", "geometri", "Vinduets størrelse og sted, som 512x349+50+50"},
    OptionText{"geometry", "geometri", "Det samme som -qwindowgeometry (under X11)"},
    OptionText{"qwindowtitle", "titel", "Vinduets titel"},
    OptionText{"title", "titel", "Det samme som -qwindowtitle (under X11)"},
    OptionText{"qwindowicon", "ikon", "Vinduets ikon"},
    OptionText{"icon", "ikon", "Det samme som -qwindowicon (under X11)"},
    OptionText{"style", "stil", "Stilen for knapper og felter, som Fusion"},
    OptionText{"stylesheet", "fil", "Et Qt-stylesheet at tegne vinduet med"},
    OptionText{"reverse", nullptr, "Spejlvend vinduet fra højre mod venstre"},
    OptionText{"session", "session", "Genopret fra en tidligere session"},
    OptionText{"name", "navn", "Programmets navn over for X11 (ICCCM)"},
    OptionText{"visual", "id", "X11-visual at bruge"},
    OptionText{"nograb", nullptr, "Grib aldrig musen (nyttigt i en debugger)"},
    OptionText{"dograb", nullptr, "Grib musen, også i en debugger"},
    OptionText{"sync", nullptr, "Tal synkront med X11 (til fejlsøgning)"},
    OptionText{"widgetcount", nullptr, "Skriv ved slut, hvor mange widgets der var"},
    OptionText{"testability", nullptr, "Indlæs Qt's testbarhedsbibliotek"},
};

// One line for each of Qt's options, for the help.
QString QtOptionLines() {
    QString text;
    for (const OptionText& option : qt_options) {
        QString left = QStringLiteral("  -") + QLatin1String(option.name);
        if (option.value != nullptr) {
            left += QLatin1Char(' ') + QString::fromUtf8(option.value);
        }
        text += left.leftJustified(32) + QLatin1Char(' ') + QString::fromUtf8(option.description) +
                QLatin1Char('\n');
    }
    return text;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options have one dash (-platform); GNU ones two (--help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const OptionText& option : qt_options) {
        QCommandLineOption qt_option(QLatin1String(option.name));
        if (option.value != nullptr) {
            qt_option.setValueName(QString::fromUtf8(option.value));
        }
        parser.addOption(qt_option);
    }

    const QString program = QStringLiteral("kalvorin2");
    CommandLine result;
    const auto mistake = [&](const QString& complaint) {
        result.request = StartRequest::Mistake;
        result.answer = MistakeText(program, complaint);
        return result;
    };
    const QStringList given = arguments.mid(1);
    if (std::any_of(given.begin(), given.end(), AsksForHelp)) {
        result.request = StartRequest::ShowHelp;
        result.answer = HelpText(program, QtOptionLines());
        return result;
    }
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            // Named as it was typed, with its dashes.
            const QString name = parser.unknownOptionNames().constFirst();
            QString typed = name;
            for (const QString& argument : arguments) {
                if (argument.section(QLatin1Char('='), 0, 0).endsWith(QLatin1Char('-') + name)) {
                    typed = argument;
                    break;
                }
            }
            return mistake(QStringLiteral("ukendt tilvalg '%1'").arg(typed));
        }
        return mistake(
            QStringLiteral("tilvalget '%1' mangler sin værdi").arg(arguments.constLast()));
    }
    if (parser.isSet(help)) {
        result.request = StartRequest::ShowHelp;
        result.answer = HelpText(program, QtOptionLines());
        return result;
    }
    if (parser.isSet(version)) {
        result.request = StartRequest::ShowVersion;
        result.answer = QStringLiteral("KALVORIN 2 " KALVORIN_VERSION "\n");
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return mistake(QStringLiteral("uventet argument '%1'; programmet tager ingen filer")
                           .arg(parser.positionalArguments().constFirst()));
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}
