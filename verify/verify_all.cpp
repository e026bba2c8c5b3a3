// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Runs every one of the 4 294 967 296 bit patterns of a 32-bit float through the checks
// of entry_checks.h, on every core, and exits non-zero if any failed.
// Usage: verify_all [--stride N] [--threads N] [--parts N --part I]
//   --stride 1000 checks every 1000th pattern; --parts 8 --part 0 checks the first of eight
//   interleaved parts, so that processes can share the sweep where threads of one process
//   slow each other down (under Wine, eight threads of one process check fewer floats a
//   second than one).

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

#include "entry_checks.h"

namespace {

constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;  // patterns a thread takes at once
constexpr std::size_t kFailuresShown = 20;

struct Sweep {
    std::uint64_t stride = 1;
    std::uint64_t parts = 1;
    std::uint64_t part = 0;
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> failed{0};
    std::mutex mutex;
    std::vector<std::string> failures;
};

void Work(Sweep& sweep) {
    const std::uint64_t chunks = kPatterns / kChunk;
    for (std::uint64_t chunk; (chunk = sweep.nextChunk++ * sweep.parts + sweep.part) < chunks;) {
        std::uint64_t checked = 0;
        // The first pattern of a chunk that lies on the stride.
        const std::uint64_t start =
            (chunk * kChunk + sweep.stride - 1) / sweep.stride * sweep.stride;
        for (std::uint64_t pattern = start; pattern < (chunk + 1) * kChunk;
             pattern += sweep.stride) {
            const std::string failure =
                kalvorin::verify::CheckEntry(static_cast<std::uint32_t>(pattern));
            ++checked;
            if (failure.empty()) continue;
            ++sweep.failed;
            std::lock_guard lock(sweep.mutex);
            if (sweep.failures.size() < kFailuresShown) sweep.failures.push_back(failure);
        }
        sweep.checked += checked;
    }
}

std::uint64_t Option(int argc, char** argv, const char* name, std::uint64_t fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) return std::strtoull(argv[i + 1], nullptr, 10);
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    Sweep sweep;
    sweep.stride = std::max<std::uint64_t>(1, Option(argc, argv, "--stride", 1));
    const unsigned threads = static_cast<unsigned>(
        Option(argc, argv, "--threads", std::max(1u, std::thread::hardware_concurrency())));
    sweep.parts = std::max<std::uint64_t>(1, Option(argc, argv, "--parts", 1));
    sweep.part = Option(argc, argv, "--part", 0);
    if (sweep.part >= sweep.parts) {
        std::fprintf(stderr, "verify_all: --part must be below --parts\n");
        return EXIT_FAILURE;
    }
    std::uint64_t total = 0;  // the patterns on the stride in this part's chunks
    for (std::uint64_t chunk = sweep.part; chunk < kPatterns / kChunk; chunk += sweep.parts) {
        const std::uint64_t end = (chunk + 1) * kChunk;
        total += (end + sweep.stride - 1) / sweep.stride -
                 (chunk * kChunk + sweep.stride - 1) / sweep.stride;
    }
    std::printf("checking %llu float patterns on %u threads\n",
                static_cast<unsigned long long>(total), threads);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back(Work, std::ref(sweep));

    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto lastShown = start;
    while (sweep.checked < total) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (std::chrono::steady_clock::now() - lastShown < std::chrono::seconds(1)) continue;
        lastShown = std::chrono::steady_clock::now();
        const auto checked = sweep.checked.load();
        std::printf("\r%6.2f%%  %llu checked  %.3g a second  %llu failed   ",
                    100.0 * static_cast<double>(checked) / static_cast<double>(total),
                    static_cast<unsigned long long>(checked),
                    static_cast<double>(checked) / seconds(),
                    static_cast<unsigned long long>(sweep.failed.load()));
        std::fflush(stdout);
    }
    for (auto& worker : workers) worker.join();
    const double elapsed = seconds();

    std::printf("\nchecked %llu patterns in %.1f s on %u threads: %.3g a second\n",
                static_cast<unsigned long long>(sweep.checked.load()), elapsed, threads,
                static_cast<double>(sweep.checked) / elapsed);
    for (const std::string& failure : sweep.failures) std::printf("FAILED %s\n", failure.c_str());
    std::printf("%llu passed, %llu failed\n",
                static_cast<unsigned long long>(sweep.checked - sweep.failed),
                static_cast<unsigned long long>(sweep.failed.load()));
    return sweep.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
