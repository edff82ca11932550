#!/usr/bin/env bash
# How many compilers a build runs at once: every core, up to eight, as a sanitizer build of the
# larger sources takes over a gigabyte each and a machine has 24 GiB. JOBS, when set, decides.
set -euo pipefail
if [[ -n ${JOBS:-} ]]; then
    echo "$JOBS"
else
    cores=$(nproc 2>/dev/null || echo 2)
    echo $((cores < 8 ? cores : 8))
fi
