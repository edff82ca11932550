#pragma once

#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/PracticeScore.h"

#include <cstdint>
#include <optional>
#include <string>

// The child's practice as one object: the deck problems are dealt from, the problem on screen
// and whether it was judged, and the score. The dialog holds one and asks it; nothing about
// practice lives in the dialog's own members.
class PracticeState {
public:
    // `level`: where a child who has shown where to begin starts, as a kept record can say.
    explicit PracticeState(std::uint32_t seed, int level = kFirstPracticeLevel);

    // Deals a problem at the score's level, kept within `levels` first: a teacher's change
    // reaches the child at its next problem.
    PracticeProblem Deal(const PracticeLevels& levels);
    // Puts `problem` on screen, dealt at the score's level now; one posed before leaves
    // uncounted.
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
    // A fresh score dealing at `level`, for a child who goes on where its record left it.
    void RestartScore(int level) { m_score = PracticeScore(level); }

    // Judges the answer to the posed problem and scores it.
    Judgement Judge(PracticeAnswer answer);

private:
    PracticeDeck m_deck;
    PracticeScore m_score;
    std::optional<PracticeProblem> m_problem;
    int m_dealtLevel = kFirstPracticeLevel;
    bool m_judged = false;
};
