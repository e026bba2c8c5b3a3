// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "focus_cue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "platform.h"

namespace kalvorin {

namespace {

// The toolkit's styles draw a focus frame only in a window that has seen the keyboard move
// the focus, which a press of Space or Enter, or the focus coming back from a dialog, does
// not count as.
void ShowFocus(QWidget* window) {
    if (window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = window->focusWidget()) focused->update();
}

}  // namespace

FocusCue::FocusCue(QWidget* window) : QObject(window), window_(window) {
    if (FocusAlwaysShown()) ShowFocus(window_);
    QCoreApplication::instance()->installEventFilter(this);
}

FocusCue::~FocusCue() { QCoreApplication::instance()->removeEventFilter(this); }

bool FocusCue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    QWidget* typedAt = static_cast<QWidget*>(watched)->window();
    // The window's dialogs have it as their parent.
    const bool ours = typedAt == window_ || (typedAt->parentWidget() != nullptr &&
                                             typedAt->parentWidget()->window() == window_);
    if (ours) {
        ShowFocus(window_);
        ShowFocus(typedAt);
    }
    return false;
}

}  // namespace kalvorin
