#pragma once

#include <QString>

#include <functional>

#include "run_time_error.h"

class QWidget;

// The report of a failed button press, in Danish, naming the decimal separator the
// regional settings expect when a text was not a number.
QString ErrorMessage(const kalvorin::RunTimeError& error, char decimalSeparator);

// Runs one button's handler. A RunTimeError abandons the press: it is reported in a
// message box over the window, and the window goes on.
void RunHandler(QWidget* window, char decimalSeparator, const std::function<void()>& handler);
