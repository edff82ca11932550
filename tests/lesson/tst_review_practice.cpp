/*
 * Checks that a review stored in a practice record is dealt ahead of problems at the child's own
 * level, and that its progress is kept with that child. Earlier mistakes are written to the record
 * and a review is chosen from them. A lesson dialog attached to the same record is then driven by
 * button presses, and the results are read from the score field, the dialog's practice state and
 * the record, in places reopened from its file. In each test the fixture is declared before the
 * lesson, so the record outlives the dialog that was given a pointer to it.
 */
#include "LessonTestSupport.h"
#include "core/ChildName.h"
#include "core/PracticeJudge.h"
#include "core/ReviewSet.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordFixture.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 20260301;
// Differs from the review's levels 3 and 4, so the dealt level alone tells whether a problem came
// from the review.
constexpr int kOwnLevel = 7;

std::unique_ptr<LessonDialogProbe> RecordedLesson(PracticeRecord& record) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->AttachPracticeRecord(&record);
    dialog->Create();
    dialog->KillTimer(1);
    // The fixed seed makes the dealt problems repeatable. It goes in before a test chooses a
    // child, because replacing the state later would also drop the score and level that choice had
    // set.
    dialog->m_practice.state = PracticeState(kSeed);
    return dialog;
}

// Gives the posed problem's answer, right or an hour off, and presses (2).
void Answer(LessonDialogProbe& dialog, bool right) {
    PracticeAnswer answer = RightAnswer(dialog.m_practice.state.Problem());
    if (!right) {
        // Stays within 1 to 11 and never gives the right hour back: 4 becomes 5, 0 becomes 1, and
        // 11 becomes 1.
        answer.hour = answer.hour % 11 + 1;
    }
    GiveAnswer(dialog, answer);
    dialog.Click(IDC_STEP2_DRAW_HANDS);
}

// The end missed with its carry three times at level 3, a clock set at level 4 twice: a review
// of two kinds, neither at the child's own level.
ReviewSet StartReviewFor(PracticeRecord& record, const std::string& child) {
    // Each attempt is stamped a minute after the one before, so the five have distinct, rising
    // times.
    std::int64_t when = kMorningMs;
    for (int i = 0; i < 3; ++i) {
        PracticeAttempt attempt = Attempt(child, when += 60'000, PracticeVerdict::CarryHint);
        record.Record(attempt);
    }
    for (int i = 0; i < 2; ++i) {
        PracticeAttempt attempt = Attempt(
            child, when += 60'000, PracticeVerdict::HourHandOnNumeralHint, PracticeSkill::SetClock);
        attempt.level = 4;
        record.Record(attempt);
    }
    const ReviewSet review = ChooseReview(record.Attempts(child)).value();
    record.StartReview(child, review);
    return review;
}

// Reads the text the child sees, not the practice state behind it.
QString Score(LessonDialogProbe& dialog) {
    return Text(dialog.GetDlgItemText(IDC_PRACTICE_SCORE));
}

}  // namespace

// A review the teacher started, dealt by the child's next practice before its own level.
class ReviewPracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theReviewIsDealtFirstThenTheChildsLevel();
    void aReviewStartedDuringAProblemComesWithTheNext();
    void theNamelessChildHasReviewsToo();
    void anotherChildPractisesAtItsOwnLevel();
};

