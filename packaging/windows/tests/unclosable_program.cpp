// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN
//
// Stands in for a kalvorin2.exe that does not end when asked to close (it has no window to
// be asked through), so that the installer's test can see what happens then. A Windows
// program, as kalvorin2.exe is, so that Wine makes no console for it.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Sleep(5 * 60 * 1000);
    return 0;
}
