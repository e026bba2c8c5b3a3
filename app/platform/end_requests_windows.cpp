// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <utility>

#include "end_requests.h"

namespace kalvorin {

namespace {

// The user's close box, Alt+F4, the system menu's Luk and the taskbar's close come to the
// window as WM_SYSCOMMAND SC_CLOSE, from which Windows sends the window a WM_CLOSE at once,
// before any other message. A WM_CLOSE that comes otherwise was posted by another program:
// taskkill without /f posts one to each of a program's windows, the installer through it,
// and Task Manager's End task. The session's end comes as WM_ENDSESSION, after which
// Windows ends the program whatever it does.
class FromOutside : public QAbstractNativeEventFilter {
  public:
    explicit FromOutside(std::function<void()> end) : end_(std::move(end)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        if (type != "windows_generic_MSG") return false;
        const auto* msg = static_cast<const MSG*>(message);
        const bool fromCloseBox = msg->hwnd == closing_;
        closing_ = msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE ? msg->hwnd
                                                                                       : nullptr;
        if (msg->message == WM_CLOSE && !fromCloseBox) {
            end_();
            // Not the window's to refuse.
            if (result != nullptr) *result = 0;
            return true;
        }
        if (msg->message == WM_ENDSESSION && msg->wParam) end_();
        return false;
    }

  private:
    std::function<void()> end_;
    // The window that the user has just asked to close, until the next message.
    HWND closing_ = nullptr;
};

}  // namespace

struct EndRequests::Native {
    std::unique_ptr<FromOutside> filter;
};

EndRequests::EndRequests() : native_(std::make_unique<Native>()) {}

EndRequests::~EndRequests() {
    if (native_->filter && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(native_->filter.get());
    }
}

void EndRequests::Watch(std::function<void()> end) {
    native_->filter = std::make_unique<FromOutside>(std::move(end));
    QCoreApplication::instance()->installNativeEventFilter(native_->filter.get());
}

}  // namespace kalvorin
