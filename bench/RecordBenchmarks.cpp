#include "core/ClassGrid.h"
#include "core/PracticeCsv.h"
#include "core/ReviewSheet.h"
#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kClassSize = 30;
constexpr int kClassAttempts = 100'000;
constexpr int kImportRows = 10'000;
// A school term of practice, a few problems a day.
constexpr int kDays = 60;
constexpr std::int64_t kDayMs = 86'400'000;

// A class's attempts from one machine: every child, skill, verdict and level, spread over the
// term, in the order they were made.
std::vector<PracticeAttempt> ClassAttempts(int count) {
    std::vector<PracticeAttempt> attempts;
    attempts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string child = "せいと" + std::to_string(i % kClassSize);
        const std::int64_t whenMs = kSchoolDayMs + (i % kDays) * kDayMs + i * 1000;
        attempts.push_back(MakeAttempt(child, whenMs,
                                       static_cast<PracticeVerdict>(i / 7 % kPracticeVerdictCount),
                                       static_cast<PracticeSkill>(i / 3 % 3), 1 + i / 11 % 5));
    }
    return attempts;
}

// The attempts written as an export, to a file in `dir`.
std::string CsvFile(const QTemporaryDir& dir, int count) {
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    const std::string text = WriteAttemptsCsv(ClassAttempts(count));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

// One judged problem kept, with its commit, as practice keeps it before the verdict shows.
void BM_RecordOneAttempt(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.path());
    std::int64_t whenMs = kSchoolDayMs;
    for (auto _ : state) {
        const bool kept = record.Record(MakeAttempt("はると", ++whenMs));
        benchmark::DoNotOptimize(kept);
    }
}

// Opening the teacher's page: a row per child, the selected child's skills and its days.
void BM_TeacherPage(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    record.ImportCsvFile(CsvFile(dir, kClassAttempts));
    const LocalDayOf japan = LocalDayAtOffset(9 * 3600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.ChildSummaries());
        benchmark::DoNotOptimize(record.SkillSummaries("せいと7"));
        benchmark::DoNotOptimize(record.DayTallies(std::string("せいと7"), japan));
    }
}

// The class's chart: right and wrong per day over everyone's attempts.
void BM_ClassDayTallies(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    record.ImportCsvFile(CsvFile(dir, kClassAttempts));
    const LocalDayOf japan = LocalDayAtOffset(9 * 3600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.DayTallies(std::nullopt, japan));
    }
}

// The class at a glance: every child's latest answers of each kind, from the file, made into
// the grid of shares.
void BM_ClassGrid(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    record.ImportCsvFile(CsvFile(dir, kClassAttempts));
    for (auto _ : state) {
        const std::vector<PracticeAttempt> latest =
            record.LatestAttemptsOfEachSkill(kRecentAnswersPerSkill);
        const ClassGrid grid = MakeClassGrid(record.Children(), latest);
        benchmark::DoNotOptimize(grid);
        state.PauseTiming();
        if (grid.children.size() != kClassSize) {
            state.SkipWithError("the grid has not a row for every child");
        }
        state.ResumeTiming();
    }
}

// Another machine's file brought in, into a record that has none of it yet.
void BM_ImportCsv(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string csv = CsvFile(dir, kImportRows);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = std::make_unique<SqlPracticeRecord>(
            dir.filePath(QStringLiteral("data%1").arg(++round)));
        state.ResumeTiming();
        const PracticeRecord::Import import = record->ImportCsvFile(csv);
        benchmark::DoNotOptimize(import);
        state.PauseTiming();
        if (import.added != kImportRows) {
            state.SkipWithError("the import did not add every row");
        }
        record.reset();
        state.ResumeTiming();
    }
}

// Opening the worksheet box: the review to print of every child of the class.
void BM_ReviewsToPrint(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    record.ImportCsvFile(CsvFile(dir, kClassAttempts));
    for (auto _ : state) {
        const std::vector<WorksheetReview> reviews = ReviewsToPrint(record);
        if (reviews.size() != kClassSize) {
            state.SkipWithError("a child with mistakes was not offered");
            return;
        }
        benchmark::DoNotOptimize(reviews);
    }
}

}  // namespace

BENCHMARK(BM_RecordOneAttempt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeacherPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassDayTallies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewsToPrint)->Unit(benchmark::kMillisecond);
