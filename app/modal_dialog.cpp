// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "modal_dialog.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "type_ahead.h"

namespace {

// Takes the transient parent off a dialog as it is shown: its window exists by then, and
// the toolkit has not yet blocked the parent for it. Not before, through winId(): a native
// dialog would make every control of the window native too, each a window of its own.
class WithoutTransientParent : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (QWindow* shown = static_cast<QWidget*>(watched)->windowHandle()) {
                shown->setTransientParent(nullptr);
            }
        }
        return false;
    }
};

}  // namespace

int ShowModal(QWidget* window, QDialog& dialog) {
    // Modal to the window system, centred over the window, but without a transient parent,
    // so that the toolkit blocks nothing: TypeAhead keeps the window from taking input
    // instead. The window system keeps the dialog above the program's windows all the
    // same.
    dialog.setWindowModality(Qt::WindowModal);
    // Danish, as the window: left to right under every setting.
    dialog.setLayoutDirection(Qt::LeftToRight);
    WithoutTransientParent unowned;
    dialog.installEventFilter(&unowned);
    const QPointer<QWidget> focus = window->focusWidget();
    {
        const TypeAhead typeAhead(window, &dialog);
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        dialog.show();
        loop.exec();
    }
    dialog.removeEventFilter(&unowned);
    // Without a transient parent nothing hands the keyboard back to the window.
    window->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    return dialog.result();
}
