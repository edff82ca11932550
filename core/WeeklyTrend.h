#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeSummary.h"
#include "core/WeekTally.h"

#include <optional>
#include <string>
#include <vector>

class PracticeRecord;

// What a trend is of: one child or the whole class, every kind of problem or one.
struct TrendChoice {
    // Nothing: the whole class.
    std::optional<std::string> child;
    // Nothing: every kind.
    std::optional<PracticeSkill> skill;
};

// Right and wrong per week over the kTrendWeeks weeks that end with `today`'s, earliest first,
// every week there whether it has answers or not.
std::vector<WeekTally> WeeklyTrend(PracticeRecord& record, const TrendChoice& choice,
                                   const LocalDayOf& localDayOf, int today);
