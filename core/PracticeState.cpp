/*
 * Carries a child's practice through Deal, Pose and Judge, in that order for each problem. Deal
 * only picks a problem, Pose notes where it came from, and Judge scores it accordingly. A review's
 * place is m_reviewAnswered, which indexes m_reviewOrder and advances only in Judge.
 */
#include "core/PracticeState.h"

PracticeState::PracticeState(std::uint32_t seed, int level) : m_deck(seed), m_score(level) {}

const ReviewKind* PracticeState::NextReviewKind() const {
    if (!m_review || m_reviewAnswered >= static_cast<int>(m_reviewOrder.size())) {
        return nullptr;
    }
    // The order holds indexes into `kinds`. The pointer reaches into m_review, so it must not be
    // used after EndReview or StartReview.
    return &m_review->kinds[static_cast<std::size_t>(
        m_reviewOrder[static_cast<std::size_t>(m_reviewAnswered)])];
}

// Left to the next Deal or Pose rather than done in Judge, so that Review() can still show the
// full count after the last answer.
void PracticeState::DropFinishedReview() {
    if (m_review && !NextReviewKind()) {
        EndReview();
    }
}

PracticeProblem PracticeState::Deal(const PracticeLevels& levels) {
    m_score.KeepWithin(levels);
    DropFinishedReview();
    if (const ReviewKind* kind = NextReviewKind()) {
        return DealReviewProblem(m_deck, *kind);
    }
    return m_deck.Next(m_score.Level());
}

void PracticeState::Pose(const PracticeProblem& problem) {
    DropFinishedReview();
    const ReviewKind* kind = NextReviewKind();
    m_problem = problem;
    // Fixed now because Judge may move the score's level.
    m_dealtLevel = kind ? ReviewLevel(*kind) : m_score.Level();
    m_posedInReview = kind != nullptr;
    m_judged = false;
}

// A review keeps its place: a problem left unjudged was not counted, so the same kind comes next.
void PracticeState::Leave() {
    m_problem.reset();
    m_judged = false;
    m_posedInReview = false;
}

void PracticeState::StartReview(const ReviewSet& review, int answered) {
    m_review = review;
    m_reviewOrder = ReviewOrder(review);
    // With `answered` 2, the third entry of the order is dealt first.
    m_reviewAnswered = answered;
}

void PracticeState::EndReview() {
    m_review.reset();
    m_reviewOrder.clear();
    m_reviewAnswered = 0;
}

std::optional<ReviewProgress> PracticeState::Review() const {
    if (!m_review) {
        return std::nullopt;
    }
    // Keeps the place steady across judging: with 2 answered and the third on screen it is 2 + 1,
    // and once judged 3 + 0.
    const int onScreen = m_posedInReview && !m_judged ? 1 : 0;
    return ReviewProgress{m_reviewAnswered + onScreen, static_cast<int>(m_reviewOrder.size())};
}

// Needs a posed problem, and is meant for one call per problem, as each call counts an answer.
PracticeState::Judgement PracticeState::Judge(PracticeAnswer answer) {
    const PracticeVerdict verdict = JudgeAnswer(*m_problem, answer);
    m_judged = true;
    const bool right = verdict == PracticeVerdict::Right;
    std::string text = VerdictText(*m_problem, answer, verdict);
    if (m_posedInReview) {
        m_score.CountAside(right);
        ++m_reviewAnswered;
        return {verdict, std::move(text)};
    }
    const PracticeScore::LevelChange change = m_score.Record(right);
    if (change != PracticeScore::LevelChange::None) {
        text += "\n" + LevelChangeText(m_score, change);
    }
    return {verdict, std::move(text)};
}

std::string ScoreText(const PracticeState& state) {
    if (const std::optional<ReviewProgress> review = state.Review()) {
        return ScoreText(state.Score(), *review);
    }
    return ScoreText(state.Score());
}
