// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "type_ahead.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

#include <algorithm>

TypeAhead::TypeAhead(QWidget* window, QDialog* dialog) : window_(window), dialog_(dialog) {
    QCoreApplication::instance()->installEventFilter(this);
}

TypeAhead::~TypeAhead() {
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held& held : held_) {
        if (held.receiver) QCoreApplication::postEvent(held.receiver, held.key.release());
    }
}

bool TypeAhead::InWindow(QObject* object) const {
    if (object == window_->windowHandle()) return true;
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == window_;
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (!InWindow(watched)) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (dialog_->isVisible()) {
                Forward(key);
            } else {
                held_.push_back({watched, std::unique_ptr<QKeyEvent>(key.clone())});
            }
            return true;
        }
        case QEvent::ShortcutOverride:
            // Taken as an ordinary key, so that no shortcut of the window fires and the key
            // press that follows comes here.
            event->accept();
            return true;
        case QEvent::WindowActivate:
            // The window system gave the window the keyboard: the dialog takes it back.
            if (dialog_->isVisible()) dialog_->activateWindow();
            return false;
        case QEvent::Close:
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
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
            return dialog_->isVisible();
        default:
            return false;
    }
}

void TypeAhead::Forward(const QKeyEvent& key) {
    const auto known = std::find(pressed_.begin(), pressed_.end(), key.key());
    if (key.type() == QEvent::KeyPress) {
        if (key.isAutoRepeat() && known == pressed_.end()) return;
        if (known == pressed_.end()) pressed_.push_back(key.key());
    } else {
        if (known == pressed_.end()) return;
        if (!key.isAutoRepeat()) pressed_.erase(known);
    }
    // To the dialog's focused field, from where Enter and Escape reach the dialog as they do
    // when typed into it.
    QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_;
    const std::unique_ptr<QKeyEvent> copy(key.clone());
    QCoreApplication::sendEvent(target, copy.get());
}
