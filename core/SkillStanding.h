#pragma once

#include "core/PracticeAttempt.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

// How a child stands with each kind of problem, taken over its latest answers of that kind: the
// class grid colours its cells by it and a parent's page names what is mastered by it, so both
// say the same of the same answers.

// How many of a child's latest answers of one kind its share right is taken over.
inline constexpr int kRecentAnswersPerSkill = 10;
// Fewer answers than this say too little to call a kind weak or mastered.
inline constexpr int kAnswersToJudge = 3;
// The shares, in percent, from which a kind is being learnt and from which it is mastered.
inline constexpr int kWorkingFromPercent = 60;
inline constexpr int kStrongFromPercent = 85;

struct SkillShare {
    int answered = 0;
    int right = 0;

    friend bool operator==(const SkillShare&, const SkillShare&) = default;
};

enum class SkillStanding {
    // No answers of the kind yet.
    None,
    // Answered fewer than kAnswersToJudge times.
    Unjudged,
    Weak,
    Working,
    Strong,
};

SkillStanding StandingOf(const SkillShare& share);
// Rounded to the nearest whole percent; 0 for no answers.
int SharePercent(const SkillShare& share);

// Indexed by PracticeSkill.
using SkillShares = std::array<SkillShare, kPracticeSkillCount>;

// The answers a standing is taken over: each child's latest kRecentAnswersPerSkill answers of
// each kind, the latest first; whatever order `attempts` come in, the latest are those with the
// latest times, and of two at one time the one that comes first.
std::vector<const PracticeAttempt*> CountedAnswers(std::span<const PracticeAttempt> attempts);

// Each child's share right over its counted answers of each kind, by name.
std::map<std::string, SkillShares, std::less<>> RecentSkillShares(
    std::span<const PracticeAttempt> attempts);
