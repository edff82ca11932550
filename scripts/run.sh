#!/usr/bin/env bash
# Installs what is missing, builds the program (the normal preset, in build/) and starts it.
# Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset normal
cmake --build --preset normal -j"$(bash scripts/build-jobs.sh)"
exec ./build/plumora "$@"
