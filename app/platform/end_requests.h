// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <functional>
#include <memory>

namespace kalvorin {

// The requests to end the program that come from outside it: another program asking it
// politely to end (SIGTERM on Linux; on Windows a WM_CLOSE posted to one of its windows, as
// taskkill without /f and the installer send) and the session ending. The user's own close
// box reaches the window as the toolkit's close event, which the window refuses while a
// dialog is up, as it takes no input then; a request from outside ends the program
// whatever is up, as SLUT does.
class EndRequests {
  public:
    // Made before the toolkit starts a thread: on Linux the signals are taken from every
    // thread from then on, and would otherwise end the program in whichever gets them.
    EndRequests();
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    // From now on calls `end`, from the event loop, for each request. Needs the
    // application.
    void Watch(std::function<void()> end);

  private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace kalvorin
