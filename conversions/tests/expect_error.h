// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "run_time_error.h"

namespace kalvorin::testing {

// Expects the call to raise RunTimeError of this kind, and of this range when one is given.
template <typename Call>
void ExpectError(ErrorKind kind, std::optional<Range> range, Call call) {
    try {
        call();
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.kind(), kind) << error.what();
        if (range) {
            EXPECT_EQ(error.range(), *range) << error.what();
        }
    }
}

template <typename Call>
void ExpectError(ErrorKind kind, Call call) {
    ExpectError(kind, std::nullopt, call);
}

}  // namespace kalvorin::testing
