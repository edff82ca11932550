#pragma once

#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/PracticeScore.h"
#include "core/ReviewSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The child's practice as one object: the deck problems are dealt from, the problem on screen
// and whether it was judged, and the score. The dialog holds one and asks it; nothing about
// practice lives in the dialog's own members.
class PracticeState {
public:
    // `level`: where a child who has shown where to begin starts, as a kept record can say.
    explicit PracticeState(std::uint32_t seed, int level = kFirstPracticeLevel);

    // Deals the running review's next problem, or one at the score's level kept within `levels`
    // first: a teacher's change reaches the child at its next problem.
    PracticeProblem Deal(const PracticeLevels& levels = PracticeLevels{});
    // Puts `problem` on screen, dealt where Deal deals now (a review's problem counts in the
    // review); one posed before leaves uncounted.
    void Pose(const PracticeProblem& problem);
    // Back to the free lesson; the score stays.
    void Leave();

    bool IsPosed() const { return m_problem.has_value(); }
    // Judged once: the answer that comes after it is the lesson's own.
    bool IsJudged() const { return m_judged; }
    // Only while a problem is posed.
    const PracticeProblem& Problem() const { return *m_problem; }
    // The level the posed problem was dealt at, which its attempt keeps whatever the score's
    // level has become since: judging it may take the child a level up or down.
    int DealtLevel() const { return m_dealtLevel; }
    const PracticeScore& Score() const { return m_score; }

    struct Judgement {
        PracticeVerdict verdict;
        // The whole box: the verdict, and a change of level on its last line.
        std::string text;
    };
    // Deals `review`'s problems first, from the next problem posed, `answered` of them answered
    // already (in another run of the program). A problem on screen stays what it was. Its
    // answers are scored but move no level; after its last one the score's level deals again.
    void StartReview(const ReviewSet& review, int answered = 0);
    // The child's own level deals from the next problem.
    void EndReview();
    // While a review runs, and after its last answer until the next problem is posed.
    std::optional<ReviewProgress> Review() const;
    // The posed problem was dealt from the review.
    bool IsReviewProblem() const { return m_posedInReview; }

    // A fresh score dealing at `level`, for a child who goes on where its record left it.
    void RestartScore(int level) { m_score = PracticeScore(level); }

    // Judges the answer to the posed problem and scores it.
    Judgement Judge(PracticeAnswer answer);

private:
    // The running review's kind for the next problem, or nothing once it is done.
    const ReviewKind* NextReviewKind() const;
    void DropFinishedReview();

    PracticeDeck m_deck;
    PracticeScore m_score;
    std::optional<PracticeProblem> m_problem;
    int m_dealtLevel = kFirstPracticeLevel;
    bool m_judged = false;
    std::optional<ReviewSet> m_review;
    std::vector<int> m_reviewOrder;
    int m_reviewAnswered = 0;
    bool m_posedInReview = false;
};

// The score as the child sees it: a running review's place, or the level.
std::string ScoreText(const PracticeState& state);
