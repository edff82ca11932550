/*
 * Turns lists of practice answers into reviews and checks each stage on the way: ChooseReview
 * picks the kinds, levels and hints, ReviewOrder spreads those kinds over the problems, and
 * ReviewLevel and ReviewProblems settle what is dealt. The later tests hand such a set to a
 * PracticeState and go through Deal, Pose and then Judge. Most choices are compared as short texts
 * such as find-end@3x4, so a failing row shows the whole outcome at once. The helpers build the
 * attempts and sets; the tests share nothing but constants.
 */
#include "core/PracticeJudge.h"
#include "core/PracticeState.h"
#include "core/RecordKeys.h"
#include "core/ReviewSet.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <vector>

// QTest keeps table columns by meta type, so these types are declared for addColumn and QFETCH.
// The macro specialises a Qt template and has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PracticeSkill)
Q_DECLARE_METATYPE(ReviewSet)
Q_DECLARE_METATYPE(std::vector<PracticeAttempt>)

namespace {

// Fixed, so each run deals the same problems; kSeed + 1 serves where a different deal is wanted.
constexpr std::uint32_t kSeed = 20261216;

// Answers in the order given, a minute apart: `count` of one kind at one level, all with one
// verdict, for one child.
struct Answers {
    const char* child;
    int count;
    PracticeSkill skill;
    int level;
    PracticeVerdict verdict;
};

// Time runs on from one run to the next, whichever child it is for, so a later run is later in
// time. With runs of 1 and 3 answers, the second begins one minute after kSchoolDayMs. The rows
// about the latest 50 answers lean on this.
std::vector<PracticeAttempt> AttemptsOf(std::initializer_list<Answers> runs) {
    std::vector<PracticeAttempt> attempts;
    std::int64_t when = kSchoolDayMs;
    for (const Answers& run : runs) {
        for (int i = 0; i < run.count; ++i) {
            attempts.push_back(MakeAttempt(run.child, when, run.verdict, run.skill, run.level));
            when += kMinuteMs;
        }
    }
    return attempts;
}

QString Key(PracticeSkill skill) {
    return QString::fromUtf8(SkillKey(skill).data(),
                             static_cast<qsizetype>(SkillKey(skill).size()));
}

// "find-end@3x4 read-clock@2x1": each kind, the level it is dealt at and its misses, in order.
QString Describe(const std::optional<ReviewSet>& review) {
    // No review and a review without kinds stay apart: the first gives "none", the second an empty
    // text.
    if (!review) {
        return QStringLiteral("none");
    }
    QStringList kinds;
    for (const ReviewKind& kind : review->kinds) {
        // Each arg() fills the lowest numbered marker left, so the calls must keep the order key,
        // level, misses.
        kinds << QStringLiteral("%1@%2x%3").arg(Key(kind.skill)).arg(kind.level).arg(kind.misses);
    }
    return kinds.join(u' ');
}

QString Joined(const std::vector<int>& order) {
    QStringList parts;
    for (const int kind : order) {
        parts << QString::number(kind);
    }
    return parts.join(u' ');
}

ReviewSet ReviewOfMisses(std::initializer_list<int> misses) {
    ReviewSet review;
    // The counts take these kinds in turn, so three counts are the most a caller may give. A
    // kind's position here is the index ReviewOrder returns for it.
    const PracticeSkill skills[] = {PracticeSkill::FindEnd, PracticeSkill::FindElapsed,
                                    PracticeSkill::ReadClock};
    int i = 0;
    for (const int count : misses) {
        // One hint carries the whole count, so a kind's hints add up to its misses. The review's
        // size keeps its default.
        review.kinds.push_back({skills[i++], 3, count, {{PracticeVerdict::CarryHint, count}}});
    }
    return review;
}

constexpr auto kEnd = PracticeSkill::FindEnd;
constexpr auto kElapsed = PracticeSkill::FindElapsed;
constexpr auto kStart = PracticeSkill::FindStart;
constexpr auto kRead = PracticeSkill::ReadClock;
constexpr auto kSet = PracticeSkill::SetClock;
constexpr auto kRight = PracticeVerdict::Right;
constexpr auto kCarry = PracticeVerdict::CarryHint;
constexpr auto kBorrow = PracticeVerdict::BorrowHint;
constexpr auto kSwapped = PracticeVerdict::SwappedHandsHint;

}  // namespace

