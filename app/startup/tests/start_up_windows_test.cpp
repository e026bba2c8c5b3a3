// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <array>
#include <string>

#include "command_line.h"

using namespace kalvorin;

// The command line on Windows: the help in Windows' words, /? among the switches, and
// the real program answering in a message box (the help in a box of its own, which keeps
// its table), in a file it was redirected to, or in the console it was started from.
class StartUpWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void answersInAMessageBox_data();
    void answersInAMessageBox();
    void showsTheHelpInABoxOfItsOwn_data();
    void showsTheHelpInABoxOfItsOwn();
    void writesToARedirectedOutput();
    void writesToTheConsoleItWasStartedFrom();
};

namespace {

// The program, built beside its tests.
QString Executable() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kalvorin2.exe");
}

const QString kHelpStart = QStringLiteral(
    "KALVORIN 2 omregner tid mellem tidspunkt (H,MMSS) og decimaltimer, i et vindue.\n");

// What only another system's help speaks of.
bool SpeaksOfAnotherSystem(const QString& text) {
    for (const char* word : {"X11", "Wayland", "xcb", "DISPLAY", "kalvorin2(1)", "skærm"}) {
        if (text.contains(QLatin1String(word))) return true;
    }
    return false;
}

struct Box {
    QString title;
    QString text;
    DWORD status = STILL_ACTIVE;
};

struct Search {
    DWORD process;
    HWND found;
    // The window class looked for: Windows' message box.
    const wchar_t* kind = L"#32770";
};

BOOL CALLBACK FindBox(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<Search*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    std::array<wchar_t, 16> kind{};
    GetClassNameW(window, kind.data(), static_cast<int>(kind.size()));
    if (owner == wanted->process && IsWindowVisible(window) &&
        std::wstring(kind.data()).starts_with(wanted->kind)) {
        wanted->found = window;
        return FALSE;
    }
    return TRUE;
}

// Starts the program as Explorer does, with no console and no standard handles, waits for
// the message box it shows, reads it, presses OK and returns what it showed and the
// program's exit status.
Box RunInExplorer(const QStringList& arguments, DWORD flags = DETACHED_PROCESS,
                  const wchar_t* kind = L"#32770") {
    std::wstring line = L"\"" + QDir::toNativeSeparators(Executable()).toStdWString() + L"\"";
    for (const QString& argument : arguments) {
        line += L" \"" + argument.toStdWString() + L"\"";
    }
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;  // all three left empty
    PROCESS_INFORMATION process{};
    Box box;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                        &start, &process)) {
        return box;
    }
    Search search{process.dwProcessId, nullptr, kind};
    for (int tries = 0; tries < 300 && search.found == nullptr; ++tries) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    }
    if (search.found != nullptr) {
        std::array<wchar_t, 4096> text{};
        GetWindowTextW(search.found, text.data(), static_cast<int>(text.size()));
        box.title = QString::fromWCharArray(text.data());
        // The message's static text has the id 0xFFFF in every message box.
        GetDlgItemTextW(search.found, 0xFFFF, text.data(), static_cast<int>(text.size()));
        box.text = QString::fromWCharArray(text.data());
        // OK in a message box; a box of Qt's own is closed, as its close box closes it.
        PostMessageW(search.found, WM_COMMAND, IDOK, 0);
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    GetExitCodeProcess(process.hProcess, &box.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return box;
}

}  // namespace

void StartUpWindowsTest::readsTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("answerStart");
    const int open = static_cast<int>(StartRequest::OpenWindow);
    const int help = static_cast<int>(StartRequest::ShowHelp);
    const int version = static_cast<int>(StartRequest::ShowVersion);
    const int mistake = static_cast<int>(StartRequest::Mistake);
    const QString noFile = QStringLiteral("Programmet tager ingen fil.\n");
    QTest::newRow("nothing opens the window") << QStringList{} << open << "";
    QTest::newRow("/?") << QStringList{"/?"} << help << kHelpStart;
    QTest::newRow("--help") << QStringList{"--help"} << help << kHelpStart;
    QTest::newRow("-h") << QStringList{"-h"} << help << kHelpStart;
    QTest::newRow("/? after a Qt option")
        << QStringList{"-style", "fusion", "/?"} << help << kHelpStart;
    QTest::newRow("/? before something unknown")
        << QStringList{"/?", "--frobnicate"} << help << kHelpStart;
    QTest::newRow("--version") << QStringList{"--version"} << version << "KALVORIN 2 1.00\n";
    QTest::newRow("a dropped file")
        << QStringList{"C:\\Users\\Lis\\Tider i maj.txt"} << mistake << noFile;
    QTest::newRow("another switch of Windows") << QStringList{"/h"} << mistake << noFile;
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << mistake << noFile;
    QTest::newRow("Qt's -style") << QStringList{"-style", "fusion"} << open << "";
}

