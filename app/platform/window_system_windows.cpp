// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <QCoreApplication>
#include <QWidget>

#include "window_system.h"

namespace kalvorin {

// Windows knows a dialog as modal by its owner, which the toolkit gives it from the
// transient parent.
void MarkModal(QWindow* /*dialog*/) {}

void FollowMinimised(QWidget* window) {
    ShowOwnedPopups(reinterpret_cast<HWND>(window->winId()), window->isMinimized() ? FALSE : TRUE);
}

// Windows hands each key to the window that has the keyboard as the program reads it, not
// as it was typed: activating the window is enough.
struct KeyboardHandOver::Native {};

KeyboardHandOver::KeyboardHandOver(QWidget* window) : window_(window) { window_->activateWindow(); }

KeyboardHandOver::~KeyboardHandOver() = default;

void KeyboardHandOver::CatchUp() { QCoreApplication::processEvents(); }

QAccessible::Role MainWindowRole() { return QAccessible::Window; }

}  // namespace kalvorin
