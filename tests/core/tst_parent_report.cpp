/*
 * Builds a child's report for parents from made-up attempts and checks its sorted kinds, mistakes,
 * period, weeks and wording. Answers turns a short string into attempts, Days tallies them by day,
 * and Report hands both to MakeParentReport with a fixed today, so results don't depend on the
 * clock. Because the tallies come from the same attempts, the two inputs agree. Tests then compare
 * the report's fields, or the Japanese text made from them.
 */
#include "core/ParentReport.h"
#include "core/RecordKeys.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace {

// 2026-12-14, a Monday, and the Thursday of its week, the page's day.
constexpr int kMonday = 20'801;
constexpr int kToday = kMonday + 3;
constexpr int kDaysPerWeek = 7;
// 64 bits wide on purpose: kToday times this is about 1.8 million million, far beyond a 32-bit
// int, and the int day is widened in the product.
constexpr std::int64_t kMsPerDay = 86'400'000;
// A fixed offset of zero keeps the days the same whatever time zone the machine is set to.
const LocalDayOf kUtcDay = LocalDayAtOffset(0);

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A string_view need not end in a NUL, so its length is passed along.
QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "read-clock:RRW;set-clock:RR": each kind's answers in the order given, R right and W wrong
// (a carry mistake), one a minute on `day`.
std::vector<PracticeAttempt> Answers(const QString& answers, int day = kToday) {
    std::vector<PracticeAttempt> attempts;
    std::int64_t whenMs = day * kMsPerDay;
    // Empty parts are skipped, so the row with "" gives no attempts instead of a part without a
    // colon.
    for (const QString& kind : answers.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = kind.split(u':');
        // The key has to be one that SkillFromKey knows, since the optional is read below as it
        // is.
        const std::optional<PracticeSkill> skill = SkillFromKey(parts[0].toStdString());
        for (const QChar verdict : parts[1]) {
            // The time moves on before each attempt and is not reset between kinds, so what stands
            // later in the string is also later in time.
            attempts.push_back(MakeAttempt(
                "はると", whenMs += kMinuteMs,
                verdict == u'R' ? PracticeVerdict::Right : PracticeVerdict::CarryHint, *skill));
        }
    }
    return attempts;
}

// The days the attempts fall on, as the record tallies them.
std::vector<DayTally> Days(const std::vector<PracticeAttempt>& attempts) {
    std::vector<DayTally> days;
    for (const PracticeAttempt& attempt : attempts) {
        const int day = kUtcDay(attempt.whenMs);
        // Only the last tally is looked at, so attempts of one day must stand together. Days 5, 5,
        // 6 give two tallies, but 5, 6, 5 would give three.
        if (days.empty() || days.back().day != day) {
            days.push_back({day, 0, 0});
        }
        (attempt.verdict == PracticeVerdict::Right ? days.back().right : days.back().wrong) += 1;
    }
    return days;
}

// The name must be the one the attempts carry, as the report is made for a single child.
ParentReport Report(const std::vector<PracticeAttempt>& attempts, std::string_view comment = {}) {
    return MakeParentReport("はると", attempts, Days(attempts), kUtcDay, kToday, comment);
}

QStringList Keys(const std::vector<ParentReportKind>& kinds) {
    QStringList keys;
    for (const ParentReportKind& kind : kinds) {
        keys << Q(SkillKey(kind.skill));
    }
    return keys;
}

}  // namespace

// What a parents' page says of a child, from its attempts and days alone.
class TestParentReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindsAreSortedByTheirStanding_data();
    void kindsAreSortedByTheirStanding();
    void everyMistakeHasWordsForAParent();
    void mistakesAreThoseOfThePeriod();
    void periodIsTheDaysPractisedInTheWeeks_data();
    void periodIsTheDaysPractisedInTheWeeks();
    void weeksWithoutAnswersAreThere();
    void nameCommentAndFileName();
};

