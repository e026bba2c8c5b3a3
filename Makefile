# The two commands of the README, `make run` and `make test`, and the checks and
# measurements beside them. Each installs what it needs first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
BENCH_DIR ?= build-bench
FUZZ_SECONDS ?= 60
BENCH_RUNS ?= 20
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

CONFIGURE = cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test package verify sanitize fuzz tidy bench

# Running needs no test tools: the same build directory, with the tests switched off.
run:
	scripts/install-deps
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target kalvorin2
	$(BUILD_DIR)/app/kalvorin2

test:
	scripts/install-deps test
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package, in $(BUILD_DIR): sudo apt install ./$(BUILD_DIR)/kalvorin2_*.deb
# Needs what building needs and the package tools, not the test tools.
package:
	scripts/install-deps package
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target package

# Every one of the 2^32 floats through the conversions, on all cores.
verify:
	scripts/install-deps
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) --target verify_all
	$(BUILD_DIR)/verify/verify_all

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	scripts/install-deps test
	$(CONFIGURE) -B $(SANITIZE_DIR) -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The number reader under libFuzzer for FUZZ_SECONDS, from the seeds in fuzz/corpus.
fuzz:
	scripts/install-deps test
	$(CONFIGURE) -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_BUILD_APP=OFF \
	    -DBUILD_TESTING=OFF -DKALVORIN_FUZZ=ON -DKALVORIN_SANITIZE=address,undefined,fuzzer-no-link
	cmake --build $(FUZZ_DIR) --target parse_single_fuzzer
	rm -rf $(FUZZ_DIR)/corpus && mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/parse_single_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus

# clang-tidy over every source of the build, tests included, with the checks in .clang-tidy.
tidy:
	scripts/install-deps test
	$(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR)
	run-clang-tidy -quiet -p $(BUILD_DIR) '$(CURDIR)/(app|conversions|verify)/.*\.cpp$$'

# The conversions' benchmarks, a conversion into a long list, then start-up, memory and
# dialog against two reference windows, under Xvfb, in a Release build.
bench:
	scripts/install-deps bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	    -DKALVORIN_BENCH=ON
	cmake --build $(BENCH_DIR)
	$(BENCH_DIR)/bench/conversions_bench
	$(BENCH_DIR)/bench/list_append_bench
	scripts/run-startup-bench $(BENCH_DIR) $(BENCH_RUNS)
