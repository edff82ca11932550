/*
 * Runs reviews through a record file and checks what is kept of them. The tests record mistakes,
 * let ChooseReview pick a set from the attempts, start a review with it and then record answers
 * under the review's id. An answer adds to the count only while that review is running; a review
 * ends with its last answer, or early when another takes its place. Other tests cover refused
 * names, a failed write, an older file, and children deleted or merged. RawDatabase opens the same
 * file directly, to alter it or to count rows.
 */
#include "core/ReviewSet.h"
#include "record/RecordSchema.h"
#include "support/RecordFixture.h"
#include "RecordTestSupport.h"

#include <QObject>
#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr auto kCarry = PracticeVerdict::CarryHint;
constexpr auto kRight = PracticeVerdict::Right;

// はると's mistakes: the carry missed three times, a clock read with its hands swapped once.
void RecordMistakes(PracticeRecord& record, const std::string& child) {
    // Five attempts a minute apart: carry, right, carry, carry, then the clock. The tests rely on
    // this, expecting 5 attempts per child and a set of two kinds.
    std::int64_t when = kMorningMs;
    for (const PracticeVerdict verdict : {kCarry, kRight, kCarry, kCarry}) {
        QVERIFY(record.Record(Attempt(child, when += 60'000, verdict)));
    }
    QVERIFY(record.Record(Attempt(child, when += 60'000, PracticeVerdict::SwappedHandsHint,
                                  PracticeSkill::ReadClock)));
}

// はると's answer to a problem of review `id`, a minute after the one before.
bool AnswerReview(PracticeRecord& record, std::int64_t id, bool right,
                  const std::string& child = "はると") {
    // Static, so the time keeps rising over all calls and tests. It starts a day after kMorningMs,
    // which puts each answer later than the recorded mistakes.
    static std::int64_t when = kMorningMs + kDayMs;
    // Returns whether the answer was kept, not whether it was counted: an answer to a finished
    // review also gives true.
    return record.RecordReviewAnswer(Attempt(child, when += 60'000, right ? kRight : kCarry), id);
}

ReviewSet ChosenFor(PracticeRecord& record, const std::string& child) {
    const std::optional<ReviewSet> review = ChooseReview(record.Attempts(child));
    // Without anything to review this gives an empty set, so callers record mistakes first.
    return review.value_or(ReviewSet{});
}

}  // namespace

// Reviews kept in the record's file: started, counted, finished and kept with their result,
// one running per child, for a child or the whole class.
class ReviewRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aReviewRunsToItsEnd();
    void anotherReviewFinishesTheRunningOne();
    void aClassReviewGivesEachChildItsOwn();
    void aReviewNeedsAChildName();
    void anAnswerAndItsCountAreKeptTogether();
    void aVersionFourFileGetsReviews();
    void deletingAChildDeletesItsReviews();
    void mergingChildrenKeepsBothReviews();
};

void ReviewRecordTest::aReviewRunsToItsEnd() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    const ReviewSet chosen = ChosenFor(*fixture.record, "はると");
    // One kind for the missed carries and one for the clock.
    QCOMPARE(chosen.kinds.size(), std::size_t{2});

    const std::optional<PracticeRecord::Review> started =
        fixture.record->StartReview("はると", chosen);
    QVERIFY(started);
    QCOMPARE(started->child, std::string("はると"));
    QCOMPARE(started->set, chosen);
    QCOMPARE(started->answered, 0);
    QVERIFY(!started->finishedMs);
    QVERIFY(!started->fromClass);
    // Another copy of the program, the child's machine, finds it in the file.
    const auto other = fixture.Reopen();
    // Both records stay open on the one file from here on, and each must see what the other
    // writes.
    QCOMPARE(other->RunningReview("はると"), started);

    // Stops one answer short of the end. Answers with an even i are right: i = 0, 2, 4 and 6 make
    // the four expected below, which holds for a kReviewSize of 8 or 9; another size needs new
    // numbers.
    for (int i = 0; i < kReviewSize - 1; ++i) {
        QVERIFY(AnswerReview(*other, started->id, i % 2 == 0));
    }
    std::optional<PracticeRecord::Review> running = fixture.record->RunningReview("はると");
    QVERIFY(running);
    QCOMPARE(running->answered, kReviewSize - 1);
    QCOMPARE(running->right, 4);
    QVERIFY(!running->finishedMs);

    // The last answer finishes the review by itself, without a separate call, and as a right one
    // it raises the count from 4 to 5.
    QVERIFY(AnswerReview(*fixture.record, started->id, true));
    QVERIFY(!fixture.record->RunningReview("はると"));
    const std::vector<PracticeRecord::Review> kept = fixture.record->Reviews("はると");
    QCOMPARE(kept.size(), std::size_t{1});
    QCOMPARE(kept[0].answered, kReviewSize);
    QCOMPARE(kept[0].right, 5);
    QVERIFY(kept[0].finishedMs);
    QCOMPARE(kept[0].set, chosen);
    // Each answer was kept as an attempt, with the review's count in the same transaction.
    QCOMPARE(fixture.record->Attempts("はると").size(), std::size_t{5 + kReviewSize});
    // The review finishes at the time of its last attempt, not at the time the test runs. Attempts
    // come oldest first, so that one is at the back.
    QCOMPARE(*kept[0].finishedMs, fixture.record->Attempts("はると").back().whenMs);
    // A finished review counts no more; the answer is kept all the same.
    QVERIFY(AnswerReview(*fixture.record, started->id, true));
    QCOMPARE(fixture.record->Reviews("はると")[0].answered, kReviewSize);
    QCOMPARE(fixture.record->Attempts("はると").size(), std::size_t{6 + kReviewSize});
    QVERIFY(TakeNotices(*fixture.record).isEmpty());
}

void ReviewRecordTest::anotherReviewFinishesTheRunningOne() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    const ReviewSet chosen = ChosenFor(*fixture.record, "はると");
    const auto first = fixture.record->StartReview("はると", chosen);
    QVERIFY(first);
    QVERIFY(AnswerReview(*fixture.record, first->id, false));
    QVERIFY(AnswerReview(*fixture.record, first->id, true));
    // Starting again needs no call to end the first review; the same set may be used, and the new
    // review gets an id of its own.
    const auto second = fixture.record->StartReview("はると", chosen);
    QVERIFY(second);
    QVERIFY(second->id != first->id);

    QCOMPARE(fixture.record->RunningReview("はると"), second);
    const std::vector<PracticeRecord::Review> kept = fixture.record->Reviews("はると");
    QCOMPARE(kept.size(), std::size_t{2});
    // Reviews come newest first.
    QCOMPARE(kept[0].id, second->id);
    QCOMPARE(kept[1].id, first->id);
    QCOMPARE(kept[1].answered, 2);
    QCOMPARE(kept[1].right, 1);
    // Finished here means no longer running: this review has its time set after only 2 answers, so
    // finishedMs does not tell that all problems were answered.
    QVERIFY(kept[1].finishedMs);
    // An answer to the review that was running when its problem was dealt counts nowhere.
    QVERIFY(AnswerReview(*fixture.record, first->id, true));
    // The late answer was kept, but it changes neither the closed review, still at 2, nor the
    // running one, still at 0.
    QCOMPARE(fixture.record->Reviews("はると")[1].answered, 2);
    QCOMPARE(fixture.record->RunningReview("はると")->answered, 0);
}

void ReviewRecordTest::aClassReviewGivesEachChildItsOwn() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    RecordMistakes(*fixture.record, std::string(kNamelessChild));
    QVERIFY(fixture.record->Record(Attempt("ゆい", kMorningMs, kRight)));
    fixture.record->AddChild("そうた");
    // Chosen from the attempts of all children together, so the set can hold kinds that a given
    // child never missed.
    const std::optional<ReviewSet> classReview = ChooseReview(fixture.record->Attempts({}));
    QVERIFY(classReview);

    // Four children: two with mistakes, ゆい with one right answer and そうた with no answers. Having
    // nothing to review does not leave a child out.
    QCOMPARE(fixture.record->StartClassReview(*classReview), std::optional<int>(4));
    std::vector<std::int64_t> ids;
    for (const std::string child : {"はると", "(なまえなし)", "ゆい", "そうた"}) {
        const auto review = fixture.record->RunningReview(child);
        QVERIFY2(review, child.c_str());
        QCOMPARE(review->set, *classReview);
        QVERIFY(review->fromClass);
        // Kept in the order of the loop, so ids[0] is はると's.
        ids.push_back(review->id);
    }
    QVERIFY(AnswerReview(*fixture.record, ids[0], true));
    // The set is shared but the counting is not: はると's answer leaves ゆい's review at 0.
    QCOMPARE(fixture.record->RunningReview("はると")->answered, 1);
    QCOMPARE(fixture.record->RunningReview("ゆい")->answered, 0);
}

