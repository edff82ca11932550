#pragma once

#include "core/PracticeState.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PracticeRecord;

// Practice as one child does it: the problems dealt and scored, the moment one was posed, and
// where each answer is kept under the child's name.
struct PracticeSession {
    explicit PracticeSession(std::uint32_t seed) : state(seed) {}

    // The next problem: the child's running review's, or one dealt within the levels that apply
    // to the child, as the record says at this moment: a change the teacher makes, here or on
    // another machine, reaches the child at its next problem. A named child's kept level
    // follows when they move it.
    PracticeProblem Deal();
    // Poses `problem`, timed from now.
    void Pose(const PracticeProblem& problem);
    // Before a problem is dealt: the child's running review in the record deals from it on (one
    // a teacher started since, on any machine, included), and one finished or gone no longer.
    void TakeUpReview();
    // For another child, whose own review is taken up at its first problem.
    void DropReview();
    // Keeps the judged answer in the record at the level its problem was dealt at, with a named
    // child's level after it; a fault of the record's file, once, for the window to say.
    std::optional<std::string> RecordAnswer(PracticeAnswer answer, PracticeVerdict verdict);

    // Dealt from a seed taken at start-up, scored for the rest of the run.
    PracticeState state;
    // Posing to judging, on a clock that no change of the system time moves.
    std::chrono::steady_clock::time_point posedAt;
    // Where practice is recorded; none while the program runs without a record.
    PracticeRecord* record = nullptr;
    std::string childName;  // empty while no name is chosen
    // The record's review that practice deals, while it deals one.
    std::optional<std::int64_t> reviewId;

private:
    // Whom the record keeps the practice under.
    std::string_view Child() const;
};