void StartUpWindowsTest::readsTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QString, answerStart);
    arguments.prepend(QStringLiteral("C:\\Program Files\\KALVORIN 2\\kalvorin2.exe"));
    const CommandLine commandLine = ReadCommandLine(arguments);
    QCOMPARE(static_cast<int>(commandLine.request), request);
    if (answerStart.isEmpty()) {
        QCOMPARE(commandLine.answer, QString());
    } else {
        QVERIFY2(commandLine.answer.startsWith(answerStart), qPrintable(commandLine.answer));
    }
    QVERIFY2(!SpeaksOfAnotherSystem(commandLine.answer), qPrintable(commandLine.answer));
    if (commandLine.request == StartRequest::Mistake) {
        // The argument named as it came, and the way to the help.
        QVERIFY2(commandLine.answer.contains(arguments.at(1)), qPrintable(commandLine.answer));
        QVERIFY2(commandLine.answer.contains(QStringLiteral("kalvorin2 /? viser hjælpen")),
                 qPrintable(commandLine.answer));
    }
}

void StartUpWindowsTest::answersInAMessageBox_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "KALVORIN 2 1.00";
    QTest::newRow("a dropped file") << QStringList{"C:\\Users\\Lis\\Tider i maj.txt"} << 2
                                    << "Programmet tager ingen fil.\n\nUventet argument "
                                       "'C:\\Users\\Lis\\Tider i maj.txt'";
    QTest::newRow("a name beyond the code page")
        << QStringList{"C:\\Tider \u0394\u4E2D.txt"} << 2
        << "Programmet tager ingen fil.\n\nUventet argument 'C:\\Tider \u0394\u4E2D.txt'";
}

void StartUpWindowsTest::answersInAMessageBox() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, textStart);
    const Box box = RunInExplorer(arguments);
    QCOMPARE(box.title, QStringLiteral("KALVORIN 2"));
    // A message box shows its text with the line ends it was given.
    QString text = box.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(text.startsWith(textStart), qPrintable(text));
    QCOMPARE(static_cast<int>(box.status), status);
}

void StartUpWindowsTest::showsTheHelpInABoxOfItsOwn_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("/?") << QStringLiteral("/?");
    QTest::newRow("--help") << QStringLiteral("--help");
}

void StartUpWindowsTest::showsTheHelpInABoxOfItsOwn() {
    QFETCH(QString, argument);
    // A window of Qt's, not Windows' message box: its texts are the toolkit's to draw, and
    // answer_box_windows_test reads them.
    const Box box = RunInExplorer({argument}, DETACHED_PROCESS, L"Qt");
    QCOMPARE(box.title, QStringLiteral("KALVORIN 2"));
    QCOMPARE(static_cast<int>(box.status), 0);
}

void StartUpWindowsTest::writesToARedirectedOutput() {
    QProcess program;
    program.start(Executable(), {QStringLiteral("/?")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray out = program.readAllStandardOutput();
    // UTF-8 whatever the code page, Windows' line ends, lines that fit a console.
    QVERIFY2(out.startsWith(kHelpStart.toUtf8().replace("\n", "\r\n")), out.constData());
    QVERIFY2(out.contains("Viser denne hj\xC3\xA6lp.\r\n"), out.constData());
    QVERIFY2(out.endsWith("2 ved forkert brug.\r\n"), out.constData());
    for (const QByteArray& line : out.split('\n')) {
        QVERIFY2(QString::fromUtf8(line).size() <= 80, line.constData());
        QVERIFY2(line.isEmpty() || line.endsWith('\r') || &line == &out.split('\n').last(),
                 line.constData());
    }
    QCOMPARE(program.readAllStandardError(), QByteArray());

    program.start(Executable(), {QStringLiteral("tider.txt")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QVERIFY(program.readAllStandardError().startsWith("Programmet tager ingen fil.\r\n"));
}

void StartUpWindowsTest::writesToTheConsoleItWasStartedFrom() {
    // The test itself stands for the command prompt: a console of its own, which the
    // program, started into it without redirection, writes to.
    FreeConsole();
    if (!AllocConsole()) QSKIP("no console to be had here");
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(console != INVALID_HANDLE_VALUE);
    const Box box = RunInExplorer({QStringLiteral("--version")}, 0);
    // No message box: the answer went to the console.
    QCOMPARE(box.title, QString());
    QCOMPARE(static_cast<int>(box.status), 0);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    QVERIFY(GetConsoleScreenBufferInfo(console, &info));
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * 4;
    std::wstring shown(cells, L' ');
    DWORD read = 0;
    QVERIFY(ReadConsoleOutputCharacterW(console, shown.data(), cells, COORD{0, 0}, &read));
    CloseHandle(console);
    FreeConsole();
    const QString text = QString::fromStdWString(shown.substr(0, read));
    QVERIFY2(text.contains(QStringLiteral("KALVORIN 2 1.00")), qPrintable(text));
}

QTEST_GUILESS_MAIN(StartUpWindowsTest)
#include "start_up_windows_test.moc"
