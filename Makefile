# The two commands of the README: `make run` and `make test`. Both install what is
# missing first.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
BENCH_DIR ?= build-bench
BENCH_RUNS ?= 20
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test package verify sanitize fuzz tidy bench build deps

run: deps build
	$(BUILD_DIR)/app/kalvorin2

test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package, in $(BUILD_DIR): sudo apt install ./$(BUILD_DIR)/kalvorin2_*.deb
package: deps build
	cmake --build $(BUILD_DIR) --target package

# Every one of the 2^32 floats through the conversions, on all cores.
verify: deps build
	$(BUILD_DIR)/verify/verify_all

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The number reader under libFuzzer for FUZZ_SECONDS, from the seeds in fuzz/corpus.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DKALVORIN_BUILD_APP=OFF -DBUILD_TESTING=OFF \
	    -DKALVORIN_FUZZ=ON -DKALVORIN_SANITIZE=address,undefined,fuzzer-no-link
	cmake --build $(FUZZ_DIR) --target parse_single_fuzzer
	rm -rf $(FUZZ_DIR)/corpus && mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/parse_single_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus

# The conversions' benchmarks, then start-up, memory and dialog against two reference
# windows, under Xvfb, in a Release build.
bench: deps
	scripts/install-deps bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	    -DKALVORIN_BENCH=ON
	cmake --build $(BENCH_DIR)
	$(BENCH_DIR)/bench/conversions_bench
	scripts/run-startup-bench $(BENCH_DIR) $(BENCH_RUNS)

# clang-tidy over every source of the build, with the checks in .clang-tidy.
tidy: deps build
	run-clang-tidy -quiet -p $(BUILD_DIR) '$(CURDIR)/(app|conversions|verify)/.*\.cpp$$'

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR)

deps:
	scripts/install-deps
