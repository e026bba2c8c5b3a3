// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <windows.h>

#include <QString>

#include <vector>

// The real program, started beside a test program and handled through the window system,
// as a Windows tool that drives it would.
namespace kalvorin::program_windows {

// Starts kalvorin2.exe from the test program's folder and returns its main window, or
// nullptr if it showed none in as long as a person would wait for a program to open.
HWND Start(PROCESS_INFORMATION& process);
// Ends it, if it still runs, and forgets it.
void End(PROCESS_INFORMATION& process);

// The visible top-level windows of a process.
std::vector<HWND> WindowsOf(DWORD process);
QString TitleOf(HWND window);
// A key typed at a window: pressed and released.
void Type(HWND window, WPARAM key);
// Space on the window's Tidspunkt, which has the keyboard as it opens: the dialog's window,
// or nullptr if none came in as long as a person would wait.
HWND OpenDialog(const PROCESS_INFORMATION& process, HWND window);

}  // namespace kalvorin::program_windows
