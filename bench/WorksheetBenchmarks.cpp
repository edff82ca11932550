#include "TableRow.h"

#include "core/Worksheet.h"
#include "paper/WorksheetPages.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The hardest level whose problems all have clocks: past it, lengths and times across the day
// are written out with no clock, and lighter pages.
constexpr int kHardestLevelWithClocks = 8;

// The most a teacher can ask for at once: ten pages of twelve problems at the hardest level
// with clocks, each followed by its answers, so twenty pages of clocks, spirals and rulers.
WorksheetRequest LargestSheet() {
    WorksheetRequest request;
    request.level = kHardestLevelWithClocks;
    request.problemsPerPage = kWorksheetProblemCounts.back();
    request.pages = kMostWorksheetPages;
    request.seed = 41;
    return request;
}

constexpr double kMostKilobytesPerPage = 200;

void BM_WorksheetTenPagesWithAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("sheet.pdf")).toStdString();
    const WorksheetRequest request = LargestSheet();
    for (auto _ : state) {
        if (WriteWorksheetPdf(request, path)) {
            state.SkipWithError("the PDF could not be written");
            return;
        }
    }
    const int pages = request.pages * 2;
    const double kilobytesPerPage =
        static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1000.0 / pages;
    state.counters["kB_per_page"] = kilobytesPerPage;
    // Once per run of the benchmark, however often the library calls it to settle its count.
    static bool reported = false;
    if (!reported) {
        reported = true;
        char value[32];
        std::snprintf(value, sizeof value, "%.1f kB", kilobytesPerPage);
        PrintTableRow("worksheet PDF, size per page (12 problems, answers with spirals)", value,
                      "<= 200 kB", Verdict(kilobytesPerPage <= kMostKilobytesPerPage));
    }
}

}  // namespace

BENCHMARK(BM_WorksheetTenPagesWithAnswers)->Unit(benchmark::kMillisecond);
