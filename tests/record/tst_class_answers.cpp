/*
 * Checks two summaries read from a record file: the grid of each child's latest answers, and the
 * weekly tallies of right and wrong ones. Each test fills its own RecordFixture with attempts
 * timed from kMorningMs, then compares what is read back. The grid made from the ten latest
 * answers of each kind must equal the one made from all answers. The weekly test runs once per
 * data row over the same seven attempts, and only the child and the kind asked for change.
 */
#include "core/ClassGrid.h"
#include "core/WeeklyTrend.h"
#include "support/PracticeAttempts.h"
#include "support/RecordFixture.h"

#include <QObject>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

// Test data columns hold their values as Qt meta types, so the optionals are declared here,
// outside the unnamed namespace, for addColumn and QFETCH to use.
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(std::optional<PracticeSkill>)

namespace {

// A fixed nine hours ahead of UTC, so the week borders do not move with the time zone of the
// machine running the test.
const LocalDayOf kJapan = LocalDayAtOffset(9 * 3600);
constexpr std::int64_t kWeekMs = 7 * kDayMs;

// "12/14〜 2/1" for each week with answers, as a chart's bar reads.
QStringList WeeksWithAnswers(const std::vector<WeekTally>& weeks) {
    QStringList shown;
    for (const WeekTally& week : weeks) {
        // Weeks without answers are dropped, so twelve tallies may shrink to an empty list; the
        // number of weeks is therefore checked separately.
        if (week.right + week.wrong > 0) {
            shown << QStringLiteral("%1 %2/%3")
                         .arg(QString::fromStdString(WeekText(week.firstDay)))
                         .arg(week.right)
                         .arg(week.wrong);
        }
    }
    return shown;
}

}  // namespace

// What the class at a glance reads from a real record file: each child's latest answers of each
// kind, and the weeks of a child or the class, of one kind or all.
class TestClassAnswers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void latestAnswersMakeTheGridAllAnswersMake();
    void latestOfTwoAtOneTimeIsTheOneKeptLater();
    void weeklyTrend_data();
    void weeklyTrend();
};

void TestClassAnswers::latestAnswersMakeTheGridAllAnswersMake() {
    RecordFixture fixture;
    PracticeRecord& record = *fixture.record;
    // Kept out of time order, as an import from another machine keeps them.
    for (int i = 14; i >= 0; --i) {
        record.Record(Attempt("はると", kMorningMs + i * kMinuteMs,
                              i < 5 ? PracticeVerdict::CarryHint : PracticeVerdict::Right));
    }
    for (int i = 0; i < 3; ++i) {
        record.Record(Attempt("はると", kMorningMs + i * kDayMs, PracticeVerdict::SwappedHandsHint,
                              PracticeSkill::ReadClock));
    }
    for (int i = 0; i < 12; ++i) {
        record.Record(Attempt("ゆい", kMorningMs + i * kMinuteMs,
                              i % 3 ? PracticeVerdict::Right : PracticeVerdict::HoursHint));
    }

    // はると has 15 answers of the default kind and 3 clock readings, ゆい has 12: cut to ten of each
    // kind, that leaves 10 + 3 + 10.
    const std::vector<PracticeAttempt> latest = record.LatestAttemptsOfEachSkill(10);
    QCOMPARE(latest.size(), std::size_t{10 + 3 + 10});
    for (std::size_t i = 1; i < latest.size(); ++i) {
        // Newest first, across children and kinds together; equal times are allowed, since both
        // children answer at the same minutes.
        QVERIFY(latest[i - 1].whenMs >= latest[i].whenMs);
    }
    const std::vector<PracticeAttempt> all = record.Attempts(std::nullopt);
    const ClassGrid grid = MakeClassGrid(record.Children(), latest);
    QCOMPARE(grid, MakeClassGrid(record.Children(), all));
    // はると's five carries were his earliest answers of the kind: none of them count.
    QCOMPARE(grid.children.front().shares[0], (SkillShare{10, 10}));
    // Mistakes are counted over the same latest ten, so neither はると's five carries nor ゆい's first
    // HoursHint, at minute 0, may make the two counts differ.
    QCOMPARE(CountedMistakes(latest, std::nullopt, PracticeSkill::FindEnd),
             CountedMistakes(all, std::nullopt, PracticeSkill::FindEnd));
}

