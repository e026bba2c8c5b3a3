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

// The program's one error. Raised by the conversions, caught only by the window,
// which reports it and goes on.
class RunTimeError : public std::runtime_error {
  public:
    explicit RunTimeError(ErrorKind kind);

    ErrorKind kind() const noexcept { return kind_; }

  private:
    ErrorKind kind_;
};

}  // namespace kalvorin
