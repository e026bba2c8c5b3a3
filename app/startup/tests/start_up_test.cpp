// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocalServer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "command_line.h"
#include "display_check.h"
#include "translations.h"

using namespace kalvorin;

// What happens before the window opens and around it: the command line, the check for a
// display, Qt's own texts in Danish, and the installed program's answers without a display.
class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void helpNamesQtsOptions();

    void findsAMissingDisplay_data();
    void findsAMissingDisplay();
    void acceptsAWaylandCompositorThatListens();
    void acceptsAnXServerThatListens();

    void showsQtsTextsInDanish();
    void showsQtsTextsInEnglishUnderEnglish();
    void findsTranslationsBesideTheExecutable();

    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void startsWithEveryFormQtReads_data();
    void startsWithEveryFormQtReads();
};

void StartUpTest::readsTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("answerStart");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    const int open = static_cast<int>(StartRequest::OpenWindow);
    const int help = static_cast<int>(StartRequest::ShowHelp);
    const int version = static_cast<int>(StartRequest::ShowVersion);
    const int mistake = static_cast<int>(StartRequest::Mistake);
    QTest::newRow("nothing opens the window") << QStringList{} << open << ""
                                              << ""
                                              << "";
    QTest::newRow("--help") << QStringList{"--help"} << help << "Brug: kalvorin2"
                            << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << help << "Brug: kalvorin2"
                        << ""
                        << "";
    QTest::newRow("help wins over a Qt option")
        << QStringList{"-platform", "xcb", "--help"} << help << "Brug:"
        << ""
        << "";
    QTest::newRow("--version") << QStringList{"--version"} << version << "KALVORIN 2 1.00\n"
                               << ""
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << version << "KALVORIN 2 1.00\n"
                        << ""
                        << "";
    QTest::newRow("Qt's -platform") << QStringList{"-platform", "offscreen"} << open << ""
                                    << "offscreen"
                                    << "";
    QTest::newRow("--platform, as Qt reads it too")
        << QStringList{"--platform", "wayland"} << open << ""
        << "wayland"
        << "";
    QTest::newRow("-display") << QStringList{"-display", ":5"} << open << ""
                              << ""
                              << ":5";
    QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << open << ""
                                   << ""
                                   << "";
    QTest::newRow("-reverse and -qwindowtitle")
        << QStringList{"-reverse", "-qwindowtitle", "Tid"} << open << ""
        << ""
        << "";
    // Qt reads its options with one dash or two and the value as the next argument; an
    // "=" form only for -style, -stylesheet and -qmljsdebugger. Any other form Qt would
    // pass over, and the display check would look at another platform than Qt starts.
    QTest::newRow("--display and its value") << QStringList{"--display", ":5"} << open << ""
                                             << ""
                                             << ":5";
    QTest::newRow("--display=, a form Qt does not read")
        << QStringList{"--display=:57"} << mistake << "kalvorin2: ukendt tilvalg '--display=:57'"
        << ""
        << "";
    QTest::newRow("-display=, a form Qt does not read")
        << QStringList{"-display=:57"} << mistake << "kalvorin2: ukendt tilvalg '-display=:57'"
        << ""
        << "";
    QTest::newRow("--platform=, a form Qt does not read")
        << QStringList{"--platform=offscreen"} << mistake
        << "kalvorin2: ukendt tilvalg '--platform=offscreen'"
        << ""
        << "";
    QTest::newRow("--style=, a form Qt reads") << QStringList{"--style=fusion"} << open << ""
                                               << ""
                                               << "";
    QTest::newRow("-stylesheet=, a form Qt reads")
        << QStringList{"-stylesheet=farver.qss", "-widgetcount"} << open << ""
        << ""
        << "";
    QTest::newRow("the value is the next argument, dash or not")
        << QStringList{"-platform", "-display", ":57"} << mistake
        << "kalvorin2: uventet argument ':57'"
        << ""
        << "";
    QTest::newRow("the last -platform counts, as in Qt")
        << QStringList{"-platform", "xcb", "--platform", "offscreen"} << open << ""
        << "offscreen"
        << "";
    QTest::newRow("-display with a platform that is not X11's is not Qt's")
        << QStringList{"-platform", "offscreen", "-display", ":5"} << mistake
        << "kalvorin2: ukendt tilvalg '-display'"
        << ""
        << "";
    QTest::newRow("three dashes") << QStringList{"---platform", "xcb"} << mistake
                                  << "kalvorin2: ukendt tilvalg '---platform'"
                                  << ""
                                  << "";
    QTest::newRow("-display without its value")
        << QStringList{"-display"} << mistake << "kalvorin2: tilvalget '-display' mangler"
        << ""
        << "";
    QTest::newRow("unknown option named as typed")
        << QStringList{"--frobnicate"} << mistake << "kalvorin2: ukendt tilvalg '--frobnicate'"
        << ""
        << "";
    QTest::newRow("option without its value")
        << QStringList{"-platform"} << mistake << "kalvorin2: tilvalget '-platform' mangler"
        << ""
        << "";
    QTest::newRow("a file name") << QStringList{"tider.txt"} << mistake
                                 << "kalvorin2: uventet argument 'tider.txt'"
                                 << ""
                                 << "";
}

