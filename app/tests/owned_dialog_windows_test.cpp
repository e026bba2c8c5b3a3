// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <string>
#include <vector>

#include "program_windows.h"

// The input dialog as Windows knows it, on the real program: owned by the window, so that
// it has no taskbar button of its own, stays above the window, and is minimised and
// brought back with it. Asked to close from outside, the program ends at once, a dialog up
// or not; the user's own close box does nothing while a dialog is up.
class OwnedDialogWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void isOwnedByTheWindow();
    void isMinimisedAndBroughtBackWithTheWindow();
    void endsWhenAskedFromOutside_data();
    void endsWhenAskedFromOutside();
    void keepsTheDialogOnTheUsersCloseBox();

  private:
    // Presses Tidspunkt, which has the keyboard as the window opens, and waits for the
    // dialog.
    HWND OpenDialog() { return kalvorin::program_windows::OpenDialog(process_, window_); }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

namespace {

using kalvorin::program_windows::TitleOf;
using kalvorin::program_windows::Type;
namespace program_windows = kalvorin::program_windows;

// Whether the process ends, and with status 0, within a few seconds: as long as a user
// waits for a program asked to end.
bool EndsWithZero(HANDLE process) {
    if (WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) return false;
    DWORD status = 1;
    return GetExitCodeProcess(process, &status) && status == 0;
}

}  // namespace

void OwnedDialogWindowsTest::init() {
    window_ = program_windows::Start(process_);
    QVERIFY2(window_ != nullptr, "the program showed no window");
}

void OwnedDialogWindowsTest::cleanup() {
    program_windows::End(process_);
    window_ = nullptr;
}

void OwnedDialogWindowsTest::isOwnedByTheWindow() {
    HWND dialog = OpenDialog();
    QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
    QCOMPARE(TitleOf(dialog), QStringLiteral("0"));
    QCOMPARE(GetWindow(dialog, GW_OWNER), window_);
    // An owned window without this style gets no taskbar button.
    QVERIFY((GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0);
}

void OwnedDialogWindowsTest::isMinimisedAndBroughtBackWithTheWindow() {
    HWND dialog = OpenDialog();
    QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
    ShowWindow(window_, SW_MINIMIZE);
    QTRY_VERIFY(!IsWindowVisible(dialog));
    ShowWindow(window_, SW_RESTORE);
    QTRY_VERIFY(IsWindowVisible(dialog));
    QVERIFY(!IsIconic(window_));
    // Still the window's dialog, which takes the keys: Escape closes it.
    Type(dialog, VK_ESCAPE);
    QTRY_VERIFY(!IsWindow(dialog) || !IsWindowVisible(dialog));
}

void OwnedDialogWindowsTest::endsWhenAskedFromOutside_data() {
    QTest::addColumn<bool>("dialogUp");
    QTest::addColumn<bool>("toTheDialog");
    QTest::addColumn<UINT>("message");
    // taskkill without /f, and so the installer, posts WM_CLOSE to every window of the
    // program, the dialog first; the session's end is sent to each.
    QTest::newRow("WM_CLOSE posted to the window, no dialog") << false << false << UINT(WM_CLOSE);
    QTest::newRow("WM_CLOSE posted to the window, a dialog up") << true << false << UINT(WM_CLOSE);
    QTest::newRow("WM_CLOSE posted to the dialog") << true << true << UINT(WM_CLOSE);
    QTest::newRow("the session ends, a dialog up") << true << false << UINT(WM_ENDSESSION);
}

void OwnedDialogWindowsTest::endsWhenAskedFromOutside() {
    QFETCH(bool, dialogUp);
    QFETCH(bool, toTheDialog);
    QFETCH(UINT, message);
    HWND target = window_;
    if (dialogUp) {
        HWND dialog = OpenDialog();
        QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
        Type(dialog, '3');
        if (toTheDialog) target = dialog;
    }
    if (message == WM_ENDSESSION) {
        QVERIFY(SendMessageW(target, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != 0);
        SendMessageW(target, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    } else {
        PostMessageW(target, message, 0, 0);
    }
    QVERIFY2(EndsWithZero(process_.hProcess), "the program did not end, or not with status 0");
}

void OwnedDialogWindowsTest::keepsTheDialogOnTheUsersCloseBox() {
    HWND dialog = OpenDialog();
    QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
    // What the close box, Alt+F4 and the system menu's Luk send the window.
    PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    // As long as the close takes when it ends the program.
    QVERIFY(WaitForSingleObject(process_.hProcess, 2000) == WAIT_TIMEOUT);
    QVERIFY(IsWindowVisible(dialog));
    // With the dialog answered, the close box is the user's again.
    Type(dialog, VK_ESCAPE);
    QTRY_VERIFY(!IsWindow(dialog) || !IsWindowVisible(dialog));
    PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    QVERIFY2(EndsWithZero(process_.hProcess), "the close box did not end the program");
}

QTEST_GUILESS_MAIN(OwnedDialogWindowsTest)
#include "owned_dialog_windows_test.moc"
