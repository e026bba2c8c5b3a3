// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <stdexcept>
#include <string>

namespace kalvorin {

// What went wrong during one button press; the window words its report after this.
enum class ErrorKind {
    TypeMismatch,      // a text that is not a number
    Overflow,          // a value outside the range of its target type
    DivisionByZero,    // a floating-point division by zero
    InvalidOperation,  // a floating-point operation without a defined result
};

// For an overflow, the range that the value went beyond, so that the report can say
// what is allowed.
enum class Range {
    Unknown,
    Float,  // beyond the largest 32-bit float
    Int16,  // outside -32768 to 32767
};

// The program's one error. Raised by the conversions, caught only by the window,
// which reports it and goes on.
class RunTimeError : public std::runtime_error {
  public:
    explicit RunTimeError(ErrorKind kind, Range range = Range::Unknown);

    ErrorKind kind() const noexcept { return kind_; }
    Range range() const noexcept { return range_; }

  private:
    ErrorKind kind_;
    Range range_;
};

}  // namespace kalvorin
