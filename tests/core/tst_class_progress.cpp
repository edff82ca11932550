/*
 * Checks how answer counts become a standing, and how practice records become recent shares by
 * child and week tallies. The table tests take their rows from the matching _data slot, which Qt
 * Test runs first, and share no state. The other two build attempts or day tallies in memory and
 * compare the whole result, so no stored record is needed.
 */
#include "core/SkillStanding.h"
#include "core/UtcTime.h"
#include "core/WeekTally.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QTest>

#include <vector>

// The data table keeps its cells through Qt's meta-type system, so the enum is declared to it
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(SkillStanding)

namespace {

// 2026-12-14, a Monday.
constexpr int kMonday = 20'801;

}  // namespace

// A child's standing in each kind of problem and the class's answers by the week, from the
// record's rows alone.
class TestClassProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void standingBands_data();
    void standingBands();
    void sharesTakeTheLatestAnswersOfEachKind();
    void weeksStartOnMonday_data();
    void weeksStartOnMonday();
    void weeksTallyTheirDaysOnly();
};

void TestClassProgress::standingBands_data() {
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<SkillStanding>("standing");
    QTest::addColumn<int>("percent");

    QTest::newRow("no answers") << 0 << 0 << SkillStanding::None << 0;
    QTest::newRow("two answers say too little") << 2 << 0 << SkillStanding::Unjudged << 0;
    // Three answers are the fewest judged here: two wrong of two above stay Unjudged, three wrong
    // of three are Weak.
    QTest::newRow("three wrong of three") << 3 << 0 << SkillStanding::Weak << 0;
    QTest::newRow("just under working") << 10 << 5 << SkillStanding::Weak << 50;
    QTest::newRow("59 of 100 is weak") << 100 << 59 << SkillStanding::Weak << 59;
    QTest::newRow("60 of 100 is working") << 100 << 60 << SkillStanding::Working << 60;
    // The percent is rounded, not cut off: 2 of 3 is 66.7 and shows as 67.
    QTest::newRow("two of three is working") << 3 << 2 << SkillStanding::Working << 67;
    QTest::newRow("84 of 100 is working") << 100 << 84 << SkillStanding::Working << 84;
    QTest::newRow("85 of 100 is strong") << 100 << 85 << SkillStanding::Strong << 85;
    QTest::newRow("nine of ten is strong") << 10 << 9 << SkillStanding::Strong << 90;
    // 7 of 8 is 87.5, which must come out as 88; cutting it off would give 87.
    QTest::newRow("a half rounds up") << 8 << 7 << SkillStanding::Strong << 88;
}

void TestClassProgress::standingBands() {
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(SkillStanding, standing);
    QFETCH(int, percent);

    const SkillShare share{answered, right};
    QCOMPARE(StandingOf(share), standing);
    QCOMPARE(SharePercent(share), percent);
}

void TestClassProgress::sharesTakeTheLatestAnswersOfEachKind() {
    std::vector<PracticeAttempt> attempts;
    // Twelve answers at reading: the two oldest wrong, then ten right, given newest first so
    // that the order the record hands them in cannot decide which count.
    for (int i = 11; i >= 0; --i) {
        // i is the minute, so 0 and 1 are the two oldest and wrong, while 2 to 11 are right.
        // Counting from the wrong end would let both mistakes into the share.
        attempts.push_back(
            MakeAttempt("はると", kSchoolDayMs + i * kMinuteMs,
                        i < 2 ? PracticeVerdict::HowToReadHint : PracticeVerdict::Right,
                        PracticeSkill::ReadClock));
    }
    // No skill is named here or for the next child, and the shares below expect both answers under
    // FindEnd.
    attempts.push_back(MakeAttempt("はると", kSchoolDayMs, PracticeVerdict::CarryHint));
    attempts.push_back(MakeAttempt("ゆい", kSchoolDayMs));

    const auto shares = RecentSkillShares(attempts);
    QCOMPARE(shares.size(), std::size_t{2});
    const SkillShares& haruto = shares.at("はると");
    QCOMPARE(haruto[static_cast<std::size_t>(PracticeSkill::ReadClock)],
             (SkillShare{kRecentAnswersPerSkill, kRecentAnswersPerSkill}));
    QCOMPARE(haruto[static_cast<std::size_t>(PracticeSkill::FindEnd)], (SkillShare{1, 0}));
    // A kind without answers still has its place in the array, as zero of zero.
    QCOMPARE(haruto[static_cast<std::size_t>(PracticeSkill::SetClock)], (SkillShare{0, 0}));
    QCOMPARE(shares.at("ゆい")[static_cast<std::size_t>(PracticeSkill::FindEnd)],
             (SkillShare{1, 1}));
}

void TestClassProgress::weeksStartOnMonday_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("monday");

    QTest::newRow("a Monday is its own week's") << kMonday << kMonday;
    QTest::newRow("Sunday belongs to the Monday before") << kMonday + 6 << kMonday;
    QTest::newRow("the next Monday starts a week") << kMonday + 7 << kMonday + 7;
    QTest::newRow("1970-01-01 was a Thursday") << 0 << -3;
    // Day -4 is a Sunday, so its Monday is -10. C++ remainders keep the sign: (-4 + 3) % 7 is -1,
    // and subtracting that would wrongly give -3, a day later than the one asked about.
    QTest::newRow("before 1970") << -4 << -10;
}

void TestClassProgress::weeksStartOnMonday() {
    QFETCH(int, day);
    QFETCH(int, monday);
    QCOMPARE(WeekStartDay(day), monday);
}

void TestClassProgress::weeksTallyTheirDaysOnly() {
    const int today = kMonday + 2;
    const std::vector<DayTally> days = {
        {kMonday - 12 * 7, 9, 9},  // a week before the twelve: left out
        {kMonday - 11 * 7, 1, 2},  // the first of the twelve
        {kMonday - 1, 3, 0},       // the Sunday before this week
        {kMonday, 4, 1},          {today, 2, 2}, {kMonday + 7, 5, 5},  // a week to come: left out
    };
    const std::vector<WeekTally> weeks = TallyWeeks(days, today);
    // QCOMPARE leaves the function when it fails, so the indexes below are reached only with a
    // list of the right length.
    QCOMPARE(weeks.size(), std::size_t{kTrendWeeks});
    QCOMPARE(weeks.front(), (WeekTally{kMonday - 11 * 7, 1, 2}));
    QCOMPARE(weeks[10], (WeekTally{kMonday - 7, 3, 0}));
    // Monday and today add up: 4 + 2 and 1 + 2. The 5 and 5 of the coming week must not be in it.
    QCOMPARE(weeks.back(), (WeekTally{kMonday, 6, 3}));
    // Weeks 1 to 9 have no day in the list, yet each keeps its place with empty counts.
    for (std::size_t week = 1; week < 10; ++week) {
        QCOMPARE(weeks[week].right + weeks[week].wrong, 0);
    }
    QCOMPARE(QString::fromStdString(WeekText(kMonday)), QStringLiteral("12/14〜"));
}

QTEST_APPLESS_MAIN(TestClassProgress)
#include "tst_class_progress.moc"