void StartUpTest::readsTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QString, answerStart);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    arguments.prepend(QStringLiteral("/usr/bin/kalvorin2"));
    const CommandLine commandLine = ReadCommandLine(arguments);
    QCOMPARE(static_cast<int>(commandLine.request), request);
    if (answerStart.isEmpty()) {
        QCOMPARE(commandLine.answer, QString());
    } else {
        QVERIFY2(commandLine.answer.startsWith(answerStart), qPrintable(commandLine.answer));
    }
    if (commandLine.request == StartRequest::Mistake) {
        QVERIFY(commandLine.answer.endsWith(QStringLiteral("Se 'kalvorin2 --help'.\n")));
    }
    QCOMPARE(commandLine.platform, platform);
    QCOMPARE(commandLine.display, display);
}

void StartUpTest::helpNamesQtsOptions() {
    const QString help =
        ReadCommandLine({QStringLiteral("kalvorin2"), QStringLiteral("--help")}).answer;
    for (const char* option : {"--help", "--version", "-platform navn", "-display skærm",
                               "-style stil", "-qwindowgeometry", "-reverse", "kalvorin2(1)"}) {
        QVERIFY2(help.contains(QString::fromUtf8(option)), option);
    }
    // Every option the help names is one the command line takes.
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        const bool ours =
            line.startsWith(QLatin1String("  -h")) || line.startsWith(QLatin1String("  -v"));
        if (line.startsWith(QLatin1String("  -")) && !ours) {
            // The option and its value's name fill the left column.
            const QStringList left = line.left(32).simplified().split(QLatin1Char(' '));
            QStringList arguments{QStringLiteral("kalvorin2"), left.constFirst()};
            if (left.size() == 2) {
                arguments.append(QStringLiteral("value"));
            }
            const CommandLine read = ReadCommandLine(arguments);
            QVERIFY2(read.request == StartRequest::OpenWindow, qPrintable(line));
        }
    }
}

void StartUpTest::findsAMissingDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    // Empty when a display is taken to be there; otherwise what the line must name.
    QTest::addColumn<QStringList>("named");
    QTest::newRow("nothing set") << QStringList{} << QStringList{}
                                 << QStringList{"DISPLAY er ikke sat"};
    QTest::newRow("an X display nobody serves")
        << QStringList{} << QStringList{"DISPLAY=:4711"}
        << QStringList{"ingen X-skærm svarer på DISPLAY=:4711"};
    QTest::newRow("-display over DISPLAY")
        << QStringList{"-display", ":4712"} << QStringList{"DISPLAY=:4711"}
        << QStringList{"-display=:4712"};
    QTest::newRow("offscreen needs none")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"}
        << QStringList{};
    QTest::newRow("a Wayland session tries Wayland, then X11")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=/nowhere"}
        << QStringList{"WAYLAND_DISPLAY er ikke sat, og DISPLAY er ikke sat"};
    QTest::newRow("Qt ignores a Wayland session on GNOME")
        << QStringList{}
        << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=ubuntu:GNOME"}
        << QStringList{"skærm: DISPLAY er ikke sat."};
    QTest::newRow("a Wayland socket that is not there")
        << QStringList{"-platform", "wayland"}
        << QStringList{"WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=/nowhere"}
        << QStringList{"WAYLAND_DISPLAY=wayland-none"};
    QTest::newRow("a list of platforms ending in offscreen")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;offscreen"} << QStringList{};
}

void StartUpTest::findsAMissingDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, named);
    arguments.prepend(QStringLiteral("kalvorin2"));
    QProcessEnvironment variables;
    for (const QString& variable : environment) {
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    const CommandLine commandLine = ReadCommandLine(arguments);
    const std::optional<QString> missing = MissingDisplay(
        commandLine.platform, commandLine.display, variables, PlatformPluginFolders(variables));
    if (named.isEmpty()) {
        QVERIFY2(!missing, qPrintable(missing.value_or(QString())));
        return;
    }
    QVERIFY(missing);
    QVERIFY2(missing->startsWith(QStringLiteral("kalvorin2: KALVORIN 2 kræver et grafisk "
                                                "skrivebord")),
             qPrintable(*missing));
    QCOMPARE(missing->count(QLatin1Char('\n')), 1);
    QVERIFY(missing->endsWith(QLatin1Char('\n')));
    for (const QString& part : named) {
        QVERIFY2(missing->contains(part), qPrintable(*missing));
    }
}

