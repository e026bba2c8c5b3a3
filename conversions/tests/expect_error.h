#pragma once

#include <gtest/gtest.h>

#include "run_time_error.h"

namespace kalvorin::testing {

// Expects the call to raise RunTimeError of this kind.
template <typename Call>
void ExpectError(ErrorKind kind, Call call) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.kind(), kind) << error.what();
    }
}

}  // namespace kalvorin::testing
