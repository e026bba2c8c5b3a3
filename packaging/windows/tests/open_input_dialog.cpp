// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN
//
// Opens the running KALVORIN 2's input dialog, as Space on Tidspunkt does, and types a
// digit into it, so that the installer's test can close the program with a dialog up. Ends
// with status 0 once the dialog is up, 1 when there is no window or it shows no dialog.
#include <windows.h>

namespace {

struct Search {
    DWORD process;
    HWND skip;
    HWND found;
};

// The first visible top-level window of the process other than `skip`.
HWND WindowOf(DWORD process, HWND skip) {
    Search search{process, skip, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != wanted->process || window == wanted->skip || !IsWindowVisible(window)) {
                return TRUE;
            }
            wanted->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Type(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 1 | (3U << 30U));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HWND window = FindWindowW(nullptr, L"KALVORIN 2");
    if (window == nullptr) return 1;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Tidspunkt has the keyboard as the window opens.
    Type(window, VK_SPACE);
    // As long as a user waits for a dialog.
    for (int tries = 0; tries < 100; ++tries) {
        Sleep(100);
        if (HWND dialog = WindowOf(process, window)) {
            Type(dialog, '3');
            return 0;
        }
    }
    return 1;
}