void StartUpTest::acceptsAWaylandCompositorThatListens() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QLocalServer compositor;
    QVERIFY(compositor.listen(runtime.filePath(QStringLiteral("wayland-test"))));
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    variables.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-test"));
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    const CommandLine commandLine = ReadCommandLine({QStringLiteral("kalvorin2")});
    const QStringList plugins = PlatformPluginFolders(variables);
    QCOMPARE(MissingDisplay(commandLine.platform, commandLine.display, variables, plugins),
             std::nullopt);

    // Without Qt's Wayland platform, Qt could not use the compositor.
    const QTemporaryDir noPlugins;
    const std::optional<QString> withoutPlugin =
        MissingDisplay(commandLine.platform, commandLine.display, variables, {noPlugins.path()});
    QVERIFY(withoutPlugin);
    QVERIFY2(withoutPlugin->contains(QStringLiteral("qt6-wayland")), qPrintable(*withoutPlugin));

    // Gone again, it is missed, named by the variable.
    compositor.close();
    const std::optional<QString> gone =
        MissingDisplay(commandLine.platform, commandLine.display, variables, plugins);
    QVERIFY(gone);
    QVERIFY2(gone->contains(QStringLiteral("WAYLAND_DISPLAY=wayland-test")), qPrintable(*gone));
}

// An X server on this machine is found at its socket, here Linux's abstract one, with no
// connection to the server made.
void StartUpTest::acceptsAnXServerThatListens() {
    const QByteArray name = "/tmp/.X11-unix/X4713";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                               static_cast<size_t>(name.size()));
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(server >= 0);
    QVERIFY(::bind(server, reinterpret_cast<const sockaddr*>(&address), length) == 0);
    QVERIFY(::listen(server, 4) == 0);
    const CommandLine commandLine = ReadCommandLine({QStringLiteral("kalvorin2")});
    for (const char* display : {":4713", ":4713.0"}) {
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        const std::optional<QString> missing = MissingDisplay(
            commandLine.platform, commandLine.display, variables, PlatformPluginFolders(variables));
        QVERIFY2(!missing, qPrintable(QString::fromLatin1(display) + missing.value_or(QString())));
    }

    // Gone again, it is missed.
    ::close(server);
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4713"));
    const std::optional<QString> gone = MissingDisplay(commandLine.platform, commandLine.display,
                                                       variables, PlatformPluginFolders(variables));
    QVERIFY(gone);
    QVERIFY2(gone->contains(QStringLiteral("ingen X-skærm svarer på DISPLAY=:4713")),
             qPrintable(*gone));
}

namespace {

QStringList MenuTexts(QWidget& widget) {
    QStringList texts;
    auto* field = qobject_cast<QLineEdit*>(&widget);
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));  // no shortcut
        }
    }
    return texts;
}

}  // namespace

