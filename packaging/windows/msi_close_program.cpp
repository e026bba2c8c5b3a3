// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN
//
// The MSI's custom action CloseRunningProgram (a DLL in its Binary table, so that nothing
// of it is installed): before Windows Installer looks for files in use (InstallValidate),
// a KALVORIN 2 running from the folder being installed or removed is closed, as the NSIS
// installer and uninstaller close it. With a user interface it asks first; silently (/qn)
// it closes the program on its own. The program is asked as its close button would ask it
// (WM_CLOSE to its windows); if it still runs 10 s later the install stops before
// anything is changed, with Windows Installer's status 1603 and the reason in its log.
// Without it, Windows Installer under Wine removes the entry and reports success while the
// program's files stay in the folder.
//
// Links no DLL but Windows' own: the C++ runtime is static.
#include <windows.h>
// After windows.h, which they need.
#include <msi.h>
#include <msiquery.h>
#include <psapi.h>

#include <string>
#include <vector>

namespace {

constexpr ULONGLONG kWaitMilliseconds = 10'000;
// How often the windows are asked again while waiting: a program still starting has no
// window to ask at first.
constexpr DWORD kAskAgainMilliseconds = 250;
constexpr wchar_t kProgram[] = L"kalvorin2.exe";
constexpr wchar_t kAsk[] =
    L"KALVORIN 2 kører. Programmet skal lukkes, før du kan fortsætte.\r\n\r\n"
    L"Vælg OK for at lukke KALVORIN 2 nu (tallene i dets lister forsvinder), eller "
    L"Annuller for at stoppe uden at ændre noget.";
constexpr wchar_t kStillRunning[] =
    L"KALVORIN 2 lukkede ikke. Luk programmet selv, og vælg Prøv igen, eller vælg Annuller "
    L"for at stoppe uden at ændre noget.";

std::wstring Property(MSIHANDLE install, const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = DWORD(value.size());
    UINT status = MsiGetPropertyW(install, name, value.data(), &length);
    if (status == ERROR_MORE_DATA) {
        value.resize(length + 1);
        length = DWORD(value.size());
        status = MsiGetPropertyW(install, name, value.data(), &length);
    }
    if (status != ERROR_SUCCESS) return {};
    value.resize(length);
    return value;
}

// Writes TEXT into the install's log.
void Log(MSIHANDLE install, const std::wstring& text) {
    PMSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, text.c_str());
    MsiProcessMessage(install, INSTALLMESSAGE_INFO, record);
}

// Shows TEXT with BUTTONS when the install has a user interface: the button chosen, or 0
// when it has none (msiexec /qn).
int Ask(MSIHANDLE install, const wchar_t* text, UINT buttons) {
    // UILevel 2 is INSTALLUILEVEL_NONE.
    if (Property(install, L"UILevel") == L"2") return 0;
    PMSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, text);
    return MsiProcessMessage(
        install, INSTALLMESSAGE(INSTALLMESSAGE_USER | buttons | MB_ICONEXCLAMATION), record);
}

// The processes whose program is PROGRAM (a full path), opened to be waited for.
std::vector<HANDLE> RunningAs(const std::wstring& program) {
    std::vector<DWORD> ids(1024);
    DWORD bytes = 0;
    for (;;) {
        if (!K32EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &bytes)) return {};
        if (bytes < ids.size() * sizeof(DWORD)) break;
        ids.resize(ids.size() * 2);
    }
    ids.resize(bytes / sizeof(DWORD));
    std::vector<HANDLE> running;
    for (const DWORD id : ids) {
        const HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
        if (process == nullptr) continue;
        std::wstring path(MAX_PATH * 4, L'\0');
        DWORD length = DWORD(path.size());
        if (QueryFullProcessImageNameW(process, 0, path.data(), &length) &&
            CompareStringOrdinal(path.c_str(), int(length), program.c_str(), int(program.size()),
                                 TRUE) == CSTR_EQUAL) {
            running.push_back(process);
        } else {
            CloseHandle(process);
        }
    }
    return running;
}

void CloseAll(std::vector<HANDLE>& processes) {
    for (const HANDLE process : processes) CloseHandle(process);
    processes.clear();
}

// Asks every visible top-level window of the processes to close, as its close button does.
void AskToClose(const std::vector<HANDLE>& processes) {
    std::vector<DWORD> ids;
    for (const HANDLE process : processes) ids.push_back(GetProcessId(process));
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            const auto& ids = *reinterpret_cast<const std::vector<DWORD>*>(data);
            DWORD id = 0;
            GetWindowThreadProcessId(window, &id);
            for (const DWORD wanted : ids) {
                if (id == wanted && IsWindowVisible(window) &&
                    GetWindow(window, GW_OWNER) == nullptr) {
                    PostMessageW(window, WM_CLOSE, 0, 0);
                }
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ids));
}

// Asks the processes to close until they have all ended, or for the whole wait: true when
// they have ended.
bool CloseAndWait(const std::vector<HANDLE>& processes) {
    const ULONGLONG end = GetTickCount64() + kWaitMilliseconds;
    for (;;) {
        AskToClose(processes);
        bool ended = true;
        for (const HANDLE process : processes) {
            ended = ended && WaitForSingleObject(process, kAskAgainMilliseconds) == WAIT_OBJECT_0;
        }
        if (ended) return true;
        if (GetTickCount64() >= end) return false;
    }
}

UINT CloseRunning(MSIHANDLE install) {
    std::wstring folder = Property(install, L"INSTALLDIR");
    if (folder.empty()) return ERROR_SUCCESS;
    if (folder.back() != L'\\') folder += L'\\';
    const std::wstring program = folder + kProgram;
    std::vector<HANDLE> running = RunningAs(program);
    if (running.empty()) return ERROR_SUCCESS;
    if (Ask(install, kAsk, MB_OKCANCEL) == IDCANCEL) {
        CloseAll(running);
        Log(install, L"KALVORIN 2 kører og blev ikke lukket; intet er ændret.");
        return ERROR_INSTALL_USEREXIT;
    }
    for (;;) {
        Log(install, L"Lukker KALVORIN 2 (" + program + L")");
        const bool ended = CloseAndWait(running);
        CloseAll(running);
        if (ended) return ERROR_SUCCESS;
        running = RunningAs(program);
        if (running.empty()) return ERROR_SUCCESS;
        const int answer = Ask(install, kStillRunning, MB_RETRYCANCEL);
        if (answer != IDRETRY) {
            CloseAll(running);
            Log(install, L"KALVORIN 2 lukkede ikke inden for 10 s; intet er ændret.");
            return answer == IDCANCEL ? ERROR_INSTALL_USEREXIT : ERROR_INSTALL_FAILURE;
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall CloseRunningProgram(MSIHANDLE install) {
    return CloseRunning(install);
}
