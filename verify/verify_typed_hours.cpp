// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Types every entry of the sets in typed_hours_checks.h into Decimaltal, and into Tidspunkt
// as a clock time, on every core, and says for each set how many lines were wrong, and
// how; exits non-zero if any was.
// Usage: verify_typed_hours [--threads N]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "typed_hours_checks.h"

namespace {

using kalvorin::verify::TypedFault;
using kalvorin::verify::TypedHours;
using kalvorin::verify::TypedResult;
using kalvorin::verify::TypedSet;

constexpr std::int64_t kChunk = 1 << 16;  // entries a thread takes at once
constexpr std::size_t kFailuresShown = 5;

// The faults of one list's lines.
struct Faults {
    std::int64_t split = 0;
    std::int64_t echo = 0;
    std::int64_t refused = 0;

    void Count(TypedFault fault) {
        (fault == TypedFault::Split ? split : fault == TypedFault::Echo ? echo : refused)++;
    }
    void Add(const Faults& other) {
        split += other.split;
        echo += other.echo;
        refused += other.refused;
    }
    std::int64_t Off() const { return split + echo + refused; }
};

struct Tally {
    std::atomic<std::int64_t> next{0};  // the first entry of the next chunk, from `first`
    std::mutex mutex;                   // over the rest
    Faults decimal;                     // Decimaltal's lines, in List2
    Faults clock;                       // Tidspunkt's lines, in List1
    std::vector<std::string> failures;
};

void Work(const TypedSet& set, Tally& tally) {
    const std::int64_t count = set.last - set.first + 1;
    for (std::int64_t start; (start = tally.next.fetch_add(kChunk)) < count;) {
        Faults decimal;
        Faults clock;
        std::vector<std::string> failures;
        for (std::int64_t i = start; i < std::min(start + kChunk, count); ++i) {
            const TypedHours hours{set.first + i, set.decimals};
            const auto separator = kalvorin::verify::SeparatorFor(hours);
            const auto count = [&](Faults& faults, const TypedResult& result) {
                if (result.fault == TypedFault::None) return;
                faults.Count(result.fault);
                if (failures.size() < kFailuresShown) failures.push_back(result.what);
            };
            count(decimal, kalvorin::verify::CheckTypedHours(hours, separator));
            count(clock, kalvorin::verify::CheckTypedClockEntry(hours, separator));
        }
        std::lock_guard lock(tally.mutex);
        tally.decimal.Add(decimal);
        tally.clock.Add(clock);
        for (std::string& failure : failures) {
            if (tally.failures.size() < kFailuresShown)
                tally.failures.push_back(std::move(failure));
        }
    }
}

unsigned Threads(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0) {
            return static_cast<unsigned>(std::max(1ul, std::strtoul(argv[i + 1], nullptr, 10)));
        }
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned threads = Threads(argc, argv);
    std::int64_t wrong = 0;
    for (const TypedSet& set : kalvorin::verify::kTypedSets) {
        const auto start = std::chrono::steady_clock::now();
        Tally tally;
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back(Work, std::cref(set), std::ref(tally));
        for (auto& worker : workers) worker.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        const std::int64_t count = set.last - set.first + 1;
        wrong += tally.decimal.Off() + tally.clock.Off();
        std::printf(
            "%s: %lld entries in %.1f s on %u threads; Decimaltal %lld off (%lld split, %lld "
            "written, %lld refused); Tidspunkt %lld off (%lld written, %lld refused)\n",
            set.name, static_cast<long long>(count), seconds, threads,
            static_cast<long long>(tally.decimal.Off()),
            static_cast<long long>(tally.decimal.split), static_cast<long long>(tally.decimal.echo),
            static_cast<long long>(tally.decimal.refused),
            static_cast<long long>(tally.clock.Off()), static_cast<long long>(tally.clock.echo),
            static_cast<long long>(tally.clock.refused));
        for (const std::string& failure : tally.failures)
            std::printf("  FAILED %s\n", failure.c_str());
    }
    std::printf("%s\n", wrong == 0 ? "every entry gave its own hours, minutes and seconds, and "
                                     "both lists showed it as typed"
                                   : "some entries were off");
    return wrong == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
