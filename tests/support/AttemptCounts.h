#pragma once

#include "core/PracticeSummary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the teacher's page shows, counted answer by answer from attempts held in memory: the
// record counts in its file, and must agree with these.

inline std::vector<SkillSummary> SkillSummariesOf(std::span<const PracticeAttempt> attempts,
                                                  std::string_view child) {
    VerdictCounts counts{};
    for (const PracticeAttempt& attempt : attempts) {
        if (attempt.child == child) {
            ++counts[static_cast<std::size_t>(attempt.skill)]
                    [static_cast<std::size_t>(attempt.verdict)];
        }
    }
    return SkillSummariesFrom(counts);
}

// `child` nothing counts everyone.
inline std::vector<DayTally> DayTalliesOf(std::span<const PracticeAttempt> attempts,
                                          const std::optional<std::string>& child,
                                          const LocalDayOf& localDayOf) {
    std::vector<RightWrongAt> answers;
    for (const PracticeAttempt& attempt : attempts) {
        if (!child || attempt.child == *child) {
            const bool right = attempt.verdict == PracticeVerdict::Right;
            answers.push_back({attempt.whenMs, right, !right});
        }
    }
    return TallyDays(answers, localDayOf);
}