void ReviewPracticeTest::theReviewIsDealtFirstThenTheChildsLevel() {
    RecordFixture fixture;
    const ReviewSet review = StartReviewFor(*fixture.record, "はると");
    fixture.record->SetLevel("はると", kOwnLevel);
    auto lesson = RecordedLesson(*fixture.record);
    lesson->ChooseChildName("はると");
    // One index into review.kinds for each problem, in the order they are to be dealt.
    const std::vector<int> order = ReviewOrder(review);

    MessageBoxRecorder boxes;
    for (int i = 0; i < kReviewSize; ++i) {
        lesson->Click(IDC_PRACTICE);
        const PracticeState& state = lesson->m_practice.state;
        // Checked before answering: the review position already counts the posed problem, the
        // totals only judged ones. Odd rounds are answered right, so at i = 3 the field reads 4/8
        // with 3 asked and 1 right.
        QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう %1/8\n%2もんちゅう %3もんせいかい")
                                     .arg(i + 1)
                                     .arg(i)
                                     .arg(i / 2));
        const ReviewKind& kind = review.kinds[static_cast<std::size_t>(order[i])];
        QVERIFY(SkillOf(state.Problem()) == kind.skill);
        QCOMPARE(state.DealtLevel(), kind.level);
        // A clock set at level 4 has its short hand placed, as level 4's own are.
        QCOMPARE(lesson->m_movableClock.hourHand.has_value(),
                 kind.skill == PracticeSkill::SetClock);
        Answer(*lesson, i % 2 == 1);
    }
    // The finished review stays on show until the next problem is posed.
    QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう 8/8\n8もんちゅう 4もんせいかい"));

    const auto other = fixture.Reopen();
    QVERIFY(!other->RunningReview("はると"));
    const std::vector<PracticeRecord::Review> kept = other->Reviews("はると");
    QCOMPARE(kept.size(), std::size_t{1});
    QCOMPARE(kept[0].answered, kReviewSize);
    QCOMPARE(kept[0].right, 4);
    const std::vector<PracticeAttempt> attempts = other->Attempts("はると");
    QCOMPARE(attempts.size(), std::size_t{5 + kReviewSize});
    // The first five attempts are the mistakes StartReviewFor recorded, so attempt 5 belongs to
    // order[0].
    for (std::size_t i = 5; i < attempts.size(); ++i) {
        const ReviewKind& kind = review.kinds[static_cast<std::size_t>(order[i - 5])];
        QVERIFY(attempts[i].skill == kind.skill);
        QCOMPARE(attempts[i].level, kind.level);
    }
    // Four wrong answers, two of them in a row, took the child down no level.
    QCOMPARE(other->Level("はると"), kOwnLevel);

    lesson->Click(IDC_PRACTICE);
    // The totals run on from the review; only the heading changes back to the level.
    QCOMPARE(Score(*lesson), QStringLiteral("レベル 7\n8もんちゅう 4もんせいかい"));
    QCOMPARE(lesson->m_practice.state.DealtLevel(), kOwnLevel);
    // Neither of the review's kinds asks for the start, so this problem can't be a ninth one from
    // it.
    QVERIFY(SkillOf(lesson->m_practice.state.Problem()) == PracticeSkill::FindStart);
}

void ReviewPracticeTest::aReviewStartedDuringAProblemComesWithTheNext() {
    RecordFixture fixture;
    fixture.record->AddChild("はると");
    auto lesson = RecordedLesson(*fixture.record);
    lesson->ChooseChildName("はると");
    lesson->Click(IDC_PRACTICE);
    // Started with a level 1 problem already posed, which must still count for the level and leave
    // the review at 0 answered.
    StartReviewFor(*fixture.record, "はると");

    MessageBoxRecorder boxes;
    Answer(*lesson, true);
    QCOMPARE(Score(*lesson), QStringLiteral("レベル 1\n1もんちゅう 1もんせいかい"));
    QCOMPARE(fixture.record->RunningReview("はると")->answered, 0);
    lesson->Click(IDC_PRACTICE);
    QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう 1/8\n1もんちゅう 1もんせいかい"));
    Answer(*lesson, true);
    QCOMPARE(fixture.record->RunningReview("はると")->answered, 1);
}

void ReviewPracticeTest::theNamelessChildHasReviewsToo() {
    RecordFixture fixture;
    StartReviewFor(*fixture.record, std::string(kNamelessChild));
    auto lesson = RecordedLesson(*fixture.record);
    // No child is chosen first, so the lesson practises under the nameless child.
    lesson->Click(IDC_PRACTICE);
    QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう 1/8\n0もんちゅう 0もんせいかい"));
    MessageBoxRecorder boxes;
    Answer(*lesson, false);
    const auto running = fixture.Reopen()->RunningReview(kNamelessChild);
    QVERIFY(running);
    QCOMPARE(running->answered, 1);
    // A wrong answer still uses up one of the review's problems.
    QCOMPARE(running->right, 0);
}

void ReviewPracticeTest::anotherChildPractisesAtItsOwnLevel() {
    RecordFixture fixture;
    StartReviewFor(*fixture.record, "はると");
    fixture.record->AddChild("ゆい");
    fixture.record->SetLevel("ゆい", 2);
    auto lesson = RecordedLesson(*fixture.record);
    lesson->ChooseChildName("はると");
    lesson->Click(IDC_PRACTICE);
    QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう 1/8\n0もんちゅう 0もんせいかい"));

    lesson->ChooseChildName("ゆい");
    // Choosing the child refreshes the score at once, before any problem is posed.
    QCOMPARE(Score(*lesson), QStringLiteral("レベル 2\n0もんちゅう 0もんせいかい"));
    lesson->Click(IDC_PRACTICE);
    QCOMPARE(Score(*lesson), QStringLiteral("レベル 2\n0もんちゅう 0もんせいかい"));
    QCOMPARE(lesson->m_practice.state.DealtLevel(), 2);

    // Back to はると: its review goes on where it was.
    lesson->ChooseChildName("はると");
    lesson->Click(IDC_PRACTICE);
    // Still 1/8: the first review problem was posed but never judged, and only an answer moves the
    // review on.
    QCOMPARE(Score(*lesson), QStringLiteral("ふくしゅう 1/8\n0もんちゅう 0もんせいかい"));
}

QTEST_MAIN(ReviewPracticeTest)
#include "tst_review_practice.moc"
