// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

class QDialog;
class QWidget;

namespace kalvorin {

// Shows a dialog over the window and waits until it is answered: the input dialog and
// the error report alike. The dialog is the window's own (owned by it on Windows,
// transient for it on X11 and Wayland), modal to the user and to the window system, but
// the window is held off by TypeAhead rather than blocked by the toolkit (see
// docs/architecture.md, Why the dialogs are not Qt-modal): the keys typed before the
// dialog has the keyboard reach the dialog, in order, and those typed after it has closed
// reach the window once it is gone. The keyboard then goes back to the control that had
// it, the button that opened the dialog.
// Returns the dialog's result.
int ShowModal(QWidget* window, QDialog& dialog);

}  // namespace kalvorin