void TestParentReport::kindsAreSortedByTheirStanding_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("mastered");
    QTest::addColumn<QStringList>("workingOn");
    QTest::addColumn<QStringList>("fewAnswers");

    QTest::newRow("nothing answered") << "" << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("nine of ten is mastered")
        << "read-clock:RRRRWRRRRR" << QStringList{"read-clock"} << QStringList{} << QStringList{};
    // Six right of ten is 60 percent, the lowest Working share, and still belongs with the kinds
    // being learnt.
    QTest::newRow("six of ten is being learnt")
        << "set-clock:RRWRWRWRWR" << QStringList{} << QStringList{"set-clock"} << QStringList{};
    QTest::newRow("three wrong of three is being learnt")
        << "find-end:WWW" << QStringList{} << QStringList{"find-end"} << QStringList{};
    // Both answers are right, yet two don't make a kind mastered; it is listed apart from those
    // that are judged.
    QTest::newRow("two answers are too few to judge")
        << "which-half:RR" << QStringList{} << QStringList{} << QStringList{"which-half"};
    // All fifteen together would be 10 of 15, or 67 percent, and not mastered. The latest ten
    // alone are all right.
    QTest::newRow("old mistakes are past once ten right follow")
        << "read-clock:WWWWWRRRRRRRRRR" << QStringList{"read-clock"} << QStringList{}
        << QStringList{};
    // Add-lengths is practised first but listed after find-start, whose one right of three is also
    // too weak. The single to-minutes answer goes to the third list.
    QTest::newRow("kinds in their own order, whatever order they were practised in")
        << "add-lengths:WWW;to-minutes:R;set-clock:RRR;find-start:RWW;read-clock:RRR"
        << QStringList{"read-clock", "set-clock"} << QStringList{"find-start", "add-lengths"}
        << QStringList{"to-minutes"};
}

void TestParentReport::kindsAreSortedByTheirStanding() {
    QFETCH(QString, answers);
    QFETCH(QStringList, mastered);
    QFETCH(QStringList, workingOn);
    QFETCH(QStringList, fewAnswers);

    const ParentReport report = Report(Answers(answers));
    QCOMPARE(Keys(report.mastered), mastered);
    QCOMPARE(Keys(report.workingOn), workingOn);
    QCOMPARE(Keys(report.fewAnswers), fewAnswers);
    // What the home practice and the few answers' line say follows the same choice.
    for (const ParentReportKind& kind : report.workingOn) {
        QVERIFY(Q(HomePracticeText(kind)).startsWith(Q(SkillTeacherText(kind.skill)) + ": "));
    }
    // The line about few answers exists exactly when that list has a kind in it.
    QCOMPARE(ParentFewAnswersText(report).has_value(), !fewAnswers.isEmpty());
}

// Each hint is told to a parent in words of its own, not the teacher's shorthand; the carry
// mistake as the class's teachers asked.
void TestParentReport::everyMistakeHasWordsForAParent() {
    QSet<QString> said;
    // Walks the enum by number, so its values must run from 0 without gaps. A verdict added
    // without words of its own fails here, with its key in the message.
    for (int verdict = 0; verdict < kPracticeVerdictCount; ++verdict) {
        const auto hint = static_cast<PracticeVerdict>(verdict);
        const QString text = Q(VerdictParentText(hint));
        // QVERIFY2 takes a plain C string, so the key's data has to end in a NUL.
        QVERIFY2(!text.isEmpty(), VerdictKey(hint).data());
        QVERIFY2(text != Q(VerdictTeacherText(hint)), VerdictKey(hint).data());
        QVERIFY2(!said.contains(text), VerdictKey(hint).data());
        said.insert(text);
    }
    QCOMPARE(Q(VerdictParentText(PracticeVerdict::CarryHint)),
             QStringLiteral("60分で1時間に くり上げるのを わすれる ことが ありました"));
    // The advice for each kind must differ from the rest and end as a polite request.
    QSet<QString> advice;
    for (int skill = 0; skill < kPracticeSkillCount; ++skill) {
        const QString text = Q(SkillHomePracticeText(static_cast<PracticeSkill>(skill)));
        QVERIFY(text.endsWith(QStringLiteral("ください。")));
        QVERIFY(!advice.contains(text));
        advice.insert(text);
    }
}

// The wrong answers of the period by hint, the most frequent first and ties in the hints'
// order; a mistake before the chart's weeks is no longer told.
void TestParentReport::mistakesAreThoseOfThePeriod() {
    // The chart ends with this week, so its first Monday is 11 weeks back, not 12: kMonday - 77,
    // which is 2026-09-28.
    const int firstChartDay = kMonday - (kTrendWeeks - 1) * kDaysPerWeek;
    std::vector<PracticeAttempt> attempts;
    const auto add = [&attempts](int day, PracticeVerdict verdict, int times) {
        for (int i = 0; i < times; ++i) {
            attempts.push_back(MakeAttempt("はると", day * kMsPerDay + i * kMinuteMs, verdict));
        }
    };
    // One day too early to count. If these nine were let in, BorrowHint would have ten and lead
    // the list.
    add(firstChartDay - 1, PracticeVerdict::BorrowHint, 9);
    add(firstChartDay, PracticeVerdict::MinutesHint, 3);
    add(kMonday, PracticeVerdict::BorrowHint, 1);
    add(kMonday + 1, PracticeVerdict::CarryHint, 3);
    add(kToday, PracticeVerdict::Right, 4);
    const ParentReport report = Report(attempts);
    // Carry and minutes tie at three. The minutes mistakes were made first, yet carry leads, so
    // the tie is not settled by time. The four right answers add no entry.
    QCOMPARE(report.mistakes, (std::vector<HintCount>{{PracticeVerdict::CarryHint, 3},
                                                      {PracticeVerdict::MinutesHint, 3},
                                                      {PracticeVerdict::BorrowHint, 1}}));
    QCOMPARE(Q(ParentMistakeText(report.mistakes.front())),
             QStringLiteral("60分で1時間に くり上げるのを わすれる ことが ありました（3回）"));
}

