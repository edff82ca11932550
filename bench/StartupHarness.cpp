// Times how long the program and a bare toolkit dialog take from process start to their first
// painted frame, and how much memory each holds by then. The two alternate within one run, so
// both see the same machine; the best run of each and their ratios go into the figures table:
// the best is what the code itself costs, the others add what the rest of the machine did.
#include "TableRow.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartupRatioTarget = 1.15;
constexpr double kMemoryRatioTarget = 1.10;
constexpr int kDefaultRuns = 9;
constexpr int kChildTimeoutMs = 30000;

struct Sample {
    double ms;
    long peakKib;
    double cpuMs;
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Spawns `program`, which reports on its standard output the monotonic clock at its first
// frame; the difference from just before the spawn is the time from process start.
std::optional<Sample> RunOnce(const std::string& program) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // The toolkit's start-up notes would drown the figures; a failure is reported below.
    if (!std::getenv("PLUMORA_BENCH_VERBOSE")) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t child = 0;
    const long long startNs = MonotonicNs();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }

    std::string output;
    pollfd readable{pipeFds[0], POLLIN, 0};
    while (poll(&readable, 1, kChildTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    kill(child, SIGKILL);  // only matters when it hung: it ends itself after reporting
    int status = 0;
    waitpid(child, &status, 0);

    long long frameNs = 0;
    long peakKib = 0;
    long cpuUs = 0;
    if (std::sscanf(output.c_str(), "first_frame_ns %lld peak_kib %ld cpu_us %ld", &frameNs,
                    &peakKib, &cpuUs) != 3) {
        std::fprintf(stderr,
                     "%s reported no first frame (exit status %d); set PLUMORA_BENCH_VERBOSE=1 to "
                     "see its messages\n",
                     program.c_str(), status);
        return std::nullopt;
    }
    return Sample{(frameNs - startNs) / 1e6, peakKib, cpuUs / 1e3};
}

template <typename T>
T Best(const std::vector<T>& values) {
    return *std::min_element(values.begin(), values.end());
}

void Usage() {
    std::fprintf(stderr,
                 "usage: plumora_startup_harness PROGRAM BASELINE LABEL [RUNS]\n"
                 "  PROGRAM, BASELINE: the two probe executables; LABEL names the display in "
                 "the table;\n  RUNS: measured runs of each (default 9), after one warm-up "
                 "run each.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        Usage();
        return EXIT_FAILURE;
    }
    const std::string program = argv[1];
    const std::string baseline = argv[2];
    const std::string label = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : kDefaultRuns;
    if (runs < 1) {
        Usage();
        return EXIT_FAILURE;
    }

    // Warm-up: font and shader caches, the page cache for the libraries.
    if (!RunOnce(program) || !RunOnce(baseline)) {
        return EXIT_FAILURE;
    }
    std::vector<double> programMs, baselineMs, programCpuMs, baselineCpuMs;
    std::vector<long> programKib, baselineKib;
    for (int run = 0; run < runs; ++run) {
        // Alternate which goes first, so neither always follows the other.
        const bool programFirst = run % 2 == 0;
        for (int half = 0; half < 2; ++half) {
            const bool isProgram = (half == 0) == programFirst;
            const std::optional<Sample> sample = RunOnce(isProgram ? program : baseline);
            if (!sample) {
                return EXIT_FAILURE;
            }
            (isProgram ? programMs : baselineMs).push_back(sample->ms);
            (isProgram ? programKib : baselineKib).push_back(sample->peakKib);
            (isProgram ? programCpuMs : baselineCpuMs).push_back(sample->cpuMs);
            std::fprintf(stderr, "%s %-8s %8.2f ms %8ld KiB %8.2f ms processor\n", label.c_str(),
                         isProgram ? "program" : "baseline", sample->ms, sample->peakKib,
                         sample->cpuMs);
        }
    }

    const double programBest = Best(programMs);
    const double baselineBest = Best(baselineMs);
    const long programPeak = Best(programKib);
    const long baselinePeak = Best(baselineKib);
    const double timeRatio = programBest / baselineBest;
    const double memoryRatio = static_cast<double>(programPeak) / baselinePeak;
    const double programCpuBest = Best(programCpuMs);
    const double baselineCpuBest = Best(baselineCpuMs);
    const std::string runsText = " (" + label + ", best of " + std::to_string(runs) + ")";

    PrintTableRow("start to first frame, program" + runsText, FormatMilliseconds(programBest), "-",
                  "info");
    PrintTableRow("start to first frame, bare Qt" + runsText, FormatMilliseconds(baselineBest), "-",
                  "info");
    PrintTableRow("start to first frame, program / bare Qt (" + label + ")", FormatRatio(timeRatio),
                  "<= " + FormatRatio(kStartupRatioTarget),
                  Verdict(timeRatio <= kStartupRatioTarget));
    // On a busy machine the clock also counts the others' work; the processor time does not.
    PrintTableRow("processor time to first frame, program / bare Qt (" + label + ")",
                  FormatRatio(programCpuBest / baselineCpuBest) + " (" +
                      FormatMilliseconds(programCpuBest) + " / " +
                      FormatMilliseconds(baselineCpuBest) + ")",
                  "-", "info");
    PrintTableRow("peak memory, program" + runsText, FormatMebibytes(programPeak), "-", "info");
    PrintTableRow("peak memory, bare Qt" + runsText, FormatMebibytes(baselinePeak), "-", "info");
    PrintTableRow("peak memory, program / bare Qt (" + label + ")", FormatRatio(memoryRatio),
                  "<= " + FormatRatio(kMemoryRatioTarget),
                  Verdict(memoryRatio <= kMemoryRatioTarget));
    return EXIT_SUCCESS;
}
