// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>

namespace kalvorin {

// Answers what can be answered before the window opens: --help and --version, a mistaken
// command line, a value Qt cannot start with, or a display that cannot be reached or cannot
// show the window, where the system shows them. Returns the exit status when the program is
// to end there, nothing when the window may open; then displayHold holds the display
// check's connection, to be let go once QApplication has made its own.
std::optional<int> EndBeforeWindow(int argc, char* argv[], std::shared_ptr<void>& displayHold);

// Ends the program, with the Danish line on standard error and status 1, when the platform
// Qt started has no screen to show the window on (a frame buffer platform without its
// device): Qt would abort as the window is made. Returns when there is a screen.
void EndWithoutScreen();

// A message handler for the while QApplication starts its platform. Qt aborts with a core
// dump when no platform starts (an unknown -platform, a plugin that fails where the check
// for a display let it try): this ends the program instead, with the Danish line on
// standard error and status 1. Other messages go to standard error as they are.
void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context,
                          const QString& message);

}  // namespace kalvorin
