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
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

#include "command_line.h"
#include "display_check.h"
#include "translations.h"

using namespace kalvorin;

namespace {

// Linux's abstract socket of an X display, where libxcb looks first.
sockaddr_un AbstractXSocket(int number, socklen_t& length) {
    const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<size_t>(name.size()));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                    static_cast<size_t>(name.size()));
    return address;
}

// Whether the display number is free: no lock file, and no server at its abstract socket
// (one in another file system tree, such as a Debian tree's, has a lock file of its own).
bool DisplayFree(int number) {
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) return false;
    socklen_t length = 0;
    const sockaddr_un address = AbstractXSocket(number, length);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool taken = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(probe);
    return !taken;
}

// An X server of the test's own, Xvfb with one screen of the depth given, on a display
// nobody else serves.
class OwnXServer {
  public:
    explicit OwnXServer(int depth) {
        for (int number = 4740; number < 5000 && display_.isEmpty(); ++number) {
            if (!DisplayFree(number)) continue;
            // -displayfd 1: Xvfb writes the display's number once it takes connections.
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("640x480x%1").arg(depth)});
            // A person gives a server starting some seconds; it starts in a fraction of one.
            // A server that ends instead found the display taken meanwhile.
            if (server_.waitForReadyRead(10000)) {
                display_ = QStringLiteral(":%1").arg(number);
            } else {
                server_.kill();
                server_.waitForFinished();
            }
        }
    }
    ~OwnXServer() {
        server_.kill();
        server_.waitForFinished();
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // ":N", empty when no server started.
    QString display() const { return display_; }

  private:
    QProcess server_;
    QString display_;
};

// A display that takes the connection and never answers, as a hung X server does: a socket
// that listens and never reads.
class SilentXServer {
  public:
    SilentXServer() {
        for (int number = 4740; number < 5000 && display_.isEmpty(); ++number) {
            if (!DisplayFree(number)) continue;
            socklen_t length = 0;
            const sockaddr_un address = AbstractXSocket(number, length);
            socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                ::listen(socket_, 8) == 0) {
                display_ = QStringLiteral(":%1").arg(number);
            } else {
                ::close(socket_);
                socket_ = -1;
            }
        }
    }
    ~SilentXServer() {
        if (socket_ >= 0) ::close(socket_);
    }
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;

    QString display() const { return display_; }

  private:
    int socket_ = -1;
    QString display_;
};

// The visuals of an X server's first screen that Qt can draw in: the screen's own, one of 32
// bits (with alpha) and one of DirectColor, as ids in hexadecimal; empty where it has none.
struct ScreenVisuals {
    QString own;
    QString alpha;
    QString direct;
};

ScreenVisuals VisualsOf(const QString& display) {
    ScreenVisuals found;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const auto hex = [](xcb_visualid_t id) {
            return QStringLiteral("0x") + QString::number(id, 16);
        };
        found.own = hex(screen->root_visual);
        for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t* visual = visuals.data;
                if (depths.data->depth == 32 && found.alpha.isEmpty()) {
                    found.alpha = hex(visual->visual_id);
                }
                if (visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR && depths.data->depth >= 15 &&
                    found.direct.isEmpty()) {
                    found.direct = hex(visual->visual_id);
                }
            }
        }
    }
    xcb_disconnect(connection);
    return found;
}

// Starts the real program with ARGUMENTS and nothing of the test's environment but PATH: a
// plain UTF-8 locale, RUNTIME as its runtime folder, and ENVIRONMENT's VARIABLE=VALUE.
void StartProgram(QProcess& program, const QTemporaryDir& runtime, const QStringList& arguments,
                  const QStringList& environment) {
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& variable : environment) {
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(KALVORIN2_EXECUTABLE), arguments);
}

}  // namespace

// What happens before the window opens and around it: the command line, the check for a
// display, Qt's own texts in Danish, and the installed program's answers without a display.
class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void readsTheVisualAsQtDoes_data();
    void readsTheVisualAsQtDoes();
    void helpNamesQtsOptions();

    void findsAMissingDisplay_data();
    void findsAMissingDisplay();
    void acceptsAWaylandCompositorThatListens();

    void showsQtsTextsInDanish();
    void showsQtsTextsInEnglishUnderEnglish();
    void findsTranslationsBesideTheExecutable();

    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void refusesWhatQtCannotStartWith_data();
    void refusesWhatQtCannotStartWith();
    void startsWithEveryFormQtReads_data();
    void startsWithEveryFormQtReads();

  private:
    // The rows' names for the fixtures ({x24}, {own}, {dir} ...) replaced by what they are.
    QStringList Filled(const QStringList& texts) const;

    // The displays and files the real program is started with: an X server of 24 bits and
    // one of 8, one that never answers, and style sheets of every kind.
    std::unique_ptr<OwnXServer> deep_;
    std::unique_ptr<OwnXServer> shallow_;
    std::unique_ptr<SilentXServer> silent_;
    ScreenVisuals visuals_;
    QTemporaryDir files_;
};

