/*
 * Fetches day tallies from the record, narrowed to one kind when a skill is chosen, and has
 * TallyWeeks group them by its default week count.
 */
#include "core/WeeklyTrend.h"

#include "core/PracticeRecord.h"

std::vector<WeekTally> WeeklyTrend(PracticeRecord& record, const TrendChoice& choice,
                                   const LocalDayOf& localDayOf, int today) {
    const std::vector<DayTally> days =
        choice.skill ? record.SkillDayTallies(choice.child, *choice.skill, localDayOf)
                     : record.DayTallies(choice.child, localDayOf);
    return TallyWeeks(days, today);
}
