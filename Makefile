# Shortcuts where make is installed. The README's two commands, which need only bash and apt,
# are `bash scripts/run.sh` and `bash scripts/run-tests.sh`; each installs what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell bash scripts/build-jobs.sh)
export JOBS

.PHONY: deps build run test bench format-check

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j$(JOBS)

run:
	bash scripts/run.sh

test:
	bash scripts/run-tests.sh

bench: deps
	bash bench/run_benchmarks.sh

format-check:
	bash scripts/check-format.sh
