# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The two commands of the README, `make run` and `make test`, and the checks and
# measurements beside them. Each installs what it needs first, unless NO_DEPS=1: for a
# user without sudo who has installed it already.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
BENCH_DIR ?= build-bench
FUZZ_SECONDS ?= 60
BENCH_RUNS ?= 20
# The memory benchmark's presses (RYD every 100), error reports, and the lines then kept.
MEMORY_PRESSES ?= 10000
MEMORY_REPORTS ?= 2000
MEMORY_LINES ?= 10000
WINDOWS_DIR ?= build-windows
# The Windows tests are built with the program unless this is OFF (make release).
WINDOWS_TESTING ?= ON
RELEASE_DIR ?= release
# The X server display the Windows tests show their windows on.
WINDOWS_DISPLAY ?= :91
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# $(call install_deps,WHAT[,PREFIX]): scripts/install-deps WHAT, run through PREFIX, or a
# line that says it is skipped.
NO_DEPS ?=
install_deps = $(if $(filter-out 0,$(NO_DEPS)),@echo "NO_DEPS=$(NO_DEPS): skipping \
    scripts/install-deps$(if $(1), $(1))",$(2) scripts/install-deps $(1))

.PHONY: run test package verify sanitize fuzz tidy bench bench-windows bursts-full windows \
    windows-test release reproducible

# Running needs no test tools: the same build directory, with the tests switched off.
run:
	$(call install_deps)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target kalvorin2
	$(BUILD_DIR)/app/kalvorin2

test:
	$(call install_deps,test)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package, in $(BUILD_DIR): sudo apt install ./$(BUILD_DIR)/kalvorin2_*.deb
# Needs what building needs and the package tools, not the test tools.
package:
	$(call install_deps,package)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target package

# Every number of hours typed with two decimals in the range, with three below 10 000 and
# with four below 1 000 against integer arithmetic; then every one of the 2^32 floats
# through the conversions. On all cores.
verify:
	$(call install_deps)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target verify_typed_hours verify_all
	$(BUILD_DIR)/verify/verify_typed_hours
	$(BUILD_DIR)/verify/verify_all

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# leaks of the system's libraries are passed over (cmake/lsan-suppressions.txt), so that a
# program that ends well says so in its status.
sanitize:
	$(call install_deps,test)
	$(CONFIGURE) -B $(SANITIZE_DIR) -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR)
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan-suppressions.txt \
	    ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The number reader under libFuzzer for FUZZ_SECONDS, from the seeds in fuzz/corpus.
fuzz:
	$(call install_deps,test)
	$(CONFIGURE) -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_BUILD_APP=OFF \
	    -DBUILD_TESTING=OFF -DKALVORIN_FUZZ=ON -DKALVORIN_SANITIZE=address,undefined,fuzzer-no-link
	cmake --build $(FUZZ_DIR) --target parse_single_fuzzer
	rm -rf $(FUZZ_DIR)/corpus && mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/parse_single_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus

# clang-tidy over every source of the build, tests included, with the checks in .clang-tidy;
# shellcheck over every shell script, with the settings in .shellcheckrc.
tidy:
	$(call install_deps,test)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR)
	run-clang-tidy -quiet -p $(BUILD_DIR) '$(CURDIR)/(app|conversions|verify)/.*\.cpp$$'
	scripts/check-shell-scripts

# The conversions' benchmarks, a conversion into a long list, then start-up (to the mapped
# window and to its first frame), memory and dialog against the program as at the commit
# in bench/startup/baseline and two reference windows, under Xvfb without and with a
# window manager, in a Release build; then the memory a press and a line take, and what RYD
# gives back, against the program as at the commit in bench/memory/baseline, under Xvfb.
BENCH_CONFIGURE = cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DKALVORIN_BENCH=ON
bench:
	$(call install_deps,bench)
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_DIR)
	$(BENCH_DIR)/bench/conversions_bench
	$(BENCH_DIR)/bench/list_append_bench
	scripts/run-startup-bench $(BENCH_DIR) $(BENCH_RUNS)
	scripts/run-memory-bench $(BENCH_DIR) $(MEMORY_PRESSES) $(MEMORY_REPORTS) $(MEMORY_LINES)

# The Windows build's start-up under Wine against its baseline and an empty window built
# the same way, measured by the same program as make bench's start-up.
bench-windows:
	$(call install_deps,bench)
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_DIR) --target startup_bench
	$(MAKE) windows
	scripts/run-windows-startup-bench $(BENCH_DIR) $(WINDOWS_DIR) $(BENCH_RUNS) $(WINDOWS_DISPLAY)

