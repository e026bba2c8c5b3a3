// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QKeyEvent;
class QWidget;

// For as long as a dialog opened over the window is up: the window takes no input of its
// own, neither keys nor clicks nor a change of focus, and every key typed at it goes to
// the dialog, in the order typed. Keys typed in the moment between a button press and the
// dialog having the keyboard go to the window, and the toolkit's own modality would drop
// them. Keys that reach the window after the dialog has closed, in the same burst, are
// handed back to the window once the dialog is gone, so that they start the next press
// only after this one has ended. The repeats of a key held down since before the dialog
// (the one that pressed the button) reach neither.
class TypeAhead : public QObject {
  public:
    TypeAhead(QWidget* window, QDialog* dialog);
    ~TypeAhead() override;
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the object is the window or the dialog, or a control or native window of it.
    static bool Within(const QObject* object, const QWidget* window);
    bool FilterWindow(QObject* watched, QEvent* event);
    bool FilterDialog(QObject* watched, QEvent* event);
    struct Key;
    Key& Seen(int code);
    // Whether a key event is the window system's repeat of a held key, noting it.
    bool Repeats(const QKeyEvent& event);
    // Whether a key event belongs to a key pressed since the dialog opened, noting presses.
    bool PressedHere(const QKeyEvent& event);
    // A key typed after the dialog has closed, to hand back to the window.
    std::unique_ptr<QEvent> Settled(const QKeyEvent& event);
    void Forward(const QEvent& event);

    QWidget* window_;
    QDialog* dialog_;
    // Every key seen since the dialog opened. Only those pressed since then follow it, with
    // their repeats and releases; not the key that pressed the button, held down still.
    struct Key {
        int code = 0;
        bool here = false;
        bool repeating = false;
        std::optional<std::uint64_t> pressedAt;
        std::optional<std::uint64_t> releasedAt;
    };
    std::vector<Key> keys_;
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> held_;
};
