/*
 * Counts judged answers and turns runs of right or wrong ones into level steps. Record feeds two
 * opposing runs and hands over to ChangeLevel when one reaches its limit. ChangeLevel and
 * KeepWithin both pass the level through m_levels, so it stays inside the levels last set. The
 * text functions only read the finished score.
 */
#include "core/PracticeScore.h"

#include <algorithm>

namespace {

constexpr int kRightRunUp = 3;
constexpr int kWrongRunDown = 2;

std::string CountsLine(const PracticeScore& score) {
    return std::to_string(score.JudgedCount()) + "もんちゅう " +
           std::to_string(score.RightCount()) + "もんせいかい";
}

}  // namespace

PracticeScore::PracticeScore(int level)
    : m_level(std::clamp(level, kFirstPracticeLevel, kLastPracticeLevel)) {}

PracticeScore::LevelChange PracticeScore::Record(bool right) {
    ++m_judged;
    if (right) {
        ++m_right;
        ++m_rightRun;
        m_wrongRun = 0;
    } else {
        ++m_wrongRun;
        m_rightRun = 0;
    }
    // Equality is enough, as ChangeLevel zeroes both runs even when the level stays, so neither
    // passes its limit. Right, right, wrong, right leaves the right run at 1.
    if (m_rightRun == kRightRunUp) {
        return ChangeLevel(+1);
    }
    if (m_wrongRun == kWrongRunDown) {
        return ChangeLevel(-1);
    }
    return LevelChange::None;
}

void PracticeScore::CountAside(bool right) {
    ++m_judged;
    m_right += right ? 1 : 0;
}

bool PracticeScore::KeepWithin(const PracticeLevels& levels) {
    m_levels = levels;
    const int previous = m_level;
    m_level = m_levels.Nearest(m_level);
    // A level already inside keeps its runs, so calling this before each deal costs the child
    // nothing: after two right answers, one more still completes the run.
    if (m_level == previous) {
        return false;
    }
    m_rightRun = 0;
    m_wrongRun = 0;
    return true;
}

// A new level is a fresh start. A run that found no level beyond the last, or beyond those the
// teacher lets practice deal from, is used up all the same; keeping it would make no difference
// to where the child goes next.
PracticeScore::LevelChange PracticeScore::ChangeLevel(int step) {
    const int previous = m_level;
    // With movesByItself off the step is dropped, but the level is still held within m_levels.
    m_level = m_levels.Nearest(m_levels.movesByItself ? m_level + step : m_level);
    m_rightRun = 0;
    m_wrongRun = 0;
    if (m_level == previous) {
        return LevelChange::None;
    }
    // Judged by where the level ended up, not by `step`, which the limits may have cancelled.
    return m_level > previous ? LevelChange::Up : LevelChange::Down;
}

std::string ScoreText(const PracticeScore& score) {
    return "レベル " + std::to_string(score.Level()) + "\n" + CountsLine(score);
}

std::string ScoreText(const PracticeScore& score, const ReviewProgress& review) {
    return "ふくしゅう " + std::to_string(review.at) + "/" + std::to_string(review.size) + "\n" +
           CountsLine(score);
}

// Takes the score after Record has run, since the level it names is the new one.
std::string LevelChangeText(const PracticeScore& score, PracticeScore::LevelChange change) {
    const std::string level = "レベル " + std::to_string(score.Level());
    switch (change) {
        case PracticeScore::LevelChange::Up:
            return level + "に あがったよ！";
        case PracticeScore::LevelChange::Down:
            return level + "で もういちど れんしゅうしよう。";
        case PracticeScore::LevelChange::None:
            break;
    }
    return {};
}
