// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "modal_dialog.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "type_ahead.h"
#include "window_system.h"

namespace kalvorin {

namespace {

// Keeps a dialog with its window for as long as it is up. Marked modal for the window
// system as it is shown: its window exists by then and is not yet mapped. Minimised, it
// takes the window down with it, it goes down with the window, and it comes back whenever
// the window does, so that it cannot be left hidden while the window takes no input.
class KeptWithWindow : public QObject {
  public:
    KeptWithWindow(QWidget* window, QDialog* dialog) : window_(window), dialog_(dialog) {
        window_->installEventFilter(this);
        dialog_->installEventFilter(this);
    }
    ~KeptWithWindow() override {
        window_->removeEventFilter(this);
        dialog_->removeEventFilter(this);
    }
    KeptWithWindow(const KeptWithWindow&) = delete;
    KeptWithWindow& operator=(const KeptWithWindow&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) {
            MarkModal(dialog_->windowHandle());
        } else if (watched == dialog_ && event->type() == QEvent::WindowStateChange) {
            if (dialog_->isMinimized() && !window_->isMinimized()) window_->showMinimized();
        } else if (watched == window_ && (event->type() == QEvent::WindowStateChange ||
                                          event->type() == QEvent::WindowActivate)) {
            if (event->type() == QEvent::WindowStateChange) FollowMinimised(window_);
            if (!window_->isMinimized() && dialog_->isMinimized()) {
                dialog_->showNormal();
                dialog_->activateWindow();
            }
        }
        return false;
    }

  private:
    QWidget* window_;
    QDialog* dialog_;
};

}  // namespace

int ShowModal(QWidget* window, QDialog& dialog) {
    // Owned by the window through the transient parent that the toolkit gives a dialog of
    // it, and modal to the window system, but not to the toolkit: TypeAhead keeps the window
    // from taking input instead (docs/architecture.md, Why the dialogs are not Qt-modal).
    dialog.setWindowModality(Qt::NonModal);
    // Danish, as the window: left to right under every setting.
    dialog.setLayoutDirection(Qt::LeftToRight);
    const QPointer<QWidget> focus = window->focusWidget();
    {
        const KeptWithWindow kept(window, &dialog);
        TypeAhead& typeAhead = TypeAhead::Of(window);
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        dialog.show();
        // Without a window manager nothing else gives it the keyboard.
        dialog.activateWindow();
        typeAhead.Opened(&dialog);
        // The keys typed ahead may have answered it already.
        if (dialog.isVisible()) loop.exec();
        typeAhead.Closed();
    }
    // Closed, the dialog has let go of its native window, which the toolkit (6.4) does
    // without undoing the connection it made to its window when that window took the
    // keyboard; shown again, it would be connected once more at every press.
    if (QWindow* own = dialog.windowHandle(); own && own != QGuiApplication::focusWindow()) {
        QObject::disconnect(own, &QWindow::focusObjectChanged, QGuiApplication::instance(),
                            nullptr);
    }
    window->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    return dialog.result();
}

}  // namespace kalvorin
