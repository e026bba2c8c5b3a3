// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// libFuzzer target: any bytes at all, read as a number under any of four separators, give a
// finite float or a type mismatch or overflow, and whatever is read is written and read
// back stably, as the sweep of every float checks it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "entry_checks.h"
#include "number_entry.h"
#include "run_time_error.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input, std::string_view separator) {
    std::fprintf(stderr, "%s (separator \"%.*s\", %zu bytes)\n", what,
                 static_cast<int>(separator.size()), separator.data(), input.size());
    std::abort();
}

void Check(std::string_view input, std::string_view separator) {
    using kalvorin::ErrorKind;
    float value = 0.0f;
    try {
        value = kalvorin::ParseSingle(input, separator);
    } catch (const kalvorin::RunTimeError& error) {
        if (error.kind() != ErrorKind::TypeMismatch && error.kind() != ErrorKind::Overflow) {
            Fail("refused with neither a type mismatch nor an overflow", input, separator);
        }
        return;
    }
    if (!std::isfinite(value)) Fail("read as a non-finite value", input, separator);

    const std::string failure = kalvorin::verify::CheckWrittenReadsBack(value, separator);
    if (!failure.empty()) Fail(failure.c_str(), input, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The two usual separators, one that is not ASCII and one of several characters.
    for (std::string_view separator : {",", ".", "\xD9\xAB", "::"}) Check(input, separator);
    return 0;
}
