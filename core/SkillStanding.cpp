/*
 * Grades how a child does at each kind of problem. Attempts are cut down to each child's latest
 * few per kind by CountedAnswers, and RecentSkillShares tallies what is left. StandingOf and
 * SharePercent then read one such tally without changing it.
 */
#include "core/SkillStanding.h"

#include <algorithm>
#include <string_view>

SkillStanding StandingOf(const SkillShare& share) {
    // Tested before the next limit, which zero answers would also meet.
    if (share.answered == 0) {
        return SkillStanding::None;
    }
    if (share.answered < kAnswersToJudge) {
        return SkillStanding::Unjudged;
    }
    // Compared in whole numbers, so that 85 of 100 is strong however a float would round it.
    const int hundredths = 100 * share.right;
    // With 10 answers, 9 right gives 900 against 850 and is Strong; 8 right gives 800, short of
    // that but past 600, so Working.
    if (hundredths >= kStrongFromPercent * share.answered) {
        return SkillStanding::Strong;
    }
    if (hundredths >= kWorkingFromPercent * share.answered) {
        return SkillStanding::Working;
    }
    return SkillStanding::Weak;
}

int SharePercent(const SkillShare& share) {
    if (share.answered == 0) {
        return 0;
    }
    // Adding half the divisor turns truncation into rounding: 2 of 3 gives 403 / 6 = 67.
    return (200 * share.right + share.answered) / (2 * share.answered);
}

std::vector<const PracticeAttempt*> CountedAnswers(std::span<const PracticeAttempt> attempts) {
    const std::vector<const PracticeAttempt*> latestFirst = LatestFirst(attempts);
    std::map<std::string_view, std::array<int, kPracticeSkillCount>> counted;
    std::vector<const PracticeAttempt*> answers;
    for (const PracticeAttempt* attempt : latestFirst) {
        // A child's first lookup creates counts that are all zero.
        int& taken = counted[attempt->child][static_cast<std::size_t>(attempt->skill)];
        if (taken < kRecentAnswersPerSkill) {
            ++taken;
            answers.push_back(attempt);
        }
    }
    return answers;
}

std::map<std::string, SkillShares, std::less<>> RecentSkillShares(
    std::span<const PracticeAttempt> attempts) {
    std::map<std::string, SkillShares, std::less<>> shares;
    for (const PracticeAttempt* attempt : CountedAnswers(attempts)) {
        SkillShare& share = shares[attempt->child][static_cast<std::size_t>(attempt->skill)];
        ++share.answered;
        share.right += attempt->verdict == PracticeVerdict::Right ? 1 : 0;
    }
    return shares;
}
