#include "core/PracticeState.h"

PracticeState::PracticeState(std::uint32_t seed, int level) : m_deck(seed), m_score(level) {}

PracticeProblem PracticeState::Deal(const PracticeLevels& levels) {
    m_score.KeepWithin(levels);
    return m_deck.Next(m_score.Level());
}

void PracticeState::Pose(const PracticeProblem& problem) {
    m_problem = problem;
    m_dealtLevel = m_score.Level();
    m_judged = false;
}

void PracticeState::Leave() {
    m_problem.reset();
    m_judged = false;
}

PracticeState::Judgement PracticeState::Judge(PracticeAnswer answer) {
    const PracticeVerdict verdict = JudgeAnswer(*m_problem, answer);
    m_judged = true;
    const PracticeScore::LevelChange change = m_score.Record(verdict == PracticeVerdict::Right);
    std::string text = VerdictText(*m_problem, answer, verdict);
    if (change != PracticeScore::LevelChange::None) {
        text += "\n" + LevelChangeText(m_score, change);
    }
    return {verdict, std::move(text)};
}
