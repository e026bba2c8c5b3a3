// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

namespace kalvorin {

// Forgets every floating-point fault raised so far on this thread.
void ClearArithmetic();

// Raises RunTimeError of the matching kind if any floating-point operation since the last
// ClearArithmetic divided by zero, overflowed or was invalid. Inexact results and
// underflows are no fault.
void CheckArithmetic();

}  // namespace kalvorin
