// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

#include <functional>
#include <string>

#include "run_time_error.h"

class QWidget;

namespace kalvorin {

// The report of a failed button press, in plain Danish: for a text that is not a number,
// which characters are expected and the decimal separator the regional settings use; for
// a value out of range, what is allowed.
QString ErrorMessage(const kalvorin::RunTimeError& error, const std::string& decimalSeparator);

// Runs one button's handler. A RunTimeError abandons the press: it is reported in a
// message box over the window, one for the window shown again at each error, and the
// window goes on.
void RunHandler(QWidget* window, const std::string& decimalSeparator,
                const std::function<void()>& handler);

}  // namespace kalvorin
