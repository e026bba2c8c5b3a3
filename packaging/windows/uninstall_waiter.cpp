// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN
//
// uninstall.exe in the installed folder: runs the real uninstaller (uninst.exe beside it)
// and returns its exit status only when it has ended, so that a script that runs
// `uninstall.exe /S` finds everything removed when the command returns.
//
// The installer's own uninstaller cannot do this: started from the folder it removes, it
// copies itself elsewhere, starts the copy and ends at once, because a running program's
// file cannot be deleted. This program does the same copying, but waits for the copy; at
// the end it moves its own file out of the folder (a running program's file can be moved,
// though not deleted) and removes the folder. On any failure the folder keeps this file,
// so that the uninstall can be tried again.
//
// Links no DLL of the folder (the C++ runtime is static): those are what it removes.
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kFailed = 1;

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.rfind(L'\\')); }

// A new, empty folder in the user's temporary folder.
std::wstring MakeTemporaryFolder() {
    std::wstring temp(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(DWORD(temp.size()), temp.data());
    if (length == 0 || length > temp.size()) return {};
    temp.resize(length);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = temp + L"kalvorin2-uninstall-" +
                                    std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    }
    return {};
}

// The arguments this program was given, without its own name, as one string.
std::wstring ArgumentsAfterProgram() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    for (; *line != L'\0'; ++line) {
        if (*line == L'"') quoted = !quoted;
        if (!quoted && (*line == L' ' || *line == L'\t')) break;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

DWORD RunAndWait(const std::wstring& program, std::wstring command_line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return kFailed;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = kFailed;
    if (!GetExitCodeProcess(process.hProcess, &status)) status = kFailed;
    CloseHandle(process.hProcess);
    return status;
}

DWORD Uninstall() {
    const std::wstring self = ModulePath();
    if (self.empty()) return kFailed;
    const std::wstring folder = FolderOf(self);
    const std::wstring uninstaller = folder + L"\\uninst.exe";
    const std::wstring work = MakeTemporaryFolder();
    if (work.empty()) return kFailed;
    const std::wstring copy = work + L"\\uninst.exe";
    if (!CopyFileW(uninstaller.c_str(), copy.c_str(), FALSE)) {
        RemoveDirectoryW(work.c_str());
        return kFailed;
    }
    // _?= runs the uninstaller where it is, for the folder given, and must come last;
    // /WAITED tells it that this file and the folder are left to this program.
    const std::wstring arguments = ArgumentsAfterProgram();
    const DWORD status =
        RunAndWait(copy, L"\"" + copy + L"\" " + arguments + (arguments.empty() ? L"" : L" ") +
                             L"/WAITED _?=" + folder);
    DeleteFileW(copy.c_str());
    if (status != 0 && status != ERROR_SUCCESS_REBOOT_REQUIRED) {
        RemoveDirectoryW(work.c_str());
        return status;
    }
    // Out of the folder, to be deleted when Windows next starts (what the installer's own
    // uninstaller does with its copy); then the folder, which must now be empty.
    const std::wstring moved = work + L"\\uninstall.exe";
    if (!MoveFileExW(self.c_str(), moved.c_str(), MOVEFILE_REPLACE_EXISTING)) return kFailed;
    MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    MoveFileExW(work.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    if (status == ERROR_SUCCESS_REBOOT_REQUIRED) {
        // Files in use go at the restart, and the folder after them.
        MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        return status;
    }
    if (!RemoveDirectoryW(folder.c_str())) {
        // Something not ours is in the folder: leave it, and the folder, as they are.
        MoveFileExW(moved.c_str(), self.c_str(), MOVEFILE_REPLACE_EXISTING);
        return kFailed;
    }
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return int(Uninstall()); }
