/*
 * Checks the figures per child, per skill and per day that are worked out from practice attempts,
 * by comparing them as lines of text. In the first three tests the data slot builds attempts with
 * Run, Joined or MakeAttempt, and the test slot summarizes them and turns the result into a
 * QStringList through the Described overload for its type. Attempt times are offsets in
 * milliseconds from kSchoolDayMs, midnight UTC on 2026-12-16. The last test has no expected lines
 * but tallies the same answers two ways and compares the results.
 */
#include "core/PracticeSummary.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"
#include "support/AttemptCounts.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

using Attempts = std::vector<PracticeAttempt>;
// QTest keeps row values by metatype, so this declaration has to come before addColumn and QFETCH
// use the type as a column.
Q_DECLARE_METATYPE(Attempts)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

constexpr int kJapanOffsetSeconds = 9 * 3600;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "name: 25 problems, 20 right, 20/20 recent, level 3, last 2026-12-16T…"
QStringList Described(const std::vector<ChildSummary>& summaries) {
    QStringList lines;
    for (const ChildSummary& s : summaries) {
        // Each arg fills the lowest-numbered marker still left, so the calls must follow the order
        // of the markers. The optional time is read only when it is set.
        lines << QStringLiteral("%1: %2 problems, %3 right, %4/%5 recent, level %6, last %7")
                     .arg(QString::fromStdString(s.child))
                     .arg(s.problems)
                     .arg(s.right)
                     .arg(s.recentRight)
                     .arg(s.recentProblems)
                     .arg(s.level)
                     .arg(s.lastPractisedMs ? QString::fromStdString(IsoUtcText(*s.lastPractisedMs))
                                            : QStringLiteral("never"));
    }
    return lines;
}

// "find-end 6/2: hands 3, minutes 2, carry 1" with the right ones after the count.
QStringList Described(const std::vector<SkillSummary>& summaries) {
    QStringList lines;
    for (const SkillSummary& s : summaries) {
        QStringList mistakes;
        // Keeps the summary's own order, so comparing the text also tests the sorting. With no
        // mistakes the line ends in a colon and a space.
        for (const HintCount& m : s.mistakes) {
            mistakes << QStringLiteral("%1 %2").arg(FromView(VerdictKey(m.hint))).arg(m.count);
        }
        lines << QStringLiteral("%1 %2/%3: %4")
                     .arg(FromView(SkillKey(s.skill)))
                     .arg(s.problems)
                     .arg(s.right)
                     .arg(mistakes.join(QStringLiteral(", ")));
    }
    return lines;
}

// "2026-12-16 right 2 wrong 1"
QStringList Described(const std::vector<DayTally>& tallies) {
    QStringList lines;
    for (const DayTally& t : tallies) {
        lines << QStringLiteral("%1 right %2 wrong %3")
                     .arg(QString::fromStdString(IsoDateText(t.day)))
                     .arg(t.right)
                     .arg(t.wrong);
    }
    return lines;
}

// `count` attempts of `child` a minute apart from `firstMs`, all with `verdict`.
Attempts Run(const std::string& child, std::int64_t firstMs, int count, PracticeVerdict verdict,
             PracticeSkill skill = PracticeSkill::FindEnd) {
    Attempts run;
    for (int i = 0; i < count; ++i) {
        // The last attempt falls at firstMs plus count - 1 minutes: 20 attempts from 10:00 end at
        // 10:19.
        run.push_back(MakeAttempt(child, firstMs + i * kMinuteMs, verdict, skill));
    }
    return run;
}

// Appends the runs as given, without sorting by time, so a row can pass newer attempts before
// older ones.
Attempts Joined(std::initializer_list<Attempts> runs) {
    Attempts joined;
    for (const Attempts& run : runs) {
        joined.insert(joined.end(), run.begin(), run.end());
    }
    return joined;
}

}  // namespace