// The test runs under a Danish locale (LANG=da_DK.UTF-8), as the program finds it.
void StartUpTest::showsQtsTextsInDanish() {
    QTranslator translator;
    QVERIFY(LoadQtTranslation(translator, QLocale(), QtTranslationFolders()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QLineEdit field;
    const QStringList menu = MenuTexts(field);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(&translator);

    for (const char* danish : {"&Fortryd", "K&lip", "&Kopiér", "&Sæt ind", "Markér alt"}) {
        QVERIFY2(menu.contains(QString::fromUtf8(danish)), qPrintable(menu.join(u'|')));
    }
    QCOMPARE(cancel, QStringLiteral("Annuller"));
}

void StartUpTest::showsQtsTextsInEnglishUnderEnglish() {
    QTranslator translator;
    LoadQtTranslation(translator, QLocale(QLocale::English, QLocale::UnitedStates),
                      QtTranslationFolders());
    QCoreApplication::installTranslator(&translator);
    QLineEdit field;
    const QStringList menu = MenuTexts(field);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(menu.contains(QStringLiteral("&Copy")), qPrintable(menu.join(u'|')));
}

// The Windows build has no Qt installed: the translations travel beside the executable.
void StartUpTest::findsTranslationsBesideTheExecutable() {
    QTemporaryDir beside;
    QVERIFY(beside.isValid());
    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY(QFile::copy(installed + QStringLiteral("/qtbase_da.qm"),
                        beside.filePath(QStringLiteral("qtbase_da.qm"))));
    const QLocale danish(QLocale::Danish, QLocale::Denmark);
    QTranslator translator;
    QVERIFY(!LoadQtTranslation(translator, danish, {beside.filePath(QStringLiteral("none"))}));
    QVERIFY(LoadQtTranslation(translator, danish,
                              {beside.filePath(QStringLiteral("none")), beside.path()}));
    QCOMPARE(translator.translate("QLineEdit", "&Copy"), QStringLiteral("&Kopiér"));
    QCOMPARE(QFileInfo(translator.filePath()).absolutePath(), QDir(beside.path()).absolutePath());
}

void StartUpTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");  // the start of standard output
    QTest::addColumn<QString>("error");   // a part of standard error's one line
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0
                               << "KALVORIN 2 1.00\n"
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0
                            << "Brug: kalvorin2 [TILVALG]\n"
                            << "";
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << 1 << ""
                                       << "DISPLAY er ikke sat";
    QTest::newRow("a display nobody serves")
        << QStringList{} << QStringList{"DISPLAY=:4711"} << 1 << ""
        << "DISPLAY=:4711";
    QTest::newRow("a Wayland session without its compositor")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-none"}
        << 1 << ""
        << "WAYLAND_DISPLAY=wayland-none";
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << QStringList{} << 2 << ""
                                       << "ukendt tilvalg '--frobnicate'";
    // Every form of the options that name a platform or a display, as Qt reads them or
    // not: refused as wrong use, or the Danish line without a display; never Qt's abort.
    QTest::newRow("--display=:57") << QStringList{"--display=:57"} << QStringList{} << 2 << ""
                                   << "ukendt tilvalg '--display=:57'";
    QTest::newRow("-display=:57") << QStringList{"-display=:57"} << QStringList{} << 2 << ""
                                  << "ukendt tilvalg '-display=:57'";
    QTest::newRow("--platform=offscreen")
        << QStringList{"--platform=offscreen"} << QStringList{} << 2 << ""
        << "ukendt tilvalg '--platform=offscreen'";
    QTest::newRow("-platform=offscreen")
        << QStringList{"-platform=offscreen"} << QStringList{} << 2 << ""
        << "ukendt tilvalg '-platform=offscreen'";
    QTest::newRow("-display :4711") << QStringList{"-display", ":4711"} << QStringList{} << 1 << ""
                                    << "ingen X-skærm svarer på -display=:4711";
    QTest::newRow("--display :4711")
        << QStringList{"--display", ":4711"} << QStringList{} << 1 << ""
        << "ingen X-skærm svarer på -display=:4711";
    QTest::newRow("-platform xcb, DISPLAY set to nobody")
        << QStringList{"-platform", "xcb"} << QStringList{"DISPLAY=:4711"} << 1 << ""
        << "DISPLAY=:4711";
    QTest::newRow("a platform Qt does not have")
        << QStringList{"-platform", "nonsense"} << QStringList{} << 1 << ""
        << "kunne ikke starte den platform";
    QTest::newRow("QT_QPA_PLATFORM Qt does not have")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=nonsense"} << 1 << ""
        << "kunne ikke starte den platform";
}

// The real program, started with only the variables of the row.
void StartUpTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QTemporaryDir runtime;
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& variable : environment) {
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(KALVORIN2_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(10000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // A crash or abort (Qt's own answer to a missing display) is no normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    if (output.isEmpty()) {
        QCOMPARE(out, QString());
    } else {
        QVERIFY2(out.startsWith(output), qPrintable(out));
    }
    if (error.isEmpty()) {
        QCOMPARE(err, QString());
    } else {
        QVERIFY2(err.contains(error), qPrintable(err));
        QVERIFY2((status == 1 ? err.section(QLatin1Char('\n'), -2, -2) : err)
                     .startsWith(QStringLiteral("kalvorin2: ")),
                 qPrintable(err));
    }
    if (status == 1) {
        // The one line is the last: Qt may have said what it looked for before it gave up.
        QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) <= 2,
                 qPrintable(err));
        const QString last = err.section(QLatin1Char('\n'), -2, -2);
        QVERIFY2(last.startsWith(QStringLiteral("kalvorin2: KALVORIN 2 kræver et grafisk")),
                 qPrintable(err));
        if (!error.contains(QStringLiteral("kunne ikke starte"))) {
            QCOMPARE(err.count(QLatin1Char('\n')), 1);
        }
    }
}

void StartUpTest::startsWithEveryFormQtReads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"};
    QTest::newRow("-style=fusion and --reverse")
        << QStringList{"--platform", "offscreen", "-style=fusion", "--reverse"};
    QTest::newRow("-qwindowtitle and -qwindowgeometry") << QStringList{
        "-platform", "offscreen", "-qwindowtitle", "Tid", "--qwindowgeometry", "600x400+10+10"};
}

// The real program, without a display, with forms of Qt's options that need none: it is up
// and at work after a while, not ended by a refusal or an abort.
void StartUpTest::startsWithEveryFormQtReads() {
    QFETCH(QStringList, arguments);
    QTemporaryDir runtime;
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(KALVORIN2_EXECUTABLE), arguments);
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(1500);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!ended,
             qPrintable(QStringLiteral("ended with %1: %2").arg(program.exitCode()).arg(err)));
    program.kill();
    program.waitForFinished();
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