# Long bursts typed at the real program through the error report, without and with a
# window manager: BURSTS_REPEATS x Space x Enter Enter Space 1 Enter at 0, 1 and 2 ms
# between keys, and BURSTS_PRESSES presses of both buttons mixed, drawn from BURSTS_SEED,
# at 0 ms; prints how many lines each gave. make test runs a short form of it.
BURSTS_REPEATS ?= 200
BURSTS_PRESSES ?= 1000
BURSTS_SEED ?= 20270104
bursts-full:
	$(call install_deps,test)
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) --target kalvorin2
	status=0; for manager in plain openbox; do \
	    LOCPATH=$(CURDIR)/$(BUILD_DIR)/locale app/tests/check_long_bursts.sh $$manager \
	        $(BUILD_DIR)/bursts-full/$$manager $(BURSTS_REPEATS) "0 1 2" $(BURSTS_PRESSES) \
	        $(BURSTS_SEED) $(BUILD_DIR)/app/kalvorin2 || status=1; \
	done; exit $$status

# The Windows build runs on Debian 13, with its qt6-base source, host tools and Wine: as
# it is there, elsewhere in a Debian 13 tree kept in ~/.cache/kalvorin2 (scripts/on-debian-13).
ON_DEBIAN_13 = scripts/on-debian-13

# The Windows program, cross-built against Qt built for Windows (scripts/build-qt-windows,
# kept in ~/.cache/kalvorin2), with its tests; then the folder to ship, its zip and the
# installer, in $(WINDOWS_DIR). A build folder made against another build of Qt is made anew.
windows:
	$(call install_deps,windows,$(ON_DEBIAN_13))
	qt=$$(JOBS=$(JOBS) $(ON_DEBIAN_13) scripts/build-qt-windows | tail -n 1) && \
	if ! grep -qs "^CMAKE_TOOLCHAIN_FILE:.*=$$qt/" $(WINDOWS_DIR)/CMakeCache.txt; then \
	    rm -rf $(WINDOWS_DIR); fi && \
	$(ON_DEBIAN_13) cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DBUILD_TESTING=$(WINDOWS_TESTING) \
	    -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	    -DCMAKE_PROJECT_INCLUDE=$(CURDIR)/cmake/WindowsCross.cmake \
	    -DKALVORIN_WINDOWS_DISPLAY=$(WINDOWS_DISPLAY)
	$(ON_DEBIAN_13) cmake --build $(WINDOWS_DIR) --parallel $(JOBS)
	$(ON_DEBIAN_13) cmake --build $(WINDOWS_DIR) --target windows_package

# The Windows tests under Wine: the conversions' and the window's suites, the sampled
# sweep, the decimal symbol, the version record and the installer.
windows-test: windows
	$(ON_DEBIAN_13) ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

# The sweeps of make verify on the Windows build under Wine, the floats in VERIFY_PROCESSES
# processes (JOBS unless told); VERIFY_STRIDE=N checks only every Nth float.
VERIFY_PROCESSES ?= $(JOBS)
VERIFY_STRIDE ?= 1
.PHONY: windows-verify
windows-verify: windows
	$(ON_DEBIAN_13) scripts/run-windows-verify typed $(WINDOWS_DIR) $(VERIFY_PROCESSES)
	$(ON_DEBIAN_13) scripts/run-windows-verify floats $(WINDOWS_DIR) $(VERIFY_PROCESSES) $(VERIFY_STRIDE)

# Every artefact of this commit in $(RELEASE_DIR) with their SHA256SUMS: the Debian packages
# for this system's release and, made in a fresh tree of it (as root), for the other one,
# the Windows installer, MSI and zip, and the source archive. Built without the tests: run
# make test and make windows-test on the commit first.
OTHER_DEBIAN_DIR ?= build-other-debian
release:
	$(MAKE) package
	$(MAKE) windows WINDOWS_TESTING=OFF
	JOBS=$(JOBS) scripts/package-in-debian-tree $(OTHER_DEBIAN_DIR)
	scripts/release $(RELEASE_DIR) $(BUILD_DIR) $(WINDOWS_DIR) $(OTHER_DEBIAN_DIR)

# make release twice, from two clones of this commit in two folders, one after the other,
# in two time zones, locales and umasks, the second three days ahead (faketime) and as
# another user where this runs as root; then every file of the two releases compared, with
# diffoscope on any that differ. All on Debian 13, where the Windows build runs: this
# system's package is Debian 13's, the other one Debian 12's. Needs root, for the trees.
reproducible:
	$(call install_deps,reproducible,$(ON_DEBIAN_13))
	JOBS=$(JOBS) $(ON_DEBIAN_13) scripts/check-reproducible
