// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/signalfd.h>
#include <unistd.h>
#include <csignal>

#include <utility>

#include "end_requests.h"

namespace kalvorin {

namespace {

// SIGTERM is the polite request of kill, systemd and the desktops; SIGHUP comes as the
// session or the terminal the program was started from ends.
sigset_t EndSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

// Watches for the requests, the application's and gone with it. The session manager's
// "die" reaches the application as the toolkit's Quit, which the toolkit would turn into
// closing every window, and the window refuses that while a dialog is up.
class Requests : public QObject {
  public:
    explicit Requests(std::function<void()> end)
        : QObject(QCoreApplication::instance()), end_(std::move(end)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) {
            return false;
        }
        end_();
        return true;
    }

  private:
    std::function<void()> end_;
};

}  // namespace

// The signals are read from a descriptor, in the event loop, in place of a handler: what a
// handler may do is next to nothing, and it would need a place of its own to say so.
struct EndRequests::Native {
    int descriptor = -1;
    // With the notifier of the descriptor as its child.
    QPointer<Requests> watch;
};

EndRequests::EndRequests() : native_(std::make_unique<Native>()) {
    const sigset_t endSignals = EndSignals();
    // Blocked, so that they wait for the descriptor, in this thread and every one started
    // after it.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    native_->descriptor = signalfd(-1, &endSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    // Without one they end the program as they always have.
    if (native_->descriptor < 0) pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
}

EndRequests::~EndRequests() {
    delete native_->watch.data();
    // The endSignals stay blocked: one that came as the program ends would end it in place of
    // its own status.
    if (native_->descriptor >= 0) close(native_->descriptor);
}

void EndRequests::Watch(std::function<void()> end) {
    native_->watch = new Requests(end);
    if (native_->descriptor < 0) return;
    auto* notifier =
        new QSocketNotifier(native_->descriptor, QSocketNotifier::Read, native_->watch.data());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [descriptor = native_->descriptor, end = std::move(end)] {
                         signalfd_siginfo info{};
                         while (read(descriptor, &info, sizeof info) == sizeof info) {
                         }
                         end();
                     });
}

}  // namespace kalvorin
