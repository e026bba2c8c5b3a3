// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "run_time_error.h"

namespace kalvorin {

namespace {

const char* Describe(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::TypeMismatch:
            return "type mismatch";
        case ErrorKind::Overflow:
            return "overflow";
        case ErrorKind::DivisionByZero:
            return "division by zero";
        case ErrorKind::InvalidOperation:
            return "invalid operation";
    }
    return "run-time error";
}

}  // namespace

RunTimeError::RunTimeError(ErrorKind kind, Range range)
    : std::runtime_error(Describe(kind)), kind_(kind), range_(range) {}

}  // namespace kalvorin
