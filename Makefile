# The two everyday commands: `make run` and `make test`. Each installs what is missing first.
BUILD_DIR ?= build
RELEASE_DIR ?= build-release
JOBS ?= 2

.PHONY: deps build run test bench format-check

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/plumora

test: deps
	bash scripts/run-tests.sh

bench: deps
	bash bench/run_benchmarks.sh

format-check:
	bash scripts/check-format.sh