// The teacher's page's figures, from attempts alone.
class RecordSummaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs a slot once for each row of the slot with the same name plus _data, so a pair
    // must be renamed together.
    void childSummaries_data();
    void childSummaries();
    void skillSummaries_data();
    void skillSummaries();
    void dayTallies_data();
    void dayTallies();
    void dayTalliesByQuarterHourAreExact_data();
    void dayTalliesByQuarterHourAreExact();
};

void RecordSummaryTest::childSummaries_data() {
    QTest::addColumn<Attempts>("attempts");
    QTest::addColumn<QStringList>("expected");
    const std::int64_t t = kSchoolDayMs + 9 * kHourMs;
    QTest::newRow("no attempts") << Attempts{} << QStringList{};
    QTest::newRow("three right")
        << Run("はると", t, 3, PracticeVerdict::Right)
        << QStringList{
               "はると: 3 problems, 3 right, 3/3 recent, level 1, last 2026-12-16T09:02:00.000Z"};
    // Five hints from 09:00, then twenty right from 10:00. A share over all 25 would read 20/25,
    // so 20/20 shows that the five oldest are left out.
    QTest::newRow("the recent share is over the latest twenty only")
        << Joined({Run("はると", t, 5, PracticeVerdict::HandsHint),
                   Run("はると", t + kHourMs, 20, PracticeVerdict::Right)})
        << QStringList{
               "はると: 25 problems, 20 right, 20/20 recent, level 1, last "
               "2026-12-16T10:19:00.000Z"};
    // The newer twenty come first in the vector. Taking its last twenty entries would mix in the
    // five right ones and give 5/20 instead of 0/20.
    QTest::newRow("the latest twenty by time, whatever the order they come in")
        << Joined({Run("はると", t + kHourMs, 20, PracticeVerdict::CarryHint),
                   Run("はると", t, 5, PracticeVerdict::Right)})
        << QStringList{
               "はると: 25 problems, 5 right, 0/20 recent, level 1, last 2026-12-16T10:19:00.000Z"};
    // The later attempt, at level 3, is put first, so reading the last entry of the vector would
    // wrongly give level 2 and 09:00.
    Attempts levels = {
        MakeAttempt("ゆい", t + kHourMs, PracticeVerdict::Right, PracticeSkill::FindEnd, 3),
        MakeAttempt("ゆい", t, PracticeVerdict::Right, PracticeSkill::FindEnd, 2)};
    QTest::newRow("level now and last practised are the latest attempt's")
        << levels
        << QStringList{
               "ゆい: 2 problems, 2 right, 2/2 recent, level 3, last 2026-12-16T10:00:00.000Z"};
    // ゆい comes first both in the input and by time, so only sorting by name puts あおい on top.
    QTest::newRow("each child apart, by name")
        << Joined({Run("ゆい", t, 2, PracticeVerdict::HoursHint),
                   Run("あおい", t + kMinuteMs, 1, PracticeVerdict::Right),
                   Run("ゆい", t + kHourMs, 1, PracticeVerdict::Right)})
        << QStringList{
               "あおい: 1 problems, 1 right, 1/1 recent, level 1, last 2026-12-16T09:01:00.000Z",
               "ゆい: 3 problems, 1 right, 1/3 recent, level 1, last 2026-12-16T10:00:00.000Z"};
}

void RecordSummaryTest::childSummaries() {
    QFETCH(Attempts, attempts);
    QFETCH(QStringList, expected);
    QCOMPARE(Described(SummarizeChildren(attempts)), expected);
}

