#!/usr/bin/env bash
# Builds and runs every test: the unit, window and soak suites in a normal build and again
# under AddressSanitizer and UndefinedBehaviorSanitizer, the install and package checks, a
# brief run of every benchmark, and the formatting check. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(bash scripts/build-jobs.sh)
export JOBS=$jobs

echo "== packages"
bash scripts/install-deps.sh

echo "== formatting"
bash scripts/check-format.sh

echo "== normal build"
cmake --preset normal
cmake --build --preset normal -j"$jobs"
ctest --preset normal

echo "== sanitizer build"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan

echo "== benchmarks, once each"
bash bench/run_benchmarks.sh --smoke

echo "== install and package"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
cmake --build build-release -j"$jobs"
bash tests/install/check_install.sh build-release
