// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessible>

#include <memory>

class QWindow;
class QWidget;

namespace kalvorin {

// What the dialogs ask of the window system itself, where the toolkit has no call for it
// or does it another way: one file for X11, where a window manager may or may not run, and
// one for Windows. Elsewhere (Wayland, Qt's offscreen platform) the compositor or the
// toolkit does it.

// Tells the window system that a dialog not yet shown is modal for the window it is
// transient for, in place of the toolkit's own modality (see docs/architecture.md, Why the
// dialogs are not Qt-modal).
void MarkModal(QWindow* dialog);

// Hides the window's dialogs as the window is minimised, and shows them again as it comes
// back, as Windows does for a window's own dialogs, where the window system may not
// (Wine); on X11 the window manager takes a dialog down with the window it is transient
// for.
void FollowMinimised(QWidget* window);

// The keyboard handed from a closing dialog back to its window, while the hand-over lasts.
// The window takes the keyboard at once: a window manager asked for it would hand it back
// to the dialog that is still up, and what came between the dialog's unmapping and a
// window manager's choice of window would reach neither. Keys the window system still
// gives the dialog are the window's: the toolkit drops keys for a hidden window.
class KeyboardHandOver {
  public:
    explicit KeyboardHandOver(QWidget* window);
    ~KeyboardHandOver();
    KeyboardHandOver(const KeyboardHandOver&) = delete;
    KeyboardHandOver& operator=(const KeyboardHandOver&) = delete;

    // Returns once the input the window system had delivered before now has reached the
    // program as the toolkit's events, the keys typed into the closing dialog among them.
    void CatchUp();

  private:
    struct Native;
    QWidget* window_;
    std::unique_ptr<Native> native_;
};

// The role a screen reader knows an application's main window by: the accessibility
// bridge of the Linux desktop reports a Border as a frame, the role of a main window there;
// Windows has a Window role of its own.
QAccessible::Role MainWindowRole();

}  // namespace kalvorin