void RecordSummaryTest::skillSummaries_data() {
    QTest::addColumn<Attempts>("attempts");
    QTest::addColumn<QStringList>("expected");
    const std::int64_t t = kSchoolDayMs;
    // The single carry is the oldest mistake and still comes last. The total of 10 includes the 4
    // right answers, which are not listed as mistakes.
    QTest::newRow("mistakes most frequent first")
        << Joined({Run("はると", t, 1, PracticeVerdict::CarryHint),
                   Run("はると", t + kHourMs, 3, PracticeVerdict::HandsHint),
                   Run("はると", t + 2 * kHourMs, 2, PracticeVerdict::MinutesHint),
                   Run("はると", t + 3 * kHourMs, 4, PracticeVerdict::Right)})
        << QStringList{"find-end 10/4: hands 3, minutes 2, carry 1"};
    // The input runs hours, borrow, carry, the reverse of the expected order, so a tie broken by
    // first appearance would fail.
    QTest::newRow("equally frequent mistakes in the verdicts' order")
        << Joined({Run("はると", t, 2, PracticeVerdict::HoursHint),
                   Run("はると", t + kHourMs, 2, PracticeVerdict::BorrowHint),
                   Run("はると", t + 2 * kHourMs, 2, PracticeVerdict::CarryHint)})
        << QStringList{"find-end 6/0: carry 2, borrow 2, hours 2"};
    QTest::newRow("right answers only, no mistakes")
        << Run("はると", t, 3, PracticeVerdict::Right) << QStringList{"find-end 3/3: "};
    QTest::newRow("skills in their order, a skill not practised left out")
        << Joined({Run("はると", t, 2, PracticeVerdict::BorrowHint, PracticeSkill::FindStart),
                   Run("はると", t + kHourMs, 1, PracticeVerdict::Right, PracticeSkill::FindEnd)})
        << QStringList{"find-end 1/1: ", "find-start 2/0: borrow 2"};
    QTest::newRow("another child's attempts do not count")
        << Joined({Run("ゆい", t, 5, PracticeVerdict::CarryHint),
                   Run("はると", t + kHourMs, 1, PracticeVerdict::HandsHint)})
        << QStringList{"find-end 1/0: hands 1"};
    QTest::newRow("a child with no attempts has no rows")
        << Run("ゆい", t, 5, PracticeVerdict::CarryHint) << QStringList{};
}

void RecordSummaryTest::skillSummaries() {
    QFETCH(Attempts, attempts);
    QFETCH(QStringList, expected);
    QCOMPARE(Described(SkillSummariesOf(attempts, "はると")), expected);
}

void RecordSummaryTest::dayTallies_data() {
    QTest::addColumn<Attempts>("attempts");
    QTest::addColumn<std::optional<std::string>>("child");
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QStringList>("expected");
    // Left without a value, which asks for the attempts of all children.
    const std::optional<std::string> everyone;
    // 2026-12-16T15:00:00Z is midnight in Japan.
    const std::int64_t japanMidnight = kSchoolDayMs + 15 * kHourMs;
    // One second before 15:00 UTC is 23:59:59 in Japan, still the 16th; 15:00 itself already
    // belongs to the 17th.
    QTest::newRow("a Japanese evening and the next morning are two days")
        << Attempts{MakeAttempt("はると", japanMidnight - 1000),
                    MakeAttempt("はると", japanMidnight, PracticeVerdict::CarryHint)}
        << everyone << kJapanOffsetSeconds
        << QStringList{"2026-12-16 right 1 wrong 0", "2026-12-17 right 0 wrong 1"};
    // 23:00 UTC on the 15th and 01:00 UTC on the 16th are 08:00 and 10:00 in Japan on the 16th.
    QTest::newRow("UTC's midnight inside one Japanese day")
        << Attempts{MakeAttempt("はると", kSchoolDayMs - kHourMs),
                    MakeAttempt("はると", kSchoolDayMs + kHourMs, PracticeVerdict::HandsHint)}
        << everyone << kJapanOffsetSeconds << QStringList{"2026-12-16 right 1 wrong 1"};
    QTest::newRow("west of Greenwich an early UTC morning is the day before")
        << Attempts{MakeAttempt("はると", kSchoolDayMs + 3 * kHourMs)} << everyone << -5 * 3600
        << QStringList{"2026-12-15 right 1 wrong 0"};
    // The 17th has no attempts and gets no line; empty days are not filled in.
    QTest::newRow("days earliest first, whatever the order they come in")
        << Attempts{MakeAttempt("はると", kSchoolDayMs + 48 * kHourMs),
                    MakeAttempt("はると", kSchoolDayMs)}
        << everyone << 0 << QStringList{"2026-12-16 right 1 wrong 0", "2026-12-18 right 1 wrong 0"};
    const Attempts twoChildren = {
        MakeAttempt("はると", kSchoolDayMs),
        MakeAttempt("ゆい", kSchoolDayMs + kMinuteMs, PracticeVerdict::BorrowHint)};
    QTest::newRow("everyone") << twoChildren << everyone << 0
                              << QStringList{"2026-12-16 right 1 wrong 1"};
    QTest::newRow("one child") << twoChildren << std::optional<std::string>("ゆい") << 0
                               << QStringList{"2026-12-16 right 0 wrong 1"};
}

