// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "window_system.h"

class QDialog;
class QKeyEvent;
class QWidget;

namespace kalvorin {

// The keys typed at a window that opens dialogs, in one queue, in the order typed. While
// a dialog is up, the window takes no input of its own, neither keys nor clicks nor a
// change of focus, and every key typed at it goes to the dialog: keys typed in the moment
// between a button press and the dialog having the keyboard go to the window, and the
// toolkit's own modality would drop them. From the moment a dialog begins to close, what
// is typed or clicked is held: the keys the window system still gives the closing dialog
// and those it gives the window. They reach the window once the press has ended, one by
// one, and a dialog that one of them opens takes the rest; keys typed meanwhile join the
// end of the queue. The repeats of a key held down since before the dialog (the one that
// pressed the button) reach neither.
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
    explicit TypeAhead(QWidget* window);
    // Whether the object is the window or the dialog, or a control or native window of it.
    static bool Within(const QObject* object, const QWidget* window);
    bool FilterWindow(QObject* watched, QEvent* event);
    bool FilterDialog(QObject* watched, QEvent* event);
    // Whether the dialog takes the keys and the window nothing.
    bool Up() const;
    // The dialog is closing: the window takes the keyboard, and input is held for it.
    void Closing();
    // The dialog refused to close.
    void KeptOpen();
    // Hands what was held to the window, in order, until a dialog takes the rest.
    void Deliver();
    struct Key;
    Key& Seen(int code);
    // Whether a key event is the window system's repeat of a held key, noting it. A key
    // that was held has been judged already, by the dialog it was typed at.
    enum class Judged : bool { No, Yes };
    bool Repeats(const QKeyEvent& event, Judged judged);
    // Whether a key event belongs to a key pressed since the dialog opened, noting presses.
    bool PressedHere(const QKeyEvent& event, Judged judged);
    // A key to hold, as this dialog judged it, repeat or not: the next dialog, which has
    // not seen the keys before, could not tell a key typed twice at once from a repeat.
    std::unique_ptr<QEvent> Settled(const QKeyEvent& event);
    void Forward(const QEvent& event);

    QWidget* window_;
    QPointer<QDialog> dialog_;
    bool closing_ = false;
    std::unique_ptr<KeyboardHandOver> handOver_;
    // Every key seen since the dialog opened. Only those pressed since then follow it, with
    // their repeats and releases; not the key that pressed the button, held down still.
    struct Key {
        int code = 0;
        bool here = false;
        bool repeating = false;
        std::optional<std::uint64_t> pressedAt;
    };
    std::vector<Key> keys_;
    // The last key event seen, if it was a release: the window system's repeat comes as a
    // release and a press of one key at one instant, with nothing between them.
    struct Release {
        int code = 0;
        std::uint64_t at = 0;
    };
    std::optional<Release> lastRelease_;
    // A click goes back to the window it came to; a key to the control that has the
    // keyboard when it is handed on, which the keys before may have moved, and a Menu
    // key's menu opens there.
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> held_;
    // While a held event is handed on, the window takes it, and all it leads to, as it
    // comes: until a dialog opens.
    bool delivering_ = false;
    bool inDeliver_ = false;
    QTimer keptOpen_;
    QTimer deliver_;
};

}  // namespace kalvorin
