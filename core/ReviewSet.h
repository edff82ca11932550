#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeSummary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A review (ふくしゅう): the kinds of problem a child, or a class, got wrong most often lately,
// each dealt at the level it was missed at, before the child goes back to its own level. It is
// chosen from the record's rows alone, so that the lesson, the teacher's page and a worksheet
// deal the same review from the same answers.

// How many of each child's latest answers a review is chosen from: its mistakes of late, not of
// the term's first week.
inline constexpr int kReviewAnswersPerChild = 50;
// More kinds would spread a review's few problems too thin to practise any of them.
inline constexpr int kReviewKindsAtMost = 3;
// How many problems a review deals.
inline constexpr int kReviewSize = 8;

struct ReviewKind {
    PracticeSkill skill = PracticeSkill::FindEnd;
    // The level it was missed at most often, the lower of two as often.
    int level = kFirstPracticeLevel;
    // Its wrong answers at every level.
    int misses = 0;
    // The wrong answers by the hint they got, the most frequent first, equally frequent ones in
    // the order of PracticeVerdict.
    std::vector<HintCount> hints;

    friend bool operator==(const ReviewKind&, const ReviewKind&) = default;
};

struct ReviewSet {
    // The most missed first; kinds missed as often in the order of PracticeSkill.
    std::vector<ReviewKind> kinds;
    int size = kReviewSize;

    friend bool operator==(const ReviewSet&, const ReviewSet&) = default;
};

// The review of the wrong answers among each child's latest kReviewAnswersPerChild attempts of
// `attempts` (one child's for a child's review, everyone's for the class's), whatever order they
// come in; nothing when there are none.
std::optional<ReviewSet> ChooseReview(std::span<const PracticeAttempt> attempts);

// Which kind deals each of the review's problems, as an index into its kinds: each kind at
// least once, the rest shared by how often each was missed, and interleaved so that no kind
// comes in one block.
std::vector<int> ReviewOrder(const ReviewSet& review);

// The level a kind's problems are dealt at: where it was missed, or the nearest level that deals
// it where an old file says it was missed at a level that never did.
int ReviewLevel(const ReviewKind& kind);
PracticeProblem DealReviewProblem(PracticeDeck& deck, const ReviewKind& kind);

// All the review's problems in its order, dealt from `seed`: the same seed deals the same
// problems, as a worksheet's number does.
std::vector<PracticeProblem> ReviewProblems(const ReviewSet& review, std::uint32_t seed);

// The mistakes a review was made from, for a teacher: "終わりの時刻を求める レベル 6（60分で
// くり上げわすれ 4回, 分のまちがい（時は正しい） 1回）, 時計を読む レベル 2（…）".
std::string ReviewKindsText(const ReviewSet& review);
// What the review holds: its mistakes and its size, "…, 8問".
std::string ReviewText(const ReviewSet& review);