// Which mistakes a review is made of, the order its problems come in, and practice dealing it
// before the child's own level.
class TestReviewSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs the slot named with _data first and then the test once for each row, so the two
    // names must match but for that ending.
    void choosesTheMostFrequentMistakes_data();
    void choosesTheMostFrequentMistakes();
    void keepsTheHintsItWasMadeFrom();
    void spreadsTheProblemsOverTheKinds_data();
    void spreadsTheProblemsOverTheKinds();
    void dealsEachKindAtItsLevel_data();
    void dealsEachKindAtItsLevel();
    void dealsTheSameProblemsForASeed();
    void practiceDealsTheReviewFirst();
    void aResumedReviewDealsWhatIsLeft();
    void aReviewStartedDuringAProblemWaitsForTheNext();
};

void TestReviewSet::choosesTheMostFrequentMistakes_data() {
    QTest::addColumn<std::vector<PracticeAttempt>>("attempts");
    QTest::addColumn<QString>("review");

    QTest::newRow("no answers, no review") << std::vector<PracticeAttempt>{} << "none";
    QTest::newRow("all right, no review")
        << AttemptsOf({{"はると", 12, kEnd, 3, kRight}}) << "none";
    // The misses are 1, 3 and 2 in the order answered, and come out as 3, 2, 1. The five right
    // answers of FindEnd add nothing to its count.
    QTest::newRow("most missed first") << AttemptsOf({{"はると", 1, kRead, 2, kSwapped},
                                                      {"はると", 3, kEnd, 3, kCarry},
                                                      {"はると", 2, kElapsed, 5, kBorrow},
                                                      {"はると", 5, kEnd, 3, kRight}})
                                       << "find-end@3x3 find-elapsed@5x2 read-clock@2x1";
    // Both kinds have two misses. ReadClock was answered first, so neither time nor position
    // decides the tie.
    QTest::newRow("as often: in the order of the kinds")
        << AttemptsOf({{"はると", 2, kRead, 2, kSwapped}, {"はると", 2, kElapsed, 5, kBorrow}})
        << "find-elapsed@5x2 read-clock@2x2";
    // Four kinds are missed; SetClock, with a single miss, is the one left out.
    QTest::newRow("three kinds at most") << AttemptsOf({{"はると", 1, kSet, 2, kSwapped},
                                                        {"はると", 2, kRead, 2, kSwapped},
                                                        {"はると", 3, kStart, 7, kBorrow},
                                                        {"はると", 4, kEnd, 6, kCarry}})
                                         << "find-end@6x4 find-start@7x3 read-clock@2x2";
    // Level 6 has two misses against one at level 3, so it gives the level, while the count takes
    // in all three.
    QTest::newRow("the level missed at most")
        << AttemptsOf({{"はると", 1, kEnd, 3, kCarry}, {"はると", 2, kEnd, 6, kCarry}})
        << "find-end@6x3";
    QTest::newRow("the lower of two levels as often")
        << AttemptsOf({{"はると", 2, kEnd, 8, kCarry}, {"はると", 2, kEnd, 6, kCarry}})
        << "find-end@6x4";
    // There are 51 answers, so the oldest, the FindStart miss, falls just outside the latest 50.
    QTest::newRow("mistakes before the latest 50 answers are forgotten")
        << AttemptsOf({{"はると", 1, kStart, 7, kBorrow},
                       {"はると", 49, kEnd, 3, kRight},
                       {"はると", 1, kEnd, 3, kCarry}})
        << "find-end@3x1";
    // The limit is counted for each child: the first has 53 answers and loses the three oldest,
    // all of them misses, while the second keeps all 42. ReadClock then has 2 misses at level 2
    // and the unnamed child's 1 at level 1, which makes 3 at level 2.
    QTest::newRow("the class: each child's latest 50")
        << AttemptsOf({{"はると", 3, kStart, 7, kBorrow},
                       {"はると", 50, kEnd, 3, kRight},
                       {"ゆい", 2, kRead, 2, kSwapped},
                       {"(なまえなし)", 1, kRead, 1, kSwapped},
                       {"ゆい", 40, kElapsed, 5, kRight}})
        << "read-clock@2x3";
}

void TestReviewSet::choosesTheMostFrequentMistakes() {
    QFETCH(std::vector<PracticeAttempt>, attempts);
    QFETCH(QString, review);

    QCOMPARE(Describe(ChooseReview(attempts)), review);
    // The record gives attempts oldest first, a merged file as it comes.
    std::reverse(attempts.begin(), attempts.end());
    QCOMPARE(Describe(ChooseReview(attempts)), review);
}

