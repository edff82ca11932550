#pragma once

#include "core/PracticeAttempt.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a teacher's page shows of a record, worked out from its attempts alone.

// How many of a child's latest attempts its recent share right is taken over.
inline constexpr int kRecentAttempts = 20;

struct ChildSummary {
    std::string child;
    int problems = 0;
    int right = 0;
    // Over the child's latest kRecentAttempts attempts, or all of them while it has fewer.
    int recentProblems = 0;
    int recentRight = 0;
    // The level of the latest attempt.
    int level = kFirstPracticeLevel;
    // Of the latest attempt; nothing while the child has none.
    std::optional<std::int64_t> lastPractisedMs;

    friend bool operator==(const ChildSummary&, const ChildSummary&) = default;
};

// One row per child that has attempts, by name (UTF-8 byte order).
std::vector<ChildSummary> SummarizeChildren(std::span<const PracticeAttempt> attempts);

struct HintCount {
    PracticeVerdict hint;
    int count = 0;

    friend bool operator==(const HintCount&, const HintCount&) = default;
};

struct SkillSummary {
    PracticeSkill skill;
    int problems = 0;
    int right = 0;
    // The wrong answers by the hint they got, the most frequent first; equally frequent hints
    // in the order of PracticeVerdict, so that a page reads the same on every opening.
    std::vector<HintCount> mistakes;

    friend bool operator==(const SkillSummary&, const SkillSummary&) = default;
};

// How many attempts of each skill got each verdict, indexed by their enumerators, as a database
// counts them.
using VerdictCounts = std::array<std::array<int, kPracticeVerdictCount>, kPracticeSkillCount>;
// One row per skill with attempts, in the order of PracticeSkill.
std::vector<SkillSummary> SkillSummariesFrom(const VerdictCounts& counts);

// The local day of a moment as days since 1970-01-01: which day an attempt counts for is the
// classroom's, not UTC's.
using LocalDayOf = std::function<int(std::int64_t msSinceEpoch)>;
// Where local time is always `offsetSeconds` ahead of UTC (Japan: 9 hours).
LocalDayOf LocalDayAtOffset(int offsetSeconds);

struct DayTally {
    int day = 0;
    int right = 0;
    int wrong = 0;

    friend bool operator==(const DayTally&, const DayTally&) = default;
};

// Every time zone's offset, and so every local midnight, falls on a quarter hour of UTC:
// answers counted by the quarter hour they fall in are counted by day exactly.
inline constexpr std::int64_t kQuarterHourMs = 15 * 60 * 1000;

// Right and wrong answers at a moment, or within the quarter hour that starts there.
struct RightWrongAt {
    std::int64_t whenMs = 0;
    int right = 0;
    int wrong = 0;
};
// One row per local day that has answers, earliest first.
std::vector<DayTally> TallyDays(std::span<const RightWrongAt> counts, const LocalDayOf& localDayOf);
