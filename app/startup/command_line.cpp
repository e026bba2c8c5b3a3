// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "command_line.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform.h"

namespace kalvorin {

namespace {

// When Qt reads an option's value: the next argument whatever it is, taken even when there
// is none (Next), or only when there is one (NextIfAny); an option of the latter kind that
// ends the line Qt leaves alone.
enum class Takes { Nothing, Next, NextIfAny };

// Qt reads its options in turns, each taking its own out of the line before the next:
// QCoreApplication, then QGuiApplication's platform, then the X11 platform (only when it is
// the one started), then the rest of QGuiApplication, then QApplication. One dash or two;
// the value as the next argument; "=value" only for -style, -stylesheet and
// -qmljsdebugger. Qt 6.4 and 6.8 read them alike.
enum class Turn { Core, Platform, X11, Gui, Widgets };

struct OptionText {
    const char* name;
    Turn turn;
    Takes takes;
    bool equals;        // also as -name=value
    bool xcbAlias;      // read only while the platform chosen so far is X11's
    const char* value;  // nullptr when the option takes none
    const char* description;
};

// The options Qt reads from the command line, described in Danish.
constexpr std::array qt_options{
    OptionText{"platform", Turn::Platform, Takes::Next, false, false, "navn[:tilvalg]",
               "Platformen: xcb, wayland, offscreen ..."},
    OptionText{"platformpluginpath", Turn::Platform, Takes::Next, false, false, "mappe",
               "Mappe med Qt's platform-plugins"},
    OptionText{"platformtheme", Turn::Platform, Takes::Next, false, false, "tema",
               "Platformens tema"},
    OptionText{"plugin", Turn::Gui, Takes::Next, false, false, "plugin",
               "Endnu et plugin at indlæse (flere gange)"},
    OptionText{"display", Turn::X11, Takes::NextIfAny, false, false, "skærm",
               "X11-skærmen, i stedet for DISPLAY"},
    OptionText{"qwindowgeometry", Turn::Platform, Takes::Next, false, false, "geometri",
               "Vinduets størrelse og sted, som 512x349+50+50"},
    OptionText{"geometry", Turn::Platform, Takes::Next, false, true, "geometri",
               "Det samme som -qwindowgeometry (under X11)"},
    OptionText{"qwindowtitle", Turn::Platform, Takes::Next, false, false, "titel",
               "Vinduets titel"},
    OptionText{"title", Turn::Platform, Takes::Next, false, true, "titel",
               "Det samme som -qwindowtitle (under X11)"},
    OptionText{"qwindowicon", Turn::Platform, Takes::Next, false, false, "ikon", "Vinduets ikon"},
    OptionText{"icon", Turn::Platform, Takes::Next, false, true, "ikon",
               "Det samme som -qwindowicon (under X11)"},
    OptionText{"style", Turn::Gui, Takes::NextIfAny, true, false, "stil",
               "Stilen for knapper og felter, som Fusion"},
    OptionText{"stylesheet", Turn::Widgets, Takes::NextIfAny, true, false, "fil",
               "Et Qt-stylesheet at tegne vinduet med"},
    OptionText{
        "reverse", Turn::Gui, Takes::Nothing, false, false, nullptr,
        "Qt's egen hjælp til at prøve højre mod venstre; vinduet forbliver venstre mod højre"},
    OptionText{"session", Turn::Gui, Takes::NextIfAny, false, false, "session",
               "Genopret fra en tidligere session"},
    OptionText{"name", Turn::X11, Takes::NextIfAny, false, false, "navn",
               "Programmets navn over for X11 (ICCCM)"},
    OptionText{"visual", Turn::X11, Takes::NextIfAny, false, false, "id", "X11-visual at bruge"},
    OptionText{"nograb", Turn::X11, Takes::Nothing, false, false, nullptr,
               "Grib aldrig musen (nyttigt i en debugger)"},
    OptionText{"dograb", Turn::X11, Takes::Nothing, false, false, nullptr,
               "Grib musen, også i en debugger"},
    OptionText{"widgetcount", Turn::Widgets, Takes::Nothing, false, false, nullptr,
               "Skriv ved slut, hvor mange widgets der var"},
    OptionText{"testability", Turn::Gui, Takes::Nothing, false, false, nullptr,
               "Indlæs Qt's testbarhedsbibliotek"},
    OptionText{"qmljsdebugger", Turn::Core, Takes::NextIfAny, true, false, "port:...",
               "Qt's QML-debugger (programmet har ingen QML)"},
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

// The option's name without its one dash or two, as Qt compares it; empty when the
// argument is no option.
QString OptionName(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-'))) return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

bool HasX11(const QString& platforms) {
    const QStringList names = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(names.begin(), names.end(), [](const QString& name) {
        return name.section(QLatin1Char(':'), 0, 0) == QLatin1String("xcb");
    });
}

// A visual id as Qt reads -visual's value (as C reads an unsigned number, base 0): decimal,
// 0x and hexadecimal, or 0 and octal, with spaces around it. Nothing when it is no such
// number, which Qt passes over for its default visual.
std::optional<std::uint32_t> VisualId(const QString& value) {
    const QByteArray text = value.trimmed().toLatin1();
    const char* first = text.constData();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    int base = 10;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    } else if (last - first > 1 && first[0] == '0') {
        base = 8;
        ++first;
    }
    std::uint32_t id = 0;
    const auto [end, fault] = std::from_chars(first, last, id, base);
    if (first == last || fault != std::errc{} || end != last) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments, const QString& qtPlatform) {
    const QString program = QStringLiteral("kalvorin2");
    CommandLine result;
    const auto mistake = [&](const QString& complaint) {
        result.request = StartRequest::Mistake;
        result.answer = MistakeText(program, complaint);
        result.platform.clear();
        result.display.clear();
        result.visual.reset();
        result.styleSheet.reset();
        return result;
    };

    QStringList rest = arguments.mid(1);
    if (std::any_of(rest.begin(), rest.end(), AsksForHelp)) {
        result.request = StartRequest::ShowHelp;
        result.answer = HelpText(program, QtOptionLines());
        return result;
    }
    for (const Turn turn : {Turn::Core, Turn::Platform, Turn::X11, Turn::Gui, Turn::Widgets}) {
        if (turn == Turn::X11 &&
            !HasX11(result.platform.isEmpty() ? qtPlatform : result.platform)) {
            continue;  // the X11 platform is not started, and reads nothing
        }
        QStringList kept;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QString name = OptionName(rest[i]);
            const bool x11 = (result.platform.isEmpty() ? qtPlatform : result.platform)
                                 .startsWith(QLatin1String("xcb"));
            const OptionText* option = nullptr;
            bool equals = false;
            for (const OptionText& known : qt_options) {
                if (known.turn != turn || (known.xcbAlias && !x11) || name.isEmpty()) continue;
                const QLatin1String knownName(known.name);
                if (name == knownName) {
                    option = &known;
                } else if (known.equals && name.startsWith(knownName + QLatin1Char('='))) {
                    option = &known;
                    equals = true;
                }
                if (option != nullptr) break;
            }
            if (option == nullptr) {
                kept.append(rest[i]);
                continue;
            }
            const QString written = rest[i];
            QString value;
            if (equals) {
                value = name.section(QLatin1Char('='), 1);
            } else if (option->takes != Takes::Nothing) {
                // Qt ignores such an option; it is a slip all the same.
                if (i + 1 >= rest.size()) {
                    return mistake(QStringLiteral("tilvalget '%1' mangler sin værdi").arg(rest[i]));
                }
                value = rest[++i];
            }
            const QLatin1String knownName(option->name);
            if (knownName == QLatin1String("platform")) result.platform = value;
            if (knownName == QLatin1String("display")) result.display = value;
            if (knownName == QLatin1String("stylesheet")) result.styleSheet = value;
            if (knownName == QLatin1String("visual")) {
                // Qt passes over a value it cannot read; it is a slip all the same.
                result.visual = VisualId(value);
                if (!result.visual) {
                    return mistake(QStringLiteral("tilvalget '%1' vil have et visual-id, et "
                                                  "tal som 33 eller 0x21, ikke '%2'")
                                       .arg(written, value));
                }
            }
        }
        rest = kept;
    }

    // What is left is the program's own, or a mistake.
    bool help = false;
    bool version = false;
    QStringList unexpected;
    for (const QString& argument : rest) {
        const QString name = OptionName(argument);
        if (name == QLatin1String("h") || name == QLatin1String("help")) {
            help = true;
        } else if (name == QLatin1String("v") || name == QLatin1String("version")) {
            version = true;
        } else if (!name.isEmpty()) {
            return mistake(QStringLiteral("ukendt tilvalg '%1'").arg(argument));
        } else {
            unexpected.append(argument);
        }
    }
    if (help || version) {
        result.platform.clear();
        result.display.clear();
        result.visual.reset();
        result.styleSheet.reset();
    }
    if (help) {
        result.request = StartRequest::ShowHelp;
        result.answer = HelpText(program, QtOptionLines());
        return result;
    }
    if (version) {
        result.request = StartRequest::ShowVersion;
        result.answer = QStringLiteral("KALVORIN 2 " KALVORIN_VERSION "\n");
        return result;
    }
    if (!unexpected.isEmpty()) {
        return mistake(QStringLiteral("uventet argument '%1'; programmet tager ingen filer")
                           .arg(unexpected.constFirst()));
    }
    return result;
}

}  // namespace kalvorin
