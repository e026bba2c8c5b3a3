# The two commands of the README: `make run` and `make test`. Both install what is
# missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps

run: deps build
	$(BUILD_DIR)/app/kalvorin2

test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR)

deps:
	scripts/install-deps
