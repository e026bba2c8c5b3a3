// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "type_ahead.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "window_system.h"

namespace kalvorin {

namespace {

// The context menu the Menu key opens: at the control's cursor, as the toolkit opens it.
void OpenMenu(QWidget* control, Qt::KeyboardModifiers modifiers) {
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at), modifiers);
    QCoreApplication::sendEvent(control, &menu);
}

// The control of a dialog that takes its keys. A dialog the window system has not yet
// activated may have none, as a message box, which would drop a Space meant for its
// button: it is given the one that activating the dialog would, the first Tab reaches.
QWidget* KeyboardControl(QWidget* dialog) {
    if (QWidget* focus = dialog->focusWidget()) return focus;
    for (QWidget* next = dialog->nextInFocusChain(); next != dialog;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
            next->isVisibleTo(dialog)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return next;
        }
    }
    return dialog;
}

bool IsKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// What the judge of repeats needs of a key event.
KeyRepeat::Event Plain(const QKeyEvent& event) {
    return {event.type() == QEvent::KeyRelease ? KeyRepeat::Type::Release : KeyRepeat::Type::Press,
            event.key(), event.timestamp(), event.isAutoRepeat()};
}

// The key event as the rule judged it, repeat or not, with the time it was typed: a button
// takes no repeat of Space, and the toolkit flags as one a Space typed again at once.
std::unique_ptr<QKeyEvent> AsJudged(const QKeyEvent& event, bool repeat) {
    auto judged = std::make_unique<QKeyEvent>(
        event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
        event.nativeVirtualKey(), event.nativeModifiers(), event.text(), repeat, event.count());
    judged->setTimestamp(event.timestamp());
    return judged;
}

}  // namespace

TypeAhead& TypeAhead::Of(QWidget* window) {
    if (auto* own = window->findChild<TypeAhead*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *own;
    }
    return *new TypeAhead(window);
}

TypeAhead::TypeAhead(QWidget* window) : QObject(window), window_(window) {
    // Both from the event loop, once what is under way has returned to it.
    for (QTimer* soon : {&keptOpen_, &deliver_}) {
        soon->setSingleShot(true);
        soon->setInterval(0);
    }
    connect(&keptOpen_, &QTimer::timeout, this, &TypeAhead::KeptOpen);
    connect(&deliver_, &QTimer::timeout, this, &TypeAhead::Deliver);
    QCoreApplication::instance()->installEventFilter(this);
}

TypeAhead::~TypeAhead() { QCoreApplication::instance()->removeEventFilter(this); }

void TypeAhead::Opened(QDialog* dialog) {
    dialog_ = dialog;
    phase_ = Phase::Open;
    keyRepeat_.Reset();
    // What was typed since the press that opened it, until the window system gave it the
    // keyboard; up to a key that answers it.
    while (!held_.empty() && Up()) {
        const Held held = std::move(held_.front());
        held_.pop_front();
        const QEvent& event = *held.event;
        if (IsKey(event) &&
            !PressedHere(static_cast<const QKeyEvent&>(event), KeyRepeat::Judged::Yes)) {
            continue;
        }
        // A click on the window does nothing while a dialog is up.
        if (IsKey(event) || event.type() == QEvent::ContextMenu) Forward(event);
    }
}

void TypeAhead::Closed() {
    // The keys the window system gave the dialog as it closed, with those it has given the
    // window since.
    if (handOver_) handOver_->CatchUp();
    handOver_.reset();
    dialog_ = nullptr;
    phase_ = NoDialog();
    keyRepeat_.Reset();
    // From the event loop: this press ends first, with its line.
    if (!held_.empty()) deliver_.start();
}

void TypeAhead::Deliver() {
    if (inDeliver_) return;  // the one further up the stack goes on once its dialog is done
    inDeliver_ = true;
    const QPointer<TypeAhead> alive(this);
    // Holding: something is held, and no dialog is up.
    while (alive && phase_ == Phase::Holding) {
        const Held held = std::move(held_.front());
        held_.pop_front();
        phase_ = Phase::Delivering;
        if (held.event->type() == QEvent::ContextMenu) {
            QWidget* control = window_->focusWidget() ? window_->focusWidget() : window_;
            OpenMenu(control, static_cast<const QContextMenuEvent&>(*held.event).modifiers());
        } else if (IsKey(*held.event)) {
            // Through the window, as the window system's keys come: it hands them to the
            // control with the keyboard, and from Qt 6.8 on opens the context menu for a
            // Menu key that control leaves.
            QCoreApplication::sendEvent(window_->windowHandle(), held.event.get());
        } else if (held.receiver) {
            QCoreApplication::sendEvent(held.receiver, held.event.get());
        }
        // Unless a dialog that it opened has set the phase since, as it opened and closed.
        if (alive && phase_ == Phase::Delivering) phase_ = NoDialog();
    }
    if (alive) inDeliver_ = false;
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
    if (phase_ == Phase::Delivering) return false;
    if (dialog_ && Within(watched, dialog_)) return FilterDialog(watched, event);
    if (Within(watched, window_)) return FilterWindow(watched, event);
    return false;
}

