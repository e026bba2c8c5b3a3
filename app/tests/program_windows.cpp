// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "program_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <string>

namespace kalvorin::program_windows {

// Launches the program and drives it from outside: the process id that Start fills in lets
// WindowsOf pick out its windows, and keys are posted to the handles found. Windows are awaited by
// polling, here for about 30 seconds (300 waits of 100 ms). A nullptr from that timeout leaves the
// process running and its handles open, so End is still needed.
HWND Start(PROCESS_INFORMATION& process) {
    std::wstring line = L"\"" +
                        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                 QStringLiteral("/kalvorin2.exe"))
                            .toStdWString() +
                        L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    // CreateProcessW may write into the command line, so it gets the string's own buffer; the
    // quotes keep a path with spaces whole.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                        &process)) {
        return nullptr;
    }
    // As long as a person would wait for a program to open its window.
    for (int tries = 0; tries < 300; ++tries) {
        QTest::qWait(100);
        for (HWND window : WindowsOf(process.dwProcessId)) {
            if (TitleOf(window) == QLatin1String("KALVORIN 2")) return window;
        }
    }
    return nullptr;
}

void End(PROCESS_INFORMATION& process) {
    // Null when the launch failed or End already ran, provided the caller zeroed the structure
    // first.
    if (process.hProcess == nullptr) return;
    TerminateProcess(process.hProcess, 0);
    // TerminateProcess returns before the process is gone.
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    process = {};
}

std::vector<HWND> WindowsOf(DWORD process) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted->process && IsWindowVisible(window)) {
                wanted->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

QString TitleOf(HWND window) {
    std::wstring text(256, L'\0');
    // Cuts the buffer to the length copied, 0 on failure; titles past 255 characters are
    // truncated.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return QString::fromStdWString(text);
}

void Type(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 mark a key that was down and is now released: 0xC0000001.
    PostMessageW(window, WM_KEYUP, key, 1 | (3U << 30U));
}

HWND OpenDialog(const PROCESS_INFORMATION& process, HWND window) {
    Type(window, VK_SPACE);
    for (int tries = 0; tries < 100; ++tries) {
        QTest::qWait(100);
        for (HWND other : WindowsOf(process.dwProcessId)) {
            // Any other visible window counts, so none may be open beforehand.
            if (other != window) return other;
        }
    }
    return nullptr;
}

}  // namespace kalvorin::program_windows