void TestReviewSet::keepsTheHintsItWasMadeFrom() {
    // Five misses of one kind: three at level 6 outweigh two at level 3, yet the hints of both
    // levels are kept.
    const std::optional<ReviewSet> review =
        ChooseReview(AttemptsOf({{"はると", 1, kEnd, 3, PracticeVerdict::MinutesHint},
                                 {"はると", 3, kEnd, 6, kCarry},
                                 {"はると", 1, kEnd, 3, PracticeVerdict::HoursHint}}));
    // QVERIFY leaves the test when the optional is empty, so the lines below may dereference it.
    QVERIFY(review);
    QCOMPARE(review->size, kReviewSize);
    QCOMPARE(review->kinds.size(), std::size_t{1});
    // The two single hints do not stand in the order they were made: the minutes hint is older,
    // but the hours hint comes first.
    const std::vector<HintCount> hints{
        {kCarry, 3}, {PracticeVerdict::HoursHint, 1}, {PracticeVerdict::MinutesHint, 1}};
    QCOMPARE(review->kinds[0].hints, hints);
    QCOMPARE(
        QString::fromStdString(ReviewText(*review)),
        QStringLiteral("終わりの時刻を求める レベル 6（60分でくり上げわすれ 3回, "
                       "時（時間）のまちがい（分は正しい） 1回, 分のまちがい（時は正しい） 1回）"
                       ", 8問"));
}

void TestReviewSet::spreadsTheProblemsOverTheKinds_data() {
    QTest::addColumn<ReviewSet>("review");
    QTest::addColumn<QString>("order");

    QTest::newRow("one kind deals them all") << ReviewOfMisses({4}) << "0 0 0 0 0 0 0 0";
    QTest::newRow("two as often take turns") << ReviewOfMisses({2, 2}) << "0 1 0 1 0 1 0 1";
    // Shares of 6 and 3 in eight problems are 5.33 and 2.67, dealt as five and three.
    QTest::newRow("twice as often, five to three") << ReviewOfMisses({6, 3}) << "0 1 0 0 1 0 1 0";
    QTest::newRow("three as often, the first ahead")
        << ReviewOfMisses({1, 1, 1}) << "0 1 2 0 1 2 0 1";
    // The second and third kinds have a twelfth of the misses each. They come twice and once, and
    // the first kind fills the other five places.
    QTest::newRow("a rare kind still comes once")
        << ReviewOfMisses({10, 1, 1}) << "0 1 0 0 2 0 1 0";
}

void TestReviewSet::spreadsTheProblemsOverTheKinds() {
    QFETCH(ReviewSet, review);
    QFETCH(QString, order);

    QCOMPARE(Joined(ReviewOrder(review)), order);
}

void TestReviewSet::dealsEachKindAtItsLevel_data() {
    QTest::addColumn<PracticeSkill>("skill");
    QTest::addColumn<int>("missedAt");
    QTest::addColumn<int>("dealtAt");

    QTest::newRow("the end where it was missed") << kEnd << 3 << 3;
    QTest::newRow("the end across an o'clock") << kEnd << 6 << 6;
    QTest::newRow("a level that never dealt it: the nearest") << kEnd << 1 << 3;
    // Levels 6 and 8 are both one step from 7, and the tie goes down.
    QTest::newRow("two as near: the lower") << kEnd << 7 << 6;
    // Level 7 is two steps up. Were level 3, 4, 5 or 6 to deal this kind, it would be chosen
    // instead.
    QTest::newRow("the start, far from level 5") << kStart << 5 << 7;
    QTest::newRow("the start across noon") << kStart << 10 << 11;
    QTest::newRow("the elapsed time from morning to afternoon") << kElapsed << 10 << 10;
    QTest::newRow("a clock read between its levels") << kRead << 3 << 2;
    QTest::newRow("a clock set with the short hand placed") << kSet << 4 << 4;
    QTest::newRow("which half, from level 8") << PracticeSkill::WhichHalf << 8 << 10;
    QTest::newRow("lengths added, from level 11") << PracticeSkill::AddLengths << 11 << 9;
    QTest::newRow("minutes into hours") << PracticeSkill::ToHoursAndMinutes << 9 << 9;
}

void TestReviewSet::dealsEachKindAtItsLevel() {
    QFETCH(PracticeSkill, skill);
    QFETCH(int, missedAt);
    QFETCH(int, dealtAt);

    const ReviewKind kind{skill, missedAt, 1, {}};
    QCOMPARE(ReviewLevel(kind), dealtAt);
    PracticeDeck deck(kSeed);
    // Forty problems from the one deck, so that the right kind cannot come by a single lucky deal.
    for (int i = 0; i < 40; ++i) {
        const PracticeProblem problem = DealReviewProblem(deck, kind);
        QCOMPARE(SkillOf(problem), skill);
        // From level 10 times of day are told with their half, as that level's own are.
        QCOMPARE(TellsDayHalf(problem), dealtAt >= 10 && skill != PracticeSkill::AddLengths);
    }
}