bool TypeAhead::Up() const { return phase_ == Phase::Open && dialog_ && dialog_->isVisible(); }

TypeAhead::Phase TypeAhead::NoDialog() const {
    return held_.empty() ? Phase::Idle : Phase::Holding;
}

void TypeAhead::Closing() {
    phase_ = Phase::Closing;
    handOver_ = std::make_unique<KeyboardHandOver>(window_);
    // A dialog may refuse to close (a message box without a button to close it).
    keptOpen_.start();
}

void TypeAhead::KeptOpen() {
    // Still up once the close is over: it takes the keyboard back.
    if (phase_ != Phase::Closing || !dialog_ || !dialog_->isVisible()) return;
    phase_ = Phase::Open;
    handOver_.reset();
    dialog_->activateWindow();
}

bool TypeAhead::FilterWindow(QObject* watched, QEvent* event) {
    // Between presses, with nothing held, the window is the user's.
    if (phase_ == Phase::Idle) return false;
    // Otherwise what the dialog does not take is held: as it closes, once it has closed,
    // and while it is hidden.
    const bool up = Up();
    const bool holding = !up;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (holding) {
                held_.push_back({nullptr, Settled(key)});
            } else if (const KeyRepeat::Verdict verdict =
                           keyRepeat_.Judge(Plain(key), KeyRepeat::Judged::No);
                       verdict.pressedHere) {
                Forward(*AsJudged(key, verdict.repeat));
            }
            return true;
        }
        case QEvent::ContextMenu:
            // The Menu key's menu comes as an event of its own, which takes its place among
            // the keys; a click's comes from the mouse, which the window does not get.
            if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) {
                return up;
            }
            if (up) {
                Forward(*event);
            } else {
                held_.push_back({nullptr, std::unique_ptr<QEvent>(event->clone())});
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
            // A click after the keys typed before it, and no second press while one is
            // still ending. Taken at the window before it picks the control under the
            // pointer, which would give that control the focus first.
            if (holding) held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            return true;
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
            return up;
        default:
            return false;
    }
}

bool TypeAhead::FilterDialog(QObject* watched, QEvent* event) {
    // Seen here before the dialog hides, whether a key, a click or the window manager
    // closes it.
    if (event->type() == QEvent::Close && watched == dialog_ && phase_ == Phase::Open) Closing();
    // Keys from the window system reach the dialog's window before its controls; keys the
    // program sends itself, and those handed on from the window, are not repeats.
    if (!IsKey(*event) || !event->spontaneous() || !watched->isWindowType()) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (phase_ == Phase::Closing) {
        // Typed after the key that closed it, before the window had the keyboard.
        held_.push_back({nullptr, Settled(key)});
        return true;
    }
    const KeyRepeat::Verdict verdict = keyRepeat_.Judge(Plain(key), KeyRepeat::Judged::No);
    if (!verdict.pressedHere) return true;
    if (verdict.repeat == key.isAutoRepeat()) return false;
    // Where the toolkit's flag is not the verdict, the dialog gets the key as judged, by the
    // way the window system's keys go: its window hands it to the control with the keyboard.
    QCoreApplication::sendEvent(watched, AsJudged(key, verdict.repeat).get());
    return true;
}

bool TypeAhead::PressedHere(const QKeyEvent& event, KeyRepeat::Judged judged) {
    return keyRepeat_.Judge(Plain(event), judged).pressedHere;
}

std::unique_ptr<QEvent> TypeAhead::Settled(const QKeyEvent& event) {
    // With the time it was typed, by which the dialog it reaches tells a key typed again
    // at once after it from one held down.
    return AsJudged(event, keyRepeat_.Repeats(Plain(event), KeyRepeat::Judged::No));
}

void TypeAhead::Forward(const QEvent& event) {
    // To the dialog's focused field, from where Enter and Escape reach the dialog as they do
    // when typed into it.
    QWidget* target = KeyboardControl(dialog_);
    if (event.type() == QEvent::ContextMenu) {
        OpenMenu(target, static_cast<const QContextMenuEvent&>(event).modifiers());
        return;
    }
    const std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(target, copy.get());
}

}  // namespace kalvorin
