// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

#include "conversion_window.h"

namespace kalvorin {

// What "Kopiér resultat" copies of a line: only its result, written so that a spreadsheet
// reads it as a number or a duration. Decimal hours as the line writes them, already with
// the regional separator: "2,078056". A time as a duration: 2 t. 4 m. 41 s. as "2:04:41".
// The whole hours of a negative time are the hour below it, with minutes and seconds
// counted up from there: -2 t. 45 m. 0 s. is -2 h + 45 min, a duration of -1:15:00.
QString CopiedResult(const LineResult& result);

}  // namespace kalvorin
