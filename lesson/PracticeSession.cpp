#include "lesson/PracticeSession.h"

#include "core/PracticeAttempt.h"
#include "core/PracticeRecord.h"

std::string_view PracticeSession::Child() const {
    return childName.empty() ? kNamelessChild : std::string_view(childName);
}

PracticeProblem PracticeSession::Deal() {
    TakeUpReview();
    if (!record) {
        return state.Deal(PracticeLevels{});
    }
    const int before = state.Score().Level();
    PracticeProblem problem = state.Deal(record->PracticeLevelsFor(Child()));
    if (!childName.empty() && state.Score().Level() != before) {
        record->SetLevel(childName, state.Score().Level());
    }
    return problem;
}

void PracticeSession::Pose(const PracticeProblem& problem) {
    state.Pose(problem);
    posedAt = std::chrono::steady_clock::now();
}

// A review keeps its progress in the record; the state's own count carries on only where the
// record cannot keep one (a record that is only read), so that the review still ends.
void PracticeSession::TakeUpReview() {
    const std::optional<PracticeRecord::Review> running =
        record ? record->RunningReview(Child()) : std::nullopt;
    if (!running) {
        DropReview();
        return;
    }
    if (running->id != reviewId) {
        state.StartReview(running->set, running->answered);
        reviewId = running->id;
    }
}

void PracticeSession::DropReview() {
    state.EndReview();
    reviewId.reset();
}

std::optional<std::string> PracticeSession::RecordAnswer(PracticeAnswer answer,
                                                         PracticeVerdict verdict) {
    if (!record) {
        return std::nullopt;
    }
    const int dealtLevel = state.DealtLevel();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - posedAt);
    PracticeAttempt attempt;
    attempt.child = std::string(Child());
    attempt.whenMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    attempt.level = dealtLevel;
    attempt.skill = SkillOf(state.Problem());
    attempt.times = state.Problem().times;
    attempt.answer = answer;
    attempt.verdict = verdict;
    attempt.seconds = static_cast<int>(seconds.count());
    if (state.IsReviewProblem() && reviewId) {
        record->RecordReviewAnswer(attempt, *reviewId);
        return record->TakeNotice();
    }
    record->Record(attempt);
    // A named child goes on at its new level next time; the nameless start afresh, as ever.
    if (!childName.empty() && state.Score().Level() != dealtLevel) {
        record->SetLevel(childName, state.Score().Level());
    }
    return record->TakeNotice();
}
