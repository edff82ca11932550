#include "core/ParentReport.h"
#include "core/PracticeCsv.h"
#include "record/SqlPracticeRecord.h"
#include "support/PractisedChild.h"
#include "teacher/ParentPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kClassSize = 30;
constexpr int kSchoolYearWeeks = 52;
constexpr int kProblemsPerDay = 10;
// 2026-12-17, the day the page is made.
constexpr int kToday = 20'804;

// A class's record after a school year, every child practising each school day.
void FillClassYear(SqlPracticeRecord& record, const QTemporaryDir& dir) {
    std::vector<PracticeAttempt> attempts;
    for (int child = 0; child < kClassSize; ++child) {
        const std::vector<PracticeAttempt> own = PractisedChild(
            "せいと" + std::to_string(child), kToday, kSchoolYearWeeks, kProblemsPerDay);
        attempts.insert(attempts.end(), own.begin(), own.end());
    }
    const QString path = dir.filePath(QStringLiteral("class.csv"));
    const std::string text = WriteAttemptsCsv(attempts);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qsizetype>(text.size()));
    file.close();
    record.ImportCsvFile(path.toStdString());
}

// From the teacher's choice of file to the page written: the child's attempts and days read
// from the class's record, the page's content, and the PDF.
void BM_ParentPage(benchmark::State& state) {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    FillClassYear(record, dir);
    const std::string child = "せいと7";
    const std::string path = dir.filePath(QStringLiteral("parents.pdf")).toStdString();
    const LocalDayOf japan = LocalDayAtOffset(9 * 3600);
    for (auto _ : state) {
        const ParentReport report =
            MakeParentReport(child, record.Attempts(child), record.DayTallies(child, japan), japan,
                             kToday, "冬休みも、ご家庭で時計を見る機会を作ってください。");
        if (WriteParentPagePdf(report, path)) {
            state.SkipWithError("the PDF could not be written");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_ParentPage)->Unit(benchmark::kMillisecond);
