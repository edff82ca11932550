#!/usr/bin/env bash
# Builds the benchmarks and prints one table: figure, value, target, verdict.
#
#   bash bench/run_benchmarks.sh           every figure, from a Release build in build-bench,
#                                          repeated for stable medians (a few minutes)
#   bash bench/run_benchmarks.sh --smoke   every benchmark and harness once and briefly, built in
#                                          the normal build directory (build), so CI sees that
#                                          they build and run; no time is judged
#
# $PLUMORA_BENCH_BUILD_DIR overrides the build directory. Each tool's own output goes to
# bench.log there; the table goes to standard output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-}" in
    "")
        mode=full
        build=${PLUMORA_BENCH_BUILD_DIR:-$root/build-bench}
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLUMORA_BENCHMARKS=ON \
            -DBUILD_TESTING=OFF >/dev/null
        ;;
    --smoke)
        mode=smoke
        # The tests' build, whatever its type: only the benchmarks are left to compile.
        build=${PLUMORA_BENCH_BUILD_DIR:-$root/build}
        cmake -S "$root" -B "$build" -DPLUMORA_BENCHMARKS=ON >/dev/null
        ;;
    *)
        echo "usage: $0 [--smoke]" >&2
        exit 2
        ;;
esac
cmake --build "$build" --target bench_all -j"${JOBS:-2}" >/dev/null

bin=$build/bench
log=$build/bench.log
rows=$build/bench.rows
: >"$log"
: >"$rows"

if [[ $mode == smoke ]]; then
    bench_args=(--benchmark_min_time=0.01 --benchmark_color=false)
    startup_runs=1
    extra_animations=1
else
    bench_args=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
        --benchmark_color=false)
    startup_runs=9
    extra_animations=4
fi

# Runs one tool, keeping its output in the log and its table rows for the table.
run() {
    local name=$1
    shift
    echo "running $name ..." >&2
    {
        echo "== $name: $*"
        "$@"
    } >>"$log" 2>&1 || {
        echo "$name failed; see $log" >&2
        exit 1
    }
}

# A Full HD screen, where the window opens at its natural size, and a 4K one.
full_hd="offscreen:configfile=$root/tests/offscreen-screen.json"
uhd="offscreen:configfile=$root/tests/offscreen-screen-4k.json"
export QT_QPA_PLATFORM=$full_hd
run "drawing, animation and solver benchmarks" \
    "$bin/plumora_bench" --table_rows "${bench_args[@]}"
# The window's own repaint at the screen's scale: once more on a screen that scales by two.
run "animation step on a scaled screen" env QT_SCALE_FACTOR=2 QT_QPA_PLATFORM="$uhd" \
    "$bin/plumora_bench" --table_rows --benchmark_filter=WindowRepaint "${bench_args[@]}"
# Full screen on a 4K projector, drawn at zoom 3.4.
run "animation step in full screen on a 4K screen" env QT_QPA_PLATFORM="$uhd" \
    "$bin/plumora_bench" --table_rows --benchmark_filter=FullScreen "${bench_args[@]}"
run "memory over time" "$bin/plumora_memory_over_time" "$extra_animations"
run "memory over time in full screen" "$bin/plumora_memory_over_time" "$extra_animations" fullscreen
run "start-up, offscreen" "$bin/plumora_startup_harness" \
    "$bin/plumora_startup_program" "$bin/plumora_startup_baseline" offscreen "$startup_runs"
if command -v xvfb-run >/dev/null; then
    run "start-up, Xvfb" xvfb-run -a -s "-screen 0 1280x1024x24" \
        env QT_QPA_PLATFORM=xcb "$bin/plumora_startup_harness" \
        "$bin/plumora_startup_program" "$bin/plumora_startup_baseline" Xvfb "$startup_runs"
else
    echo "xvfb-run not found: start-up under X not measured" >&2
fi
grep -a '^ROW' "$log" | cut -f2- >"$rows"
windowed_kib=$(grep -a '^WINDOWED_PEAK_KIB' "$log" | cut -f2)
full_screen_kib=$(grep -a '^FULLSCREEN_PEAK_KIB' "$log" | cut -f2)
awk -v w="$windowed_kib" -v f="$full_screen_kib" 'BEGIN {
    ratio = f / w
    printf "peak memory in full screen 1920 x 1080 / windowed\t%.2f x (%.1f / %.1f MiB)\t<= 1.25 x\t%s\n",
        ratio, f / 1024, w / 1024, ratio <= 1.25 ? "met" : "MISSED"
}' >>"$rows"

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Plumora benchmarks ($mode), $(nproc) cores, ${cpu:-unknown CPU}"
if [[ $mode == smoke ]]; then
    echo "Smoke run: each figure measured once and briefly; the verdicts mean nothing."
fi
awk -F'\t' '
    { for (i = 1; i <= 4; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
    END {
        split("figure value target verdict", head, " ")
        for (i = 1; i <= 4; ++i) if (length(head[i]) > width[i]) width[i] = length(head[i])
        line = sprintf("%-" width[1] "s  %" width[2] "s  %-" width[3] "s  %s", head[1], head[2], head[3], head[4])
        print line
        gsub(/./, "-", line)
        print line
        for (r = 1; r <= NR; ++r)
            printf "%-" width[1] "s  %" width[2] "s  %-" width[3] "s  %s\n", cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4]
    }' "$rows"
