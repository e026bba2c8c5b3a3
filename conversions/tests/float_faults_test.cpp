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

struct FaultCase {
    const char* name;
    void (*fault)();
    ErrorKind kind;
};

TEST(CheckArithmetic, RaisesTheKindOfTheFault) {
    const FaultCase cases[] = {
        {"division by zero", [] { zero = 1.0 / zero; }, ErrorKind::DivisionByZero},
        {"overflow", [] { huge = huge * 10.0; }, ErrorKind::Overflow},
        {"invalid operation", [] { zero = std::sqrt(-1.0 - zero); }, ErrorKind::InvalidOperation},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        zero = 0.0;
        huge = 1e308;
        ClearArithmetic();
        c.fault();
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
    zero = 0.0;
    zero = 1.0 / zero;
    ClearArithmetic();
    EXPECT_NO_THROW(CheckArithmetic());
}

}  // namespace
}  // namespace kalvorin
