// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "float_faults.h"

#include <cfenv>

#include "run_time_error.h"

namespace kalvorin {

void ClearArithmetic() { std::feclearexcept(FE_ALL_EXCEPT); }

void CheckArithmetic() {
    if (std::fetestexcept(FE_DIVBYZERO)) throw RunTimeError(ErrorKind::DivisionByZero);
    if (std::fetestexcept(FE_OVERFLOW)) throw RunTimeError(ErrorKind::Overflow);
    if (std::fetestexcept(FE_INVALID)) throw RunTimeError(ErrorKind::InvalidOperation);
}

}  // namespace kalvorin
