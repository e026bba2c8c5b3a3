// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Google Benchmark for reading and writing numbers and for each conversion's arithmetic.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "clock_to_decimal.h"
#include "decimal_to_clock.h"
#include "float_faults.h"
#include "number_entry.h"
#include "number_text.h"

namespace {

const std::array<const char*, 6> kTexts = {"2,0441", "1,3",    " -1,25 ",
                                           "12,303", "2,5E-3", "32767,998046875"};
const std::array<float, 6> kValues = {2.0441f, 1.3f, -1.25f, 12.303f, 0.0025f, 32767.998046875f};

void ParseSingle(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::ParseSingle(kTexts[i++ % kTexts.size()], ","));
    }
}
BENCHMARK(ParseSingle);

void FormatSingle(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::FormatSingle(kValues[i++ % kValues.size()], ","));
    }
}
BENCHMARK(FormatSingle);

void ClockToDecimalArithmetic(benchmark::State& state) {
    kalvorin::ClockFields fields;
    std::size_t i = 0;
    for (auto _ : state) {
        kalvorin::ConvertClockEntry(kValues[i++ % kValues.size()], fields);
        kalvorin::CheckArithmetic();
        benchmark::DoNotOptimize(fields.DecimalHours);
    }
}
BENCHMARK(ClockToDecimalArithmetic);

// The seven digits of the exact time that the line shows.
void ClockToDecimalText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::DecimalHoursText(kValues[i++ % kValues.size()], ","));
    }
}
BENCHMARK(ClockToDecimalText);

// The entry as its line shows it, from the digits the split used.
void ClockToDecimalEntryText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::ClockEntryText(kValues[i++ % kValues.size()], ","));
    }
}
BENCHMARK(ClockToDecimalEntryText);

// The split of the entry's shortest decimal into hours, minutes and rounded seconds.
void DecimalToClockArithmetic(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::SplitDecimalHours(kValues[i++ % kValues.size()]));
    }
}
BENCHMARK(DecimalToClockArithmetic);

// The entry as its line shows it, from the same digits.
void DecimalToClockText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalvorin::DecimalEntryText(kValues[i++ % kValues.size()], ","));
    }
}
BENCHMARK(DecimalToClockText);

}  // namespace

BENCHMARK_MAIN();
