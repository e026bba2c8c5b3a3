// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

#include "key_repeat.h"
#include "window_system.h"

class QDialog;
class QKeyEvent;
class QWidget;

namespace kalvorin {

// The keys typed at a window that opens dialogs, in one queue, in the order typed. While
// a dialog is up, the window takes no input of its own, neither keys nor clicks nor a
// change of focus, and every key typed at it goes to the dialog; the toolkit's modality is
// not used (see docs/architecture.md, Why the dialogs are not Qt-modal). From the moment a
// dialog begins to close, what is typed or clicked is held: the keys the window system
// still gives the closing dialog and those it gives the window. They reach the window once
// the press has ended, one by one, and a dialog that one of them opens takes the rest; keys
// typed meanwhile join the end of the queue. The repeats of a key held down since before
// the dialog (the one that pressed the button) reach neither.
class TypeAhead : public QObject {
    Q_OBJECT

  public:
    // The window's own, made as its first dialog opens.
    static TypeAhead& Of(QWidget* window);
    ~TypeAhead() override;
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;

    // A dialog of the window has been shown: it takes the keys held until now.
    void Opened(QDialog* dialog);
    // The dialog has closed: the window gets what was held once the press has ended.
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Where a press is, from the window's side.
    enum class Phase {
        // No dialog, nothing held: the window is the user's.
        Idle,
        // A dialog has been shown and has not begun to close. It takes the keys while it is
        // visible; hidden (with the window minimised) it leaves them held for the window.
        Open,
        // The dialog has begun to close: the window has the keyboard, and input is held.
        Closing,
        // The dialog has closed, with input held: it waits for the press to end.
        Holding,
        // A held event is handed to the window, which takes it, and all it leads to, as it
        // comes: until a dialog opens.
        Delivering,
    };

    explicit TypeAhead(QWidget* window);
    // Whether the object is the window or the dialog, or a control or native window of it.
    static bool Within(const QObject* object, const QWidget* window);
    bool FilterWindow(QObject* watched, QEvent* event);
    bool FilterDialog(QObject* watched, QEvent* event);
    // Whether the dialog takes the keys and the window nothing.
    bool Up() const;
    // The phase without a dialog: Holding while anything is held, else Idle.
    Phase NoDialog() const;
    // The dialog is closing: the window takes the keyboard, and input is held for it.
    void Closing();
    // The dialog refused to close.
    void KeptOpen();
    // Hands what was held to the window, in order, until a dialog takes the rest.
    void Deliver();
    // Whether a key event belongs to a key pressed since the dialog opened, noting presses.
    bool PressedHere(const QKeyEvent& event, KeyRepeat::Judged judged);
    // A key to hold, as this dialog judged it, repeat or not: the next dialog, which has
    // not seen the keys before, could not tell a key typed twice at once from a repeat.
    std::unique_ptr<QEvent> Settled(const QKeyEvent& event);
    void Forward(const QEvent& event);

    QWidget* window_;
    QPointer<QDialog> dialog_;
    Phase phase_ = Phase::Idle;
    std::unique_ptr<KeyboardHandOver> handOver_;
    // The keys the dialog has seen: their repeats, and which were pressed since it opened.
    KeyRepeat keyRepeat_;
    // A click goes back to the window it came to; a key to the control that has the
    // keyboard when it is handed on, which the keys before may have moved, and a Menu
    // key's menu opens there.
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> held_;
    // Not a phase but a guard against re-entry: set for the whole of a Deliver, through the
    // phases of the dialogs that its events open; a Deliver that the event loop of one of
    // them starts leaves the rest to the one under way.
    bool inDeliver_ = false;
    QTimer keptOpen_;
    QTimer deliver_;
};

}  // namespace kalvorin