void TestParentReport::periodIsTheDaysPractisedInTheWeeks_data() {
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QString>("period");

    const QString none =
        QStringLiteral("この12週間（2026年9月28日から）は、練習の記録がありません。");
    QTest::newRow("never practised") << QList<int>{} << none;
    // Twelve weeks back is the Monday before the chart begins, so this reads the same as no
    // practice at all.
    QTest::newRow("practised only before the weeks") << QList<int>{kMonday - 12 * 7} << none;
    QTest::newRow("one day") << QList<int>{kToday}
                             << QStringLiteral("練習した期間: 2026年12月17日〜2026年12月17日");
    // The first day is outside the weeks and is passed over. The period then starts on the day
    // practised, 29 September, not on the chart's first Monday, the 28th, and ends on kMonday + 1,
    // 15 December.
    QTest::newRow("from the first to the last day within the weeks")
        << QList<int>{kMonday - 12 * 7, kMonday - 11 * 7 + 1, kMonday - 30, kMonday + 1}
        << QStringLiteral("練習した期間: 2026年9月29日〜2026年12月15日");
}

void TestParentReport::periodIsTheDaysPractisedInTheWeeks() {
    QFETCH(QList<int>, days);
    QFETCH(QString, period);
    std::vector<PracticeAttempt> attempts;
    for (const int day : days) {
        // Wrong answers on purpose: a day counts as practised whatever the verdict.
        attempts.push_back(MakeAttempt("はると", day * kMsPerDay, PracticeVerdict::CarryHint));
    }
    QCOMPARE(Q(ParentPeriodText(Report(attempts))), period);
}

// A child that has not practised for the chart's weeks still has its twelve weeks, all
// empty, no mistakes to tell, and its standing from the answers it gave before.
void TestParentReport::weeksWithoutAnswersAreThere() {
    // A hundred days before this Monday is well before the chart's start at 77, so these answers
    // reach the standing but not the weeks.
    const ParentReport report = Report(Answers("read-clock:RRRRRRRRRR", kMonday - 100));
    QCOMPARE(report.weeks.size(), std::size_t{kTrendWeeks});
    QCOMPARE(report.weeks.back().firstDay, kMonday);
    for (const WeekTally& week : report.weeks) {
        QCOMPARE(week.right + week.wrong, 0);
    }
    QVERIFY(!report.firstDay && !report.lastDay);
    QVERIFY(report.mistakes.empty());
    QCOMPARE(Keys(report.mastered), QStringList{"read-clock"});
}

void TestParentReport::nameCommentAndFileName() {
    // The ideographic space and the plain ones at the ends are trimmed; those between the words
    // stay.
    const ParentReport report = Report({}, "\u3000 冬休みも 時計を 見てみましょう。 ");
    QCOMPARE(Q(report.comment), QStringLiteral("冬休みも 時計を 見てみましょう。"));
    // The title on the page wraps the name in Unicode isolates, so a name written right to left
    // can't reorder the words after it. The document title below goes without them.
    QCOMPARE(Q(ParentReportTitle(report)), QStringLiteral("\u2068はると\u2069 さんの時計の練習"));
    QCOMPARE(Q(ParentReportDocumentTitle(report)), QStringLiteral("はると さんの時計の練習"));
    QCOMPARE(Q(ParentReportFileName("はると", kToday)),
             QStringLiteral("はると-保護者向け-2026-12-17.pdf"));
    // A slash would split the path and a colon is not allowed in Windows file names, so each
    // becomes an underscore.
    QCOMPARE(Q(ParentReportFileName("a/b:c", kToday)),
             QStringLiteral("a_b_c-保護者向け-2026-12-17.pdf"));
    // The share is given as answered, then right: ten and nine.
    QCOMPARE(Q(ParentKindText({PracticeSkill::ReadClock, {10, 9}})),
             QStringLiteral("時計を読む（最近の10問で9問正解）"));
}

QTEST_APPLESS_MAIN(TestParentReport)
#include "tst_parent_report.moc"
