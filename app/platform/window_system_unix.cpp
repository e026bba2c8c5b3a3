// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "window_system.h"

namespace kalvorin {

namespace {

// The connection of Qt's X11 platform, or null on any other platform.
xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A key the server never sends, as no keyboard has it: 8 is the lowest key code, and
// Linux maps nothing to it.
constexpr xcb_keycode_t kMarkKey = 8;

// Sees the key that CatchUp sends itself come back, as the toolkit's key event.
class CaughtUp : public QObject {
  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyRelease || !event->spontaneous()) return false;
        if (static_cast<QKeyEvent*>(event)->nativeScanCode() != kMarkKey) return false;
        seen = true;
        return true;
    }

  public:
    bool seen = false;
};

// Readdresses to the window the keys that the server gives the closing dialog.
class ToTheWindow : public QAbstractNativeEventFilter {
  public:
    explicit ToTheWindow(xcb_window_t window) : window_(window) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t") return false;
        const auto kind = static_cast<xcb_generic_event_t*>(message)->response_type & 0x7F;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // A release has the same layout as a press.
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        key->event = window_;
        key->child = XCB_WINDOW_NONE;
        return false;
    }

  private:
    xcb_window_t window_;
};

}  // namespace

struct KeyboardHandOver::Native {
    Native(xcb_connection_t* connection, xcb_window_t window)
        : connection(connection), window(window), toTheWindow(window) {}
    xcb_connection_t* connection;
    xcb_window_t window;
    ToTheWindow toTheWindow;
};

void MarkModal(QWindow* dialog) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || dialog == nullptr) return;
    // Set on the window before it is mapped, where the window manager reads it; Qt adds its
    // own states to those it finds there.
    const xcb_atom_t modal = Atom(connection, "_NET_WM_STATE_MODAL");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(dialog->winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &modal);
    xcb_flush(connection);
}

void FollowMinimised(QWidget* /*window*/) {}

KeyboardHandOver::KeyboardHandOver(QWidget* window) : window_(window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        window_->activateWindow();
        return;
    }
    const auto id = static_cast<xcb_window_t>(window_->windowHandle()->winId());
    native_ = std::make_unique<Native>(connection, id);
    QCoreApplication::instance()->installNativeEventFilter(&native_->toTheWindow);
    // A client may give its own window the focus (ICCCM 4.1.7), with the fallback Qt uses.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

KeyboardHandOver::~KeyboardHandOver() {
    if (native_) QCoreApplication::instance()->removeNativeEventFilter(&native_->toTheWindow);
}

void KeyboardHandOver::CatchUp() {
    if (!native_) {
        QCoreApplication::processEvents();
        return;
    }
    // A key sent to ourselves through the server: it comes after every event the server
    // had sent before it, and the toolkit hands keys on in the order they came. A round
    // trip alone is not enough: Qt reads the events on a thread of its own, and queues
    // them once more before it hands them on.
    CaughtUp caughtUp;
    QCoreApplication::instance()->installEventFilter(&caughtUp);
    xcb_key_release_event_t mark{};
    mark.response_type = XCB_KEY_RELEASE;
    mark.detail = kMarkKey;
    mark.time = XCB_CURRENT_TIME;
    mark.root = xcb_setup_roots_iterator(xcb_get_setup(native_->connection)).data->root;
    mark.event = native_->window;
    mark.same_screen = 1;
    // An empty event mask sends it to the window's own client only.
    xcb_send_event(native_->connection, 0, mark.event, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&mark));
    xcb_flush(native_->connection);
    QElapsedTimer waited;
    waited.start();
    constexpr qint64 kAtMost = 1000;  // milliseconds; the server answers in far less
    while (!caughtUp.seen && waited.elapsed() < kAtMost) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::instance()->removeEventFilter(&caughtUp);
}

QAccessible::Role MainWindowRole() { return QAccessible::Border; }

}  // namespace kalvorin