void RecordSummaryTest::dayTallies() {
    QFETCH(Attempts, attempts);
    QFETCH(std::optional<std::string>, child);
    QFETCH(int, offsetSeconds);
    QFETCH(QStringList, expected);
    QCOMPARE(Described(DayTalliesOf(attempts, child, LocalDayAtOffset(offsetSeconds))), expected);
}

// Each offset is a whole number of quarter hours: 36, 23, -14 and 0. Local midnight therefore
// falls between two quarters, and no quarter holds answers from two days. An offset without that
// property would break the equality tested here.
void RecordSummaryTest::dayTalliesByQuarterHourAreExact_data() {
    QTest::addColumn<int>("offsetSeconds");
    QTest::newRow("Japan") << kJapanOffsetSeconds;
    QTest::newRow("Nepal, a quarter past") << 5 * 3600 + 45 * 60;
    QTest::newRow("Newfoundland, half past, west") << -(3 * 3600 + 30 * 60);
    QTest::newRow("UTC") << 0;
}

// Answers counted by quarter hours, as the record's file counts them, give the days that
// counting each answer gives.
void RecordSummaryTest::dayTalliesByQuarterHourAreExact() {
    QFETCH(int, offsetSeconds);
    Attempts attempts;
    std::vector<RightWrongAt> quarters;
    // Two days from a morning, so over three local days in each zone, an answer every seven
    // minutes, alternately right and wrong.
    const std::int64_t first = kSchoolDayMs + 9 * kHourMs;
    for (std::int64_t ms = first; ms < first + 48 * kHourMs; ms += 7 * kMinuteMs) {
        const bool right = attempts.size() % 2 == 0;
        attempts.push_back(
            MakeAttempt("はると", ms, right ? PracticeVerdict::Right : PracticeVerdict::HandsHint));
        // Integer division rounds down to the start of the quarter. Answers at 09:00, 09:07 and
        // 09:14 all go to 09:00, giving 2 right and 1 wrong; 09:21 opens the quarter of 09:15.
        const std::int64_t quarter = ms / kQuarterHourMs * kQuarterHourMs;
        // The times only rise, so answers of one quarter are neighbours and looking at the last
        // entry is enough.
        if (quarters.empty() || quarters.back().whenMs != quarter) {
            quarters.push_back({quarter, 0, 0});
        }
        (right ? quarters.back().right : quarters.back().wrong) += 1;
    }
    const LocalDayOf local = LocalDayAtOffset(offsetSeconds);
    const QStringList byAnswer = Described(DayTalliesOf(attempts, std::nullopt, local));
    QCOMPARE(Described(TallyDays(quarters, local)), byAnswer);
    // Keeps the comparison from passing on two equally empty or shortened results. In UTC the
    // answers run from 09:00 on the 16th to just before 09:00 on the 18th, which touches three
    // days.
    QCOMPARE(byAnswer.size(), 3);
}

// Runs the tests without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(RecordSummaryTest)
#include "tst_record_summary.moc"