void TestClassAnswers::latestOfTwoAtOneTimeIsTheOneKeptLater() {
    RecordFixture fixture;
    PracticeRecord& record = *fixture.record;
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right));
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::CarryHint));

    // With equal times and room for one, the order of recording decides, so the carry wins over
    // the right answer before it.
    const std::vector<PracticeAttempt> latest = record.LatestAttemptsOfEachSkill(1);
    QCOMPARE(latest.size(), std::size_t{1});
    QCOMPARE(latest.front().verdict, PracticeVerdict::CarryHint);
}

void TestClassAnswers::weeklyTrend_data() {
    QTest::addColumn<std::optional<std::string>>("child");
    QTest::addColumn<std::optional<PracticeSkill>>("skill");
    QTest::addColumn<QStringList>("weeks");

    // An empty optional sets no limit: the answers of every child, or of every kind, are counted.
    const std::optional<std::string> everyone;
    const std::optional<PracticeSkill> everyKind;
    // In the week of 12/14 each child has one right and one wrong answer, hence 2/2.
    QTest::newRow("the class, every kind")
        << everyone << everyKind
        << QStringList{QStringLiteral("10/5〜 0/1"), QStringLiteral("12/14〜 2/2"),
                       QStringLiteral("12/21〜 1/0")};
    QTest::newRow("the class, one kind")
        << everyone << std::optional(PracticeSkill::ReadClock)
        << QStringList{QStringLiteral("12/14〜 0/1"), QStringLiteral("12/21〜 1/0")};
    QTest::newRow("a child, every kind")
        << std::optional<std::string>("はると") << everyKind
        << QStringList{QStringLiteral("12/14〜 1/1"), QStringLiteral("12/21〜 1/0")};
    QTest::newRow("a child, one kind")
        << std::optional<std::string>("はると") << std::optional(PracticeSkill::FindEnd)
        << QStringList{QStringLiteral("12/14〜 1/0")};
    // The list is empty, yet the trend itself must still have all its weeks.
    QTest::newRow("a child, a kind it never answered")
        << std::optional<std::string>("はると") << std::optional(PracticeSkill::WhichHalf)
        << QStringList{};
}

void TestClassAnswers::weeklyTrend() {
    QFETCH(std::optional<std::string>, child);
    QFETCH(std::optional<PracticeSkill>, skill);
    QFETCH(QStringList, weeks);

    RecordFixture fixture;
    PracticeRecord& record = *fixture.record;
    // Wednesday 12/16 and the next week's Monday; ゆい also once in the first of the twelve weeks
    // and once in the week before it, which is left out.
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right));
    record.Record(Attempt("はると", kMorningMs + kDayMs, PracticeVerdict::SwappedHandsHint,
                          PracticeSkill::ReadClock));
    record.Record(Attempt("はると", kMorningMs + 5 * kDayMs, PracticeVerdict::Right,
                          PracticeSkill::ReadClock));
    record.Record(Attempt("ゆい", kMorningMs + 2 * kDayMs, PracticeVerdict::Right));
    record.Record(Attempt("ゆい", kMorningMs + 2 * kDayMs, PracticeVerdict::CarryHint));
    // Ten weeks before Wednesday 12/16 is 10/7, in the week of Monday 10/5; the next line's answer
    // falls on 9/30, one week too early.
    record.Record(Attempt("ゆい", kMorningMs - 10 * kWeekMs, PracticeVerdict::CarryHint));
    record.Record(Attempt("ゆい", kMorningMs - 11 * kWeekMs, PracticeVerdict::CarryHint));
    // Today is Tuesday 12/22 in Japan: its week is the twelfth.
    const int today = kJapan(kMorningMs + 6 * kDayMs);

    const std::vector<WeekTally> trend = WeeklyTrend(record, {child, skill}, kJapan, today);
    QCOMPARE(trend.size(), std::size_t{kTrendWeeks});
    QCOMPARE(QString::fromStdString(WeekText(trend.front().firstDay)), QStringLiteral("10/5〜"));
    QCOMPARE(QString::fromStdString(WeekText(trend.back().firstDay)), QStringLiteral("12/21〜"));
    QCOMPARE(WeeksWithAnswers(trend), weeks);
}

// No window is shown, so the test runs without a GUI application. The class is defined in this
// source file, so its moc output is included below.
QTEST_GUILESS_MAIN(TestClassAnswers)
#include "tst_class_answers.moc"
