// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "type_ahead.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The context menu the Menu key opens: at the control's cursor, as the toolkit opens it.
void OpenMenu(QWidget* control, Qt::KeyboardModifiers modifiers) {
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), modifiers);
    QCoreApplication::sendEvent(control, &menu);
}

}  // namespace

TypeAhead::TypeAhead(QWidget* window, QDialog* dialog) : window_(window), dialog_(dialog) {
    QCoreApplication::instance()->installEventFilter(this);
}

TypeAhead::~TypeAhead() {
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held& held : held_) {
        if (!held.receiver) continue;
        if (held.event->type() == QEvent::ContextMenu) {
            // For the control that has the focus by then, which the keys before may have
            // moved: the window's own, as the window system may not have handed the window
            // the keyboard back yet.
            const auto modifiers = static_cast<const QContextMenuEvent&>(*held.event).modifiers();
            QMetaObject::invokeMethod(
                window_,
                [window = QPointer<QWidget>(window_), modifiers] {
                    if (window && window->focusWidget()) OpenMenu(window->focusWidget(), modifiers);
                },
                Qt::QueuedConnection);
        } else {
            QCoreApplication::postEvent(held.receiver, held.event.release());
        }
    }
}

bool TypeAhead::Within(const QObject* object, const QWidget* window) {
    if (object->isWidgetType()) return static_cast<const QWidget*>(object)->window() == window;
    if (!object->isWindowType()) return false;
    // A control with a window of its own (a native one) has it inside the top-level's.
    const auto* top = static_cast<const QWindow*>(object);
    while (top->parent() != nullptr) top = top->parent();
    return top == window->windowHandle();
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (Within(watched, window_)) return FilterWindow(watched, event);
    if (Within(watched, dialog_)) return FilterDialog(watched, event);
    return false;
}

bool TypeAhead::FilterWindow(QObject* watched, QEvent* event) {
    const bool up = dialog_->isVisible();
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!up) {
                held_.push_back({watched, Settled(*static_cast<QKeyEvent*>(event))});
            } else if (PressedHere(*static_cast<QKeyEvent*>(event))) {
                Forward(*event);
            }
            return true;
        case QEvent::ContextMenu:
            // The Menu key's menu comes as an event of its own, which takes its place among
            // the keys; a click's comes from the mouse, which the window does not get.
            if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) {
                return up;
            }
            if (up) {
                Forward(*event);
            } else {
                held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            }
            return true;
        case QEvent::ShortcutOverride:
            // Taken as an ordinary key, so that no shortcut of the window fires and the key
            // press that follows comes here.
            event->accept();
            return true;
        case QEvent::WindowActivate:
            // The window system gave the window the keyboard: the dialog takes it back.
            if (up) dialog_->activateWindow();
            return false;
        case QEvent::Close:
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Taken at the window before it picks the control under the pointer, which would
            // give that control the focus first.
            return up;
        default:
            return false;
    }
}

bool TypeAhead::FilterDialog(QObject* watched, QEvent* event) {
    // Keys from the window system reach the dialog's window before its controls; keys the
    // program sends itself, and those handed on from the window, are not repeats.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !event->spontaneous() || !watched->isWindowType()) return false;
    return !PressedHere(*static_cast<QKeyEvent*>(event));
}

TypeAhead::Key& TypeAhead::Seen(int code) {
    const auto known = std::find_if(keys_.begin(), keys_.end(),
                                    [code](const Key& key) { return key.code == code; });
    if (known != keys_.end()) return *known;
    return keys_.emplace_back(Key{code, false, false, {}, {}});
}

bool TypeAhead::Repeats(const QKeyEvent& event) {
    Key& key = Seen(event.key());
    const std::uint64_t at = event.timestamp();
    if (event.type() == QEvent::KeyRelease) {
        key.releasedAt = at;
        return event.isAutoRepeat();
    }
    // The window system repeats a held key as a release and a press at one instant, and the
    // toolkit does not always say so. A key starts to repeat only a while after it went
    // down, though: one pressed again at once, as a program types, is pressed anew. Events
    // the program makes itself carry no time.
    constexpr std::uint64_t kFirstRepeat = 20;  // milliseconds, below any repeat delay
    const bool together = event.isAutoRepeat() || (at != 0 && key.releasedAt == at);
    const bool soon = key.pressedAt && at >= *key.pressedAt && at - *key.pressedAt < kFirstRepeat;
    if (together && (key.repeating || !soon)) {
        key.repeating = true;
        return true;
    }
    key.repeating = false;
    key.pressedAt = at;
    return false;
}

bool TypeAhead::PressedHere(const QKeyEvent& event) {
    const bool repeat = Repeats(event);
    Key& key = Seen(event.key());
    if (event.type() == QEvent::KeyPress && !repeat) key.here = true;
    return key.here;
}

std::unique_ptr<QEvent> TypeAhead::Settled(const QKeyEvent& event) {
    // Handed back as this dialog saw it, repeat or not: the next dialog, which has not seen
    // the keys before, could not tell a key typed twice at once from a repeat.
    return std::make_unique<QKeyEvent>(event.type(), event.key(), event.modifiers(),
                                       event.nativeScanCode(), event.nativeVirtualKey(),
                                       event.nativeModifiers(), event.text(), Repeats(event),
                                       event.count());
}

void TypeAhead::Forward(const QEvent& event) {
    // To the dialog's focused field, from where Enter and Escape reach the dialog as they do
    // when typed into it.
    QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_;
    if (event.type() == QEvent::ContextMenu) {
        OpenMenu(target, static_cast<const QContextMenuEvent&>(event).modifiers());
        return;
    }
    const std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(target, copy.get());
}