void StartUpTest::initTestCase() {
    deep_ = std::make_unique<OwnXServer>(24);
    shallow_ = std::make_unique<OwnXServer>(8);
    silent_ = std::make_unique<SilentXServer>();
    QVERIFY2(!deep_->display().isEmpty() && !shallow_->display().isEmpty(), "Xvfb did not start");
    QVERIFY(!silent_->display().isEmpty());
    visuals_ = VisualsOf(deep_->display());
    QVERIFY(!visuals_.own.isEmpty() && !visuals_.alpha.isEmpty() && !visuals_.direct.isEmpty());

    QVERIFY(files_.isValid());
    QFile sheet(files_.filePath(QStringLiteral("farver.qss")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QPushButton { color: navy; }\n");
    sheet.close();
    QFile large(files_.filePath(QStringLiteral("stor.qss")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize((qint64{1} << 20) + 1));
    large.close();
    QVERIFY(::mkfifo(QFile::encodeName(files_.filePath(QStringLiteral("rør.qss"))).constData(),
                     0600) == 0);
}

QStringList StartUpTest::Filled(const QStringList& texts) const {
    QStringList filled;
    for (QString text : texts) {
        text.replace(QLatin1String("{x24}"), deep_->display());
        text.replace(QLatin1String("{x8}"), shallow_->display());
        text.replace(QLatin1String("{silent}"), silent_->display());
        text.replace(QLatin1String("{own}"), visuals_.own);
        text.replace(QLatin1String("{alpha}"), visuals_.alpha);
        text.replace(QLatin1String("{direct}"), visuals_.direct);
        text.replace(QLatin1String("{dir}"), files_.path());
        filled.append(text);
    }
    return filled;
}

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

void StartUpTest::readsTheVisualAsQtDoes_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("id");  // -1: refused as wrong use
    QTest::newRow("decimal") << "33" << qint64{33};
    QTest::newRow("hexadecimal, as xdpyinfo writes it") << "0x21" << qint64{33};
    QTest::newRow("hexadecimal in capitals") << "0X2A" << qint64{42};
    QTest::newRow("octal, as C reads a leading 0") << "041" << qint64{33};
    QTest::newRow("zero") << "0" << qint64{0};
    QTest::newRow("spaces and a plus, which Qt allows") << " +33 " << qint64{33};
    QTest::newRow("the largest 32-bit id") << "4294967295" << qint64{4294967295};
    QTest::newRow("beyond 32 bits") << "4294967296" << qint64{-1};
    QTest::newRow("a word") << "abc" << qint64{-1};
    QTest::newRow("empty") << "" << qint64{-1};
    QTest::newRow("negative") << "-1" << qint64{-1};
    QTest::newRow("0x alone") << "0x" << qint64{-1};
    QTest::newRow("not octal") << "09" << qint64{-1};
    QTest::newRow("a number and more") << "33px" << qint64{-1};
}

void StartUpTest::readsTheVisualAsQtDoes() {
    QFETCH(QString, value);
    QFETCH(qint64, id);
    const CommandLine read = ReadCommandLine(
        {QStringLiteral("kalvorin2"), QStringLiteral("-visual"), value}, QStringLiteral("xcb"));
    if (id < 0) {
        QCOMPARE(read.request, StartRequest::Mistake);
        QVERIFY2(read.answer.startsWith(QStringLiteral("kalvorin2: tilvalget '-visual' vil have "
                                                       "et visual-id")),
                 qPrintable(read.answer));
        QCOMPARE(read.visual, std::nullopt);
        return;
    }
    QCOMPARE(read.request, StartRequest::OpenWindow);
    QCOMPARE(read.visual, std::optional<std::uint32_t>(static_cast<std::uint32_t>(id)));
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
    const std::optional<QString> missing =
        MissingDisplay(commandLine.platform, commandLine.display, commandLine.visual, variables,
                       PlatformPluginFolders(variables));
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
    QCOMPARE(
        MissingDisplay(commandLine.platform, commandLine.display, std::nullopt, variables, plugins),
        std::nullopt);

    // Without Qt's Wayland platform, Qt could not use the compositor.
    const QTemporaryDir noPlugins;
    const std::optional<QString> withoutPlugin = MissingDisplay(
        commandLine.platform, commandLine.display, std::nullopt, variables, {noPlugins.path()});
    QVERIFY(withoutPlugin);
    QVERIFY2(withoutPlugin->contains(QStringLiteral("qt6-wayland")), qPrintable(*withoutPlugin));

    // Gone again, it is missed, named by the variable.
    compositor.close();
    const std::optional<QString> gone =
        MissingDisplay(commandLine.platform, commandLine.display, std::nullopt, variables, plugins);
    QVERIFY(gone);
    QVERIFY2(gone->contains(QStringLiteral("WAYLAND_DISPLAY=wayland-test")), qPrintable(*gone));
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
    QProcess program;
    StartProgram(program, runtime, arguments, environment);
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

void StartUpTest::refusesWhatQtCannotStartWith_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");  // a part of the program's line on standard error
    // Refused before Qt gets the value, where Qt would crash, abort, hang or show nothing.
    QTest::newRow("-visual 0, a visual the screen lacks")
        << QStringList{"-visual", "0"} << QStringList{"DISPLAY={x24}"} << 1
        << "kan ikke åbne sit vindue med -visual 0x0: X-skærmen på DISPLAY={x24} har intet "
           "visual med det id; dens eget er {own}.";
    QTest::newRow("-visual 1") << QStringList{"-visual", "1"} << QStringList{"DISPLAY={x24}"} << 1
                               << "-visual 0x1: X-skærmen på DISPLAY={x24} har intet visual";
    QTest::newRow("-visual 99999, on the screen of -display")
        << QStringList{"-display", "{x24}", "-visual", "99999"} << QStringList{} << 1
        << "-visual 0x1869f: X-skærmen på -display={x24} har intet visual";
    QTest::newRow("-visual 4294967295, which Qt takes for none")
        << QStringList{"-visual", "4294967295"} << QStringList{"DISPLAY={x24}"} << 1
        << "-visual 0xffffffff: X-skærmen på DISPLAY={x24} har intet visual";
    QTest::newRow("-visual that is no number, which Qt passes over")
        << QStringList{"-visual", "standard"} << QStringList{"DISPLAY={x24}"} << 2
        << "tilvalget '-visual' vil have et visual-id, et tal som 33 eller 0x21, ikke 'standard'";
    QTest::newRow("an X server of 8 bits")
        << QStringList{} << QStringList{"DISPLAY={x8}"} << 1
        << "KALVORIN 2 kræver en skærm med mindst 15 bit farvedybde, men X-skærmen på "
           "DISPLAY={x8} har 8 bit.";
    // The program waits the few seconds the check gives a slow server, as a person would.
    QTest::newRow("an X server that takes the connection and never answers")
        << QStringList{} << QStringList{"DISPLAY={silent}"} << 1
        << "KALVORIN 2 kræver et grafisk skrivebord, men fandt ingen skærm: X-skærmen på "
           "DISPLAY={silent} svarede ikke inden for 5 sekunder.";
    QTest::newRow("a hung X server is not passed over for the next platform, as Qt would not")
        << QStringList{} << QStringList{"DISPLAY={silent}", "QT_QPA_PLATFORM=xcb;offscreen"} << 1
        << "X-skærmen på DISPLAY={silent} svarede ikke inden for 5 sekunder";
    QTest::newRow("a frame buffer platform without its device")
        << QStringList{"-platform", "linuxfb:fb={dir}/fb0"} << QStringList{} << 1
        << "KALVORIN 2 kræver et grafisk skrivebord, men Qt's platform linuxfb fandt ingen "
           "skærm at vise vinduet på.";
    for (const char* factor :
         {"1000", "0", "nan", "inf", "-inf", "1e-9", "-1", "0.2", "8.5", "1,5", "stor", "0x2"}) {
        QTest::addRow("QT_SCALE_FACTOR=%s", factor)
            << QStringList{} << QStringList{QStringLiteral("QT_SCALE_FACTOR=") + factor} << 2
            << QStringLiteral(
                   "kalvorin2: vinduet kan ikke vises med QT_SCALE_FACTOR=%1: "
                   "skaleringen skal være et tal fra 0.25 til 8, med punktum, som Qt "
                   "læser det.")
                   .arg(QLatin1String(factor));
    }
    QTest::newRow("-stylesheet /dev/zero")
        << QStringList{"-stylesheet", "/dev/zero"} << QStringList{} << 2
        << "kalvorin2: '/dev/zero' er ikke en almindelig fil og kan ikke bruges som stylesheet";
    QTest::newRow("-stylesheet of a named pipe")
        << QStringList{"-stylesheet={dir}/rør.qss"} << QStringList{} << 2
        << "'{dir}/rør.qss' er ikke en almindelig fil";
    QTest::newRow("-stylesheet of a folder")
        << QStringList{"--stylesheet", "{dir}"} << QStringList{} << 2
        << "'{dir}' er ikke en almindelig fil";
    QTest::newRow("-stylesheet of a file that is not there")
        << QStringList{"-stylesheet", "{dir}/ingen.qss"} << QStringList{} << 2
        << "kalvorin2: stylesheet-filen '{dir}/ingen.qss' findes ikke";
    QTest::newRow("-stylesheet of over a megabyte")
        << QStringList{"-stylesheet", "{dir}/stor.qss"} << QStringList{} << 2
        << "kalvorin2: stylesheet-filen '{dir}/stor.qss' er over 1 MiB";
    QTest::newRow("-stylesheet= naming no file")
        << QStringList{"-stylesheet="} << QStringList{} << 2
        << "kalvorin2: tilvalget '-stylesheet' mangler sin fil";
}

// The real program, started with only the variables of the row: the one Danish line as the
// last, or before the pointer to the help, and nothing from Qt unless Qt had started.
void StartUpTest::refusesWhatQtCannotStartWith() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, line);
    arguments = Filled(arguments);
    environment = Filled(environment);
    line = Filled({line}).constFirst();
    QTemporaryDir runtime;
    QProcess program;
    StartProgram(program, runtime, arguments, environment);
    // A refusal comes at once, the silent server's after the seconds the check gives it;
    // a program still running after four times that has hung.
    QVERIFY(program.waitForFinished(20000));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QString());
    QStringList lines = err.split(QLatin1Char('\n'));
    QVERIFY2(lines.takeLast().isEmpty(), qPrintable(err));  // every line ends
    const QString help = QStringLiteral("Se 'kalvorin2 --help'.");
    if (status == 2 && lines.constLast() == help) {
        lines.removeLast();
    }
    QVERIFY2(!lines.isEmpty() && lines.constLast().startsWith(QStringLiteral("kalvorin2: ")),
             qPrintable(err));
    QVERIFY2(lines.constLast().contains(line), qPrintable(err));
    const bool qtStarted = arguments.contains(QStringLiteral("-platform"));
    if (!qtStarted) {
        QCOMPARE(lines.size(), 1);
    }
}

