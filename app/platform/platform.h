// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace kalvorin {

// What differs between the systems the program runs on, with one file for each system,
// chosen by the build: the rest of the program never asks which system it is on.

// The command line as the user gave it, the program's name first.
QStringList ProgramArguments(int argc, char* argv[]);

// Whether an argument is this system's own way of asking for help, beside -h and --help.
bool AsksForHelp(const QString& argument);

// The help, in this system's words, around the lines that describe Qt's own options.
QString HelpText(const QString& program, const QString& qtOptionLines);

// What the program says when the command line holds something it does not take.
QString MistakeText(const QString& program, const QString& complaint);

// Shows the help or the version where a user of this system looks for it.
void ShowAnswer(const QString& text);

// Shows a complaint that ends the program before its window opens.
void ShowComplaint(const QString& text);

// The decimal separator of the user's regional settings, as the system gives it now, in
// UTF-8.
std::string RegionalDecimalSeparator();

// Whether the user has set the system to show where the keyboard is from the start, rather
// than once the keyboard has been used.
bool FocusAlwaysShown();

// Hands the memory the program has freed back to the system, where its allocator keeps it:
// a cleared list's lines, which the memory allocated after them would hold in the program.
void ReturnFreedMemory();

}  // namespace kalvorin
