// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <optional>

// Answers what can be answered before the window opens: --help and --version, a mistaken
// command line or an unreachable display, where the system shows them. Returns
// the exit status when the program is to end there, nothing when the window may open.
std::optional<int> EndBeforeWindow(int argc, char* argv[]);