void StartUpTest::startsWithEveryFormQtReads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{};
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << QStringList{};
    QTest::newRow("-style=fusion and --reverse")
        << QStringList{"--platform", "offscreen", "-style=fusion", "--reverse"} << QStringList{};
    QTest::newRow("-qwindowtitle and -qwindowgeometry")
        << QStringList{"-platform", "offscreen",         "-qwindowtitle",
                       "Tid",       "--qwindowgeometry", "600x400+10+10"}
        << QStringList{};
    // A visual the screen has, and what else the check must let through to Qt.
    QTest::newRow("an X server of 24 bits") << QStringList{} << QStringList{"DISPLAY={x24}"};
    QTest::newRow("its screen named") << QStringList{} << QStringList{"DISPLAY={x24}.0"};
    QTest::newRow("-visual of the screen's own")
        << QStringList{"-visual", "{own}"} << QStringList{"DISPLAY={x24}"};
    QTest::newRow("-visual of 32 bits")
        << QStringList{"-visual", "{alpha}"} << QStringList{"DISPLAY={x24}"};
    QTest::newRow("-visual of DirectColor")
        << QStringList{"-visual", "{direct}"} << QStringList{"DISPLAY={x24}"};
    QTest::newRow("QT_SCALE_FACTOR at its least")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_SCALE_FACTOR=0.25"};
    QTest::newRow("QT_SCALE_FACTOR at its most")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_SCALE_FACTOR= +8 "};
    QTest::newRow("QT_SCALE_FACTOR empty, which Qt passes over")
        << QStringList{"-platform", "offscreen"} << QStringList{"QT_SCALE_FACTOR="};
    QTest::newRow("-stylesheet of a style sheet")
        << QStringList{"-platform", "offscreen", "-stylesheet", "{dir}/farver.qss"}
        << QStringList{};
}

// The real program with forms of Qt's options and values Qt can start with: it is up and at
// work after a while, not ended by a refusal, a crash or an abort.
void StartUpTest::startsWithEveryFormQtReads() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QTemporaryDir runtime;
    QProcess program;
    StartProgram(program, runtime, Filled(arguments), Filled(environment));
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
