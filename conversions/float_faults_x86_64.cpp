// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// The flags read and cleared directly, for a C runtime whose fetestexcept and
// feclearexcept ask the processor with CPUID whether it has SSE on every call: under a
// hypervisor each CPUID traps, some 4 µs a time. SSE is always there on x86-64. As the
// runtime does, both flag sets are kept: SSE for float and double, x87 for long double
// and the library routines written for it (fmod's fprem).

#include <xmmintrin.h>

#include "float_faults.h"
#include "run_time_error.h"

namespace kalvorin {
namespace {

// The fault bits, the same in the x87 status word and in MXCSR.
constexpr unsigned kInvalid = 0x01;
constexpr unsigned kDivisionByZero = 0x04;
constexpr unsigned kOverflow = 0x08;
constexpr unsigned kAllFlags = 0x3f;

unsigned RaisedFlags() {
    unsigned short x87 = 0;
    asm volatile("fnstsw %0" : "=am"(x87));
    return (x87 | _mm_getcsr()) & kAllFlags;
}

}  // namespace

void ClearArithmetic() {
    asm volatile("fnclex");
    _mm_setcsr(_mm_getcsr() & ~kAllFlags);
}

void CheckArithmetic() {
    const unsigned raised = RaisedFlags();
    if (raised & kDivisionByZero) throw RunTimeError(ErrorKind::DivisionByZero);
    if (raised & kOverflow) throw RunTimeError(ErrorKind::Overflow);
    if (raised & kInvalid) throw RunTimeError(ErrorKind::InvalidOperation);
}

}  // namespace kalvorin
