// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

namespace kalvorin {

// What "Kopiér resultat" takes from a result line: only the result, written so that a
// spreadsheet reads it as a number or a duration. Empty when the line holds none.

// From " Tid 2,0441 er 2,078056": the decimal hours after " er ", "2,078056", already
// written with the regional separator.
QString DecimalHoursResult(const QString& line);

// From "Tital  2,078056 er  2 t. 4 m. 41 s. ": the duration "2:04:41". The whole hours of a
// negative time are the hour below it, with minutes and seconds counted up from there:
// "-2 t. 45 m. 0 s." is -2 h + 45 min, a duration of -1:15:00.
QString DurationResult(const QString& line);

}  // namespace kalvorin
