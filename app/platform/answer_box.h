// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

#include <memory>

class QDialog;

namespace kalvorin {

// Windows only. The help as a box of the program's own, where Windows' message box would
// set its table in a proportional font, run its columns together and break its lines at
// the dashes of the options. A line that starts with two spaces is a row of the table, its
// two cells parted by the first run of two spaces or more; blank lines part the
// paragraphs, which wrap at the table's width. Needs the application.
std::unique_ptr<QDialog> MakeAnswerBox(const QString& text);

// Whether a text has a table to be shown in a box of the program's own.
bool HasTable(const QString& text);

}  // namespace kalvorin
