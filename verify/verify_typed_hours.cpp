// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Types every entry of the sets in typed_hours_checks.h into Decimaltal, on every core, and
// says for each set how many lines were wrong, and how; exits non-zero if any was.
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
#include <vector>

#include "typed_hours_checks.h"

namespace {

using kalvorin::verify::TypedFault;
using kalvorin::verify::TypedHours;
using kalvorin::verify::TypedSet;

constexpr std::int64_t kChunk = 1 << 16;  // entries a thread takes at once
constexpr std::size_t kFailuresShown = 5;

struct Tally {
    std::atomic<std::int64_t> next{0};  // the first entry of the next chunk, from `first`
    std::atomic<std::int64_t> split{0};
    std::atomic<std::int64_t> echo{0};
    std::atomic<std::int64_t> refused{0};
    std::mutex mutex;
    std::vector<std::string> failures;
};

void Work(const TypedSet& set, Tally& tally) {
    const std::int64_t count = set.last - set.first + 1;
    for (std::int64_t start; (start = tally.next.fetch_add(kChunk)) < count;) {
        std::int64_t split = 0;
        std::int64_t echo = 0;
        std::int64_t refused = 0;
        for (std::int64_t i = start; i < std::min(start + kChunk, count); ++i) {
            const TypedHours hours{set.first + i, set.decimals};
            const auto result =
                kalvorin::verify::CheckTypedHours(hours, kalvorin::verify::SeparatorFor(hours));
            if (result.fault == TypedFault::None) continue;
            (result.fault == TypedFault::Split  ? split
             : result.fault == TypedFault::Echo ? echo
                                                : refused)++;
            std::lock_guard lock(tally.mutex);
            if (tally.failures.size() < kFailuresShown) tally.failures.push_back(result.what);
        }
        tally.split += split;
        tally.echo += echo;
        tally.refused += refused;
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
        const std::int64_t off = tally.split + tally.echo + tally.refused;
        wrong += off;
        std::printf(
            "%s: %lld entries in %.1f s on %u threads, %lld off (%lld split, %lld "
            "written, %lld refused)\n",
            set.name, static_cast<long long>(count), seconds, threads, static_cast<long long>(off),
            static_cast<long long>(tally.split.load()), static_cast<long long>(tally.echo.load()),
            static_cast<long long>(tally.refused.load()));
        for (const std::string& failure : tally.failures)
            std::printf("  FAILED %s\n", failure.c_str());
    }
    std::printf("%s\n", wrong == 0 ? "every entry gave its own hours, minutes and seconds"
                                   : "some entries were off");
    return wrong == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