void TestReviewSet::dealsTheSameProblemsForASeed() {
    const ReviewSet review = ReviewOfMisses({3, 2, 1});
    const std::vector<PracticeProblem> problems = ReviewProblems(review, kSeed);
    QCOMPARE(problems.size(), std::size_t{kReviewSize});
    QCOMPARE(ReviewProblems(review, kSeed), problems);
    QVERIFY(ReviewProblems(review, kSeed + 1) != problems);
    const std::vector<int> order = ReviewOrder(review);
    // ReviewOrder and ReviewProblems must agree place by place, as a caller finds a problem's kind
    // through the order.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        QCOMPARE(SkillOf(problems[i]), review.kinds[static_cast<std::size_t>(order[i])].skill);
    }
}

// Right answers all through: three in a row would take the child up, were they its level's.
void TestReviewSet::practiceDealsTheReviewFirst() {
    const ReviewSet review = ReviewOfMisses({6, 3});
    PracticeState state(kSeed, 5);
    state.StartReview(review);
    // The state has the same seed, so practice has to deal exactly the problems ReviewProblems
    // lists.
    const std::vector<PracticeProblem> onPaper = ReviewProblems(review, kSeed);
    for (int i = 0; i < kReviewSize; ++i) {
        const PracticeProblem problem = state.Deal();
        QCOMPARE(problem, onPaper[static_cast<std::size_t>(i)]);
        state.Pose(problem);
        QVERIFY(state.IsReviewProblem());
        // The elapsed time missed at level 3, which deals none, comes at level 5.
        QCOMPARE(state.DealtLevel(), SkillOf(problem) == kEnd ? 3 : 5);
        // Read between Pose and Judge: the heading counts the problem on show, the score only
        // those judged. At i = 2 that is 3/8 with 2 right out of 2.
        const std::string shown = "ふくしゅう " + std::to_string(i + 1) + "/8\n" +
                                  std::to_string(i) + "もんちゅう " + std::to_string(i) +
                                  "もんせいかい";
        QCOMPARE(ScoreText(state), shown);
        const PracticeState::Judgement judgement = state.Judge(RightAnswer(problem));
        QCOMPARE(judgement.verdict, PracticeVerdict::Right);
        // The reply must not speak of a level, since review answers do not move it.
        QCOMPARE(judgement.text.find("レベル"), std::string::npos);
        QCOMPARE(state.Review(), (ReviewProgress{i + 1, kReviewSize}));
    }
    QCOMPARE(state.Score().Level(), 5);
    QCOMPARE(ScoreText(state), std::string("ふくしゅう 8/8\n8もんちゅう 8もんせいかい"));

    // The review ends here, with the ninth problem; after the eighth was judged it still showed
    // 8/8. The score goes on from its 8 right answers.
    state.Pose(state.Deal());
    QVERIFY(!state.IsReviewProblem());
    QVERIFY(!state.Review());
    QCOMPARE(state.DealtLevel(), 5);
    QCOMPARE(SkillOf(state.Problem()), kElapsed);
    QCOMPARE(ScoreText(state), std::string("レベル 5\n8もんちゅう 8もんせいかい"));
}

void TestReviewSet::aResumedReviewDealsWhatIsLeft() {
    const ReviewSet review = ReviewOfMisses({6, 3});
    const std::vector<int> order = ReviewOrder(review);
    PracticeState state(kSeed, 8);
    // Six of the eight are done. The order for 6 and 3 misses ends in 1 0, so FindElapsed and then
    // FindEnd are left, shown as 7/8 and 8/8.
    state.StartReview(review, 6);
    for (std::size_t i = 6; i < order.size(); ++i) {
        state.Pose(state.Deal());
        QCOMPARE(SkillOf(state.Problem()), review.kinds[static_cast<std::size_t>(order[i])].skill);
        QCOMPARE(state.Review(), (ReviewProgress{static_cast<int>(i) + 1, kReviewSize}));
        state.Judge({0, 0});
    }
    state.Pose(state.Deal());
    QVERIFY(!state.IsReviewProblem());
    QCOMPARE(state.DealtLevel(), 8);
    // Wrong review answers moved no level either.
    QCOMPARE(state.Score().Level(), 8);
}

void TestReviewSet::aReviewStartedDuringAProblemWaitsForTheNext() {
    PracticeState state(kSeed, 3);
    state.Pose(state.Deal());
    state.StartReview(ReviewOfMisses({1, 1, 1}));
    // The problem already posed stays an ordinary one, and judging it leaves the review at 0 of 8.
    QVERIFY(!state.IsReviewProblem());
    state.Judge({0, 0});
    QCOMPARE(state.Review(), (ReviewProgress{0, kReviewSize}));
    state.Pose(state.Deal());
    QVERIFY(state.IsReviewProblem());
    QCOMPARE(state.Review(), (ReviewProgress{1, kReviewSize}));
}

// Runs the slots without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestReviewSet)
#include "tst_review_set.moc"