void ReviewRecordTest::aReviewNeedsAChildName() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    const ReviewSet chosen = ChosenFor(*fixture.record, "はると");
    // A name as typed is the known child's once normalized.
    const auto review = fixture.record->StartReview("はると　", chosen);
    QVERIFY(review);
    QCOMPARE(review->child, std::string("はると"));
    QVERIFY(!fixture.record->StartReview("", chosen));
    // A zero-width space inside the name is refused, not stripped; stripping it would give a name
    // that looks the same.
    QVERIFY(!fixture.record->StartReview("は\u200Bると", chosen));
    // Neither the refused names nor the one with the space may have added a child.
    QCOMPARE(fixture.record->Children(), (std::vector<std::string>{"はると"}));
}

// A count that cannot be written keeps the answer out too, and says so: the review is not left
// one answer behind the attempts.
void ReviewRecordTest::anAnswerAndItsCountAreKeptTogether() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    const auto review = fixture.record->StartReview("はると", ChosenFor(*fixture.record, "はると"));
    QVERIFY(review);
    {
        // The trigger is stored in the file, so it also fires for the fixture's own connection. It
        // is made after StartReview and refuses only updates, so reading the review still works.
        RawDatabase raw(RecordPath(fixture.folder.path()));
        QVERIFY(
            raw.Exec(QStringLiteral("CREATE TRIGGER refuse_count BEFORE UPDATE ON review "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    }
    QVERIFY(!AnswerReview(*fixture.record, review->id, true));
    QCOMPARE(fixture.record->Attempts("はると").size(), std::size_t{5});
    QCOMPARE(fixture.record->RunningReview("はると")->answered, 0);
    // One notice for the one failed answer.
    QCOMPARE(TakeNotices(*fixture.record).size(), 1);
}

// Version 5 only adds the review tables: a version 4 file is one without them.
void ReviewRecordTest::aVersionFourFileGetsReviews() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    const std::vector<PracticeAttempt> attempts = fixture.record->Attempts("はると");
    // Closes the record before its tables are dropped, so that Reopen below finds the file as an
    // older program would have left it.
    fixture.record.reset();
    {
        RawDatabase raw(RecordPath(fixture.folder.path()));
        // The tables holding a review's kinds and hints go before the review table itself.
        for (const char* table : {"review_hint", "review_kind", "review"}) {
            QVERIFY(raw.Exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
        }
        // The version number has to go back too, as it tells the next opening which steps are
        // still to be run.
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 4")));
    }
    fixture.record = fixture.Reopen();
    QCOMPARE(fixture.record->StartState(), SqlPracticeRecord::Start::Opened);
    QCOMPARE(fixture.record->Attempts("はると"), attempts);
    QVERIFY(!fixture.record->RunningReview("はると"));
    QVERIFY(fixture.record->StartReview("はると", ChosenFor(*fixture.record, "はると")));
    RawDatabase raw(RecordPath(fixture.folder.path()));
    // Opening brings the file up to the current version, whatever that is by now, so the constant
    // is compared and not a 5.
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM review_kind")).toInt(), 2);
    // One row for each different hint: the carry missed three times gives one, the swapped hands
    // the other.
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM review_hint")).toInt(), 2);
}

void ReviewRecordTest::deletingAChildDeletesItsReviews() {
    RecordFixture fixture;
    RecordMistakes(*fixture.record, "はると");
    RecordMistakes(*fixture.record, "ゆい");
    const ReviewSet chosen = ChosenFor(*fixture.record, "はると");
    QVERIFY(fixture.record->StartReview("はると", chosen));
    QVERIFY(fixture.record->StartReview("ゆい", chosen));
    // The result is the number of attempts deleted with the child.
    QCOMPARE(fixture.record->DeleteChild("はると"), std::optional<int>(5));
    // Added again under the same name, the child must start with no reviews.
    fixture.record->AddChild("はると");
    QVERIFY(fixture.record->Reviews("はると").empty());
    QVERIFY(fixture.record->RunningReview("ゆい"));
    RawDatabase raw(RecordPath(fixture.folder.path()));
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM review")).toInt(), 1);
    // Two reviews of two kinds each made four rows; the two left are ゆい's, so no rows of the
    // deleted review stay behind.
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM review_kind")).toInt(), 2);
}

void ReviewRecordTest::mergingChildrenKeepsBothReviews() {
    RecordFixture fixture;
    PracticeRecord& record = *fixture.record;
    RecordMistakes(record, "はると");
    RecordMistakes(record, "ゆい");
    const auto haruto = record.StartReview("はると", ChosenFor(record, "はると"));
    const auto yui = record.StartReview("ゆい", ChosenFor(record, "ゆい"));
    QVERIFY(haruto && yui);
    QVERIFY(AnswerReview(record, haruto->id, true));

    // Each child had one running; the child kept goes on with its own, and the merged one's is
    // kept beside it, cut short where it stood.
    const PracticeRecord::ChildChange merged = record.MergeChildren("はると", "ゆい");
    QVERIFY2(!merged.refusal, merged.refusal.value_or("").c_str());
    const std::vector<PracticeRecord::Review> reviews = record.Reviews("ゆい");
    QCOMPARE(reviews.size(), std::size_t(2));
    const std::optional<PracticeRecord::Review> running = record.RunningReview("ゆい");
    QVERIFY(running);
    QCOMPARE(running->id, yui->id);
    // Looked up by id, so the test does not depend on the order of the merged reviews.
    const auto cut = std::find_if(reviews.begin(), reviews.end(),
                                  [&](const auto& review) { return review.id == haruto->id; });
    QVERIFY(cut != reviews.end());
    QVERIFY(cut->finishedMs);
    // The one answer given before the merge is still counted, and closing the review adds none.
    QCOMPARE(cut->answered, 1);
    QCOMPARE(cut->right, 1);
}

QTEST_MAIN(ReviewRecordTest)
#include "tst_review_record.moc"
