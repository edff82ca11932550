#pragma once

#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/TimeSolver.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What a child was asked to do, as a teacher groups the mistakes.
enum class PracticeSkill {
    FindEnd,
    FindElapsed,
    FindStart,
    ReadClock,
    SetClock,
    ToHoursAndMinutes,
    ToMinutes,
    AddLengths,
    WhichHalf,
};
inline constexpr int kPracticeSkillCount = static_cast<int>(PracticeSkill::WhichHalf) + 1;

PracticeSkill SkillOf(const PracticeProblem& problem);

// What a problem of `skill` is, for dealing one: its kind, and the time it asks for.
struct SkillAsks {
    PracticeKind kind;
    TimeQuantity unknown;
};
SkillAsks AsksOf(PracticeSkill skill);

// One judged problem as the record keeps it. The same attempt brought in twice, from two
// machines' files, is known by its id; one kept before attempts had ids, by its machine, child
// and time (which a copied data folder or a cloned disk can share with another attempt).
struct PracticeAttempt {
    // A random UUID, lower-case with hyphens, given when the attempt is first kept; empty for
    // an attempt kept before.
    std::string id;
    // The record that first kept the attempt, so that a class's files can be brought together.
    std::string machine;
    // UTF-8.
    std::string child;
    // Milliseconds since the epoch, UTC: seconds alone let two attempts of one child on one
    // machine, made by two copies of the program, share a time and one be lost.
    std::int64_t whenMs = 0;
    int level = kFirstPracticeLevel;
    PracticeSkill skill = PracticeSkill::FindEnd;
    LessonTimes times;
    PracticeAnswer answer{0, 0};
    PracticeVerdict verdict = PracticeVerdict::Right;
    // From posing the problem to judging the answer.
    int seconds = 0;

    friend bool operator==(const PracticeAttempt&, const PracticeAttempt&) = default;
};

// The attempts, the latest first, whatever order a record hands them in; two at one time keep
// the order they came in.
std::vector<const PracticeAttempt*> LatestFirst(std::span<const PracticeAttempt> attempts);
