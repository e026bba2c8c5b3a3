// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <QApplication>
#include <QDialog>

#include <array>

#include "answer_box.h"
#include "platform.h"

namespace kalvorin {

namespace {

// A text for a console or a file: its paragraphs wrapped at the words to the 80 columns
// of a console window, with Windows' line ends. A box wraps them itself.
QString WindowsLines(const QString& text) {
    constexpr qsizetype kColumns = 79;
    QString lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (line.size() > kColumns) {
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '), kColumns);
            if (cut <= 0) cut = kColumns;
            lines += line.left(cut) + QStringLiteral("\r\n");
            line = line.mid(cut).trimmed();
        }
        lines += line + QStringLiteral("\r\n");
    }
    lines.chop(2);  // the split gives one line more than the text has line ends
    return lines;
}

// A program without a console has standard handles only when the caller redirected them
// to a file or a pipe (kalvorin2.exe --help > hjælp.txt).
bool Redirected(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

void WriteUtf8(HANDLE handle, const QString& text) {
    const QByteArray bytes = WindowsLines(text).toUtf8();
    DWORD written = 0;
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// The console of the command prompt the program was started from, if it was. The prompt
// does not wait for a windowed program and has shown itself again already, so the text
// starts on a line of its own. Windows gives a windowed program no console of its own;
// one that has a console already (Wine hands a windowed program its parent's) uses it.
bool WriteToParentConsole(const QString& text) {
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached && GetLastError() != ERROR_ACCESS_DENIED) return false;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    bool wrote = false;
    if (console != INVALID_HANDLE_VALUE) {
        const std::wstring wide = (QStringLiteral("\r\n") + WindowsLines(text)).toStdWString();
        DWORD written = 0;
        wrote = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                              nullptr) != 0;
        CloseHandle(console);
    }
    if (attached) FreeConsole();
    return wrote;
}

void Box(const QString& text, UINT icon) {
    const std::wstring wide = text.toStdWString();
    MessageBoxW(nullptr, wide.c_str(), L"KALVORIN 2", MB_OK | icon | MB_SETFOREGROUND);
}

// Before the program's own application exists: one for the box alone.
void ShowInOwnBox(const QString& text) {
    int argc = 1;
    std::array<char, 10> name{"kalvorin2"};
    std::array<char*, 2> argv{name.data(), nullptr};
    const QApplication application(argc, argv.data());
    MakeAnswerBox(text)->exec();
}

}  // namespace

QStringList ProgramArguments(int argc, char* argv[]) {
    // The command line in UTF-16, as Windows keeps it: a dropped file's name arrives whole
    // whatever the code page.
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (words == nullptr) {
        for (int i = 0; i < argc; ++i) {
            arguments.append(QString::fromLocal8Bit(argv[i]));
        }
        return arguments;
    }
    for (int i = 0; i < count; ++i) {
        arguments.append(QString::fromWCharArray(words[i]));
    }
    LocalFree(words);
    return arguments;
}

bool AsksForHelp(const QString& argument) { return argument == QLatin1String("/?"); }

QString HelpText(const QString& /*program*/, const QString& /*qtOptionLines*/) {
    // Of Qt's options only those a Windows user has a use for: the rest serve X11 or
    // developers. Each row is one line of a console, with its columns kept; a box sets them
    // as a table (answer_box.h).
    struct Row {
        const char* option;
        const char* does;
    };
    constexpr std::array rows{
        Row{"/?, -h, --help", "Viser denne hjælp."},
        Row{"-v, --version", "Viser programmets version."},
        Row{"-style stil", "Vinduets stil: windowsvista, windows eller fusion."},
        Row{"-stylesheet fil", "Tegner vinduet efter et Qt-stylesheet i filen."},
    };
    QString table;
    for (const Row& row : rows) {
        table += (QStringLiteral("  ") + QString::fromUtf8(row.option)).leftJustified(21) +
                 QString::fromUtf8(row.does) + QLatin1Char('\n');
    }
    return QStringLiteral(
               "KALVORIN 2 omregner tid mellem tidspunkt (H,MMSS) og decimaltimer, i et vindue.\n"
               "\n"
               "kalvorin2 [tilvalg]\n"
               "\n") +
           table +
           QStringLiteral(
               "\n"
               "Programmet åbner ingen fil: start det, og skriv tallene i vinduet. Tallene "
               "skrives med decimaltegnet fra Windows' talformat (Kontrolpanel > Område > "
               "Yderligere indstillinger).\n"
               "\n"
               "Afslutningskode: 0 når alt gik godt, 2 ved forkert brug.\n");
}

QString MistakeText(const QString& /*program*/, const QString& complaint) {
    QString reason = complaint;
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return QStringLiteral(
               "Programmet tager ingen fil.\n"
               "\n"
               "%1.\n"
               "\n"
               "Start KALVORIN 2 uden noget efter programmets navn, og skriv tallene i "
               "vinduet. kalvorin2 /? viser hjælpen.\n")
        .arg(reason);
}

void ShowAnswer(const QString& text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (Redirected(output)) {
        WriteUtf8(output, text);
    } else if (!WriteToParentConsole(text)) {
        if (HasTable(text)) {
            ShowInOwnBox(text);
        } else {
            Box(text, MB_ICONINFORMATION);
        }
    }
}

void ShowComplaint(const QString& text) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (Redirected(error)) {
        WriteUtf8(error, text);
    } else {
        Box(text, MB_ICONERROR);
    }
}

std::string RegionalDecimalSeparator() {
    // The user's number format as it is now. Qt asks by the locale id it took at start,
    // which a change of the user's locale would leave behind.
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> symbol{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol.data(),
                                       static_cast<int>(symbol.size()));
    if (length <= 1) return {};
    return QString::fromWCharArray(symbol.data(), length - 1).toStdString();
}

bool FocusAlwaysShown() {
    // Windows' own setting, "underline access keys and show focus" always, which it
    // otherwise shows once a key has been pressed.
    BOOL cues = FALSE;
    return SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0) != 0 && cues != FALSE;
}

// Not measured on Windows: nothing is asked of its heap.
void ReturnFreedMemory() {}

}  // namespace kalvorin
