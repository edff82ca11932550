/*
 * Runs the benchmarks with a Qt application set up and, on request, adds a table that compares
 * chosen timings with their targets. The main function takes out its own flag, starts Qt,
 * registers the drawing and hands benchmarks and then gives the remaining arguments to the
 * benchmark library. While they run, TableReporter collects times by run name; at the end it looks
 * up each entry of kFigures and prints a row for those it finds. The run name is thus the one link
 * between a benchmark and its row.
 */
#include "TableRow.h"

#include "platform/WinMain.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

void RegisterDrawingBenchmarks();
void RegisterHandsBenchmarks();

namespace {

// The timed figures that go into the table, with the targets some of them must meet.
struct Figure {
    // Has to equal the library's run name exactly, with suffixes such as `/dpr:2` or `/real_time`.
    // After a rename on one side only, the row disappears from the table without an error.
    const char* run;  // the benchmark's run name
    const char* label;
    double targetMs;  // 0: reported, no target
};

// Rows are printed in this order, whatever order the benchmarks ran in. Some names carry the
// screen's size or pixel ratio, so one run fills only the rows that fit its screen.
constexpr Figure kFigures[] = {
    {"BM_AnswerDrawingRecord", "answer drawing recorded (719 segments)", 0},
    {"BM_AnswerDrawingReplay/dpr:1", "answer drawing replayed where it changed, DPR 1", 0},
    {"BM_AnswerDrawingReplay/dpr:2", "answer drawing replayed where it changed, DPR 2", 2.0},
    {"BM_CanvasReplayWhole/dpr:1", "whole canvas with the answer replayed, DPR 1", 0},
    {"BM_CanvasReplayWhole/dpr:2", "whole canvas with the answer replayed, DPR 2", 0},
    {"BM_AnimationStepRecord", "animation step, record only", 0},
    {"BM_AnimationStepWindowRepaint/dpr:1", "animation step + window repaint, DPR 1", 1.0},
    {"BM_AnimationStepWindowRepaint/dpr:2", "animation step + window repaint, DPR 2", 1.0},
    {"BM_AnimationStepFullScreen/screen:1920x1080", "animation step in full screen, 1920 x 1080",
     1.0},
    {"BM_AnimationStepFullScreen/screen:3840x2160", "animation step in full screen, 3840 x 2160",
     1.0},
    {"BM_AnimationStepWithRuler/dpr:1", "animation step with the time ruler's marker, DPR 1", 1.0},
    {"BM_HandsDrag/dpr:1", "pointer move dragging the end, spiral and ruler, 1129 x 619", 4.0},
    {"BM_HandsDragFullScreen/screen:1920x1080", "pointer move dragging the end, 1920 x 1080", 4.0},
    {"BM_HandsDragFullScreen/screen:3840x2160", "pointer move dragging the end, 3840 x 2160", 4.0},
    {"BM_DayRulerDragFullScreen/screen:1920x1080",
     "pointer move dragging the end, day ruler, 1920 x 1080", 4.0},
    {"BM_DayRulerDragFullScreen/screen:3840x2160",
     "pointer move dragging the end, day ruler, 3840 x 2160", 4.0},
    {"BM_WorksheetTenPagesWithAnswers",
     "worksheet PDF written: 10 pages of 12 problems and their 10 answer pages", 1000.0},
    {"BM_SolveElapsed", "solve elapsed time", 0},
    {"BM_SolveEnd", "solve end time", 0},
    {"BM_SolveStart", "solve start time", 0},
    {"BM_RecordOneAttempt", "practice record: one attempt kept, with its commit", 5.0},
    {"BM_TeacherPage", "teacher's page over 100,000 attempts of 30 children", 300.0},
    {"BM_ClassDayTallies", "class chart: right and wrong per day, 100,000 attempts", 0},
    {"BM_ClassGrid", "class grid over 100,000 attempts of 30 children", 300.0},
    {"BM_ImportCsv", "CSV import of 10,000 rows", 1000.0},
    {"BM_ParentPage", "parents' page PDF, a child with a school year of practice", 200.0},
    {"BM_ClassroomAnswersArrive/iterations:1/real_time",
     "school's server: 30 machines' 6,000 answers arriving", 10'000.0},
    {"BM_SchoolGridFromServer/real_time",
     "school's server: the class grid of 1,000 children, 1,000,000 answers", 1000.0},
    {"BM_RecordOneAttemptWithServer",
     "practice record: one attempt kept, with its commit, a server set up", 5.0},
};

// Brings the units the benchmarks report in to the table's one unit: 2500 in microseconds becomes
// 2.5. A unit outside the four cases comes back unchanged.
double ToMilliseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond:
            return value / 1e6;
        case benchmark::kMicrosecond:
            return value / 1e3;
        case benchmark::kMillisecond:
            return value;
        case benchmark::kSecond:
            return value * 1e3;
    }
    return value;
}

// The console output as usual, plus one table row per figure: the median when the runs are
// repeated, else the single run.
class TableReporter final : public benchmark::ConsoleReporter {
public:
    // Without colour: the table's rows are picked out of this output line by line.
    explicit TableReporter(bool printRows) : ConsoleReporter(OO_Tabular), m_printRows(printRows) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With five repetitions the library reports five iteration runs, each with
            // `repetitions` 5, and then the aggregates. The iteration runs fail this test and only
            // the median passes the next, so one slow repetition does not decide the figure.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (single || median)) {
                // The run name leaves out the aggregate's suffix, so a median is stored under the
                // same key as a single run. The value is wall-clock time per iteration, not
                // processor time.
                m_ms[run.run_name.str()] = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (!m_printRows) {
            return;
        }
        for (const Figure& figure : kFigures) {
            const auto found = m_ms.find(figure.run);
            // Benchmarks that were filtered out, failed or were not registered have no time, and
            // their rows are left out.
            if (found == m_ms.end()) {
                continue;
            }
            // The verdict uses the unrounded time, so a row can show a time equal to its target
            // and still miss it; an exact hit counts as met.
            const double ms = found->second;
            if (figure.targetMs > 0) {
                PrintTableRow(figure.label, FormatMilliseconds(ms),
                              "<= " + FormatMilliseconds(figure.targetMs),
                              Verdict(ms <= figure.targetMs));
            } else {
                PrintTableRow(figure.label, FormatMilliseconds(ms), "-", "info");
            }
        }
    }

private:
    bool m_printRows;
    std::map<std::string, double> m_ms;
};

// Takes our own flag out of argv before the library sees it.
bool TakeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            // Moves the later arguments down one place: `prog --table_rows x` becomes `prog x`
            // with argc 2. Only the first occurrence is removed.
            for (int j = i; j < argc - 1; ++j) {
                argv[j] = argv[j + 1];
            }
            --argc;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept. The variable must be set before
    // QApplication is constructed, because that is when Qt picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", PLUMORA_OFFSCREEN);
    }
    // Has to come before ReportUnrecognizedArguments, which would reject the flag and end the
    // program.
    const bool printRows = TakeFlag(argc, argv, "--table_rows");

    // The toolkit set up as the program sets it up.
    QApplication::setDesktopSettingsAware(false);
    // Qt is shown the program name alone, so it cannot take arguments meant for the benchmark
    // library. QApplication keeps a reference to this count, which must therefore outlive it.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    AfxSetUpApplication(argv[0]);

    // Registration needs the application to exist: both functions read its pixel ratio and the
    // primary screen's size to build benchmark names.
    RegisterDrawingBenchmarks();
    RegisterHandsBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left after the program name is a
    // mistake and ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TableReporter reporter(printRows);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
