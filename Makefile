# The two commands of the README: `make run` and `make test`. Both install what is
# missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test package build deps

run: deps build
	$(BUILD_DIR)/app/kalvorin2

test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package, in $(BUILD_DIR): sudo apt install ./$(BUILD_DIR)/kalvorin2_*.deb
package: deps build
	cmake --build $(BUILD_DIR) --target package

build:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR)

deps:
	scripts/install-deps
