// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "float_faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expect_error.h"

namespace kalvorin {
namespace {

// Volatile so that the compiler neither folds the operation nor moves it past the check.
volatile double zero = 0.0;
volatile double huge = 1e308;
volatile double tiny = 1e-308;
// Long double is x87 arithmetic on x86, with flags of its own beside those of SSE; and
// MinGW-w64's fmod, which the conversions call, is x87's fprem.
volatile long double zeroLong = 0.0L;
volatile long double hugeLong = 1e4932L;
volatile double infinity = HUGE_VAL;

struct FaultCase {
    const char* name;
    void (*fault)();
    ErrorKind kind;
};

const FaultCase kFaults[] = {
    {"division by zero", [] { zero = 1.0 / zero; }, ErrorKind::DivisionByZero},
    {"overflow", [] { huge = huge * 10.0; }, ErrorKind::Overflow},
    {"invalid operation", [] { zero = std::sqrt(-1.0 - zero); }, ErrorKind::InvalidOperation},
    {"long division by zero", [] { zeroLong = 1.0L / zeroLong; }, ErrorKind::DivisionByZero},
    {"long overflow", [] { hugeLong = hugeLong * 10.0L; }, ErrorKind::Overflow},
    {"long invalid operation", [] { zeroLong = zeroLong / zeroLong; }, ErrorKind::InvalidOperation},
    {"remainder of infinity", [] { zero = std::fmod(infinity, 2.0); }, ErrorKind::InvalidOperation},
};

void Reset() {
    zero = 0.0;
    huge = 1e308;
    zeroLong = 0.0L;
    hugeLong = 1e4932L;
}

TEST(CheckArithmetic, RaisesTheKindOfTheFault) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        Reset();
        ClearArithmetic();
        c.fault();
        testing::ExpectError(c.kind, [] { CheckArithmetic(); });
    }
}

// A fault stays raised until cleared, through later operations and checks.
TEST(CheckArithmetic, KeepsAFaultUntilCleared) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        Reset();
        ClearArithmetic();
        c.fault();
        tiny = 1.0 / 3.0 + tiny;
        testing::ExpectError(c.kind, [] { CheckArithmetic(); });
        testing::ExpectError(c.kind, [] { CheckArithmetic(); });
    }
}

TEST(CheckArithmetic, InexactAndUnderflowAreNoFault) {
    ClearArithmetic();
    tiny = tiny * tiny;       // underflows to zero
    tiny = 1.0 / 3.0 + tiny;  // inexact
    EXPECT_NO_THROW(CheckArithmetic());
}

TEST(ClearArithmetic, ForgetsEarlierFaults) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        Reset();
        c.fault();
        ClearArithmetic();
        EXPECT_NO_THROW(CheckArithmetic());
    }
}

}  // namespace
}  // namespace kalvorin
