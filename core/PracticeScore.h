#pragma once

#include "core/PracticeLevels.h"
#include "core/PracticeProblem.h"

#include <string>

// The child's practice so far: the level the next problem is dealt at, and how many answers
// were judged and how many of them were right. Three right in a row go a level up, two wrong
// in a row a level down, within the levels there are and those the teacher lets it deal from;
// not at all while the teacher holds levels where they are.
class PracticeScore {
public:
    PracticeScore() = default;
    // A fresh score that deals at `level` (taken as the nearest level there is): a child
    // goes on where its record left it.
    explicit PracticeScore(int level);

    enum class LevelChange {
        None,
        Up,
        Down,
    };

    LevelChange Record(bool right);
    // Counts an answer to a problem from outside the child's level, as a review's: it moves no
    // level and leaves the runs as they were, so the child's own practice goes on where it was.
    void CountAside(bool right);
    // Deals within `levels` from now on, at the nearest level inside them when the level lies
    // outside; true when that moved the level, which starts afresh as any new level does.
    bool KeepWithin(const PracticeLevels& levels);

    int Level() const { return m_level; }
    int JudgedCount() const { return m_judged; }
    int RightCount() const { return m_right; }

private:
    LevelChange ChangeLevel(int step);

    int m_level = kFirstPracticeLevel;
    PracticeLevels m_levels;
    int m_judged = 0;
    int m_right = 0;
    int m_rightRun = 0;
    int m_wrongRun = 0;
};

// Two lines, as "レベル 2\n5もんちゅう 3もんせいかい".
std::string ScoreText(const PracticeScore& score);

// Which of a review's problems the child is at (the one on screen counted), of how many.
struct ReviewProgress {
    int at = 0;
    int size = 0;

    friend bool operator==(const ReviewProgress&, const ReviewProgress&) = default;
};

// While a review runs its place stands for the level, which it does not deal at:
// "ふくしゅう 3/8\n5もんちゅう 3もんせいかい".
std::string ScoreText(const PracticeScore& score, const ReviewProgress& review);

// What the verdict says of a new level, as "レベル 3に あがったよ！"; empty when it stayed.
std::string LevelChangeText(const PracticeScore& score, PracticeScore::LevelChange change);
