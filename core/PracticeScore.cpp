#include "core/PracticeScore.h"

#include <algorithm>

namespace {

constexpr int kRightRunUp = 3;
constexpr int kWrongRunDown = 2;

}  // namespace

void PracticeScore::Record(bool right) {
    ++m_judged;
    if (right) {
        ++m_right;
        ++m_rightRun;
        m_wrongRun = 0;
    } else {
        ++m_wrongRun;
        m_rightRun = 0;
    }
    if (m_rightRun == kRightRunUp) {
        ChangeLevel(+1);
    } else if (m_wrongRun == kWrongRunDown) {
        ChangeLevel(-1);
    }
}

// A new level is a fresh start. A run that found no level beyond the last is used up all the
// same; keeping it would make no difference to where the child goes next.
PracticeScore::PracticeScore(int level)
    : m_level(std::clamp(level, kFirstPracticeLevel, kLastPracticeLevel)) {}

void PracticeScore::ChangeLevel(int step) {
    m_level = std::clamp(m_level + step, kFirstPracticeLevel, kLastPracticeLevel);
    m_rightRun = 0;
    m_wrongRun = 0;
}

std::string ScoreText(const PracticeScore& score) {
    return "レベル " + std::to_string(score.Level()) + "\n" + std::to_string(score.JudgedCount()) +
           "もんちゅう " + std::to_string(score.RightCount()) + "もんせいかい";
}
