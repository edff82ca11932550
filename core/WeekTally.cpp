/*
 * Sums daily tallies into a run of consecutive Monday-based weeks. The empty weeks are laid out
 * first, so a day's distance from the first Monday gives its index directly.
 */
#include "core/WeekTally.h"

#include "core/FloorDivision.h"
#include "core/UtcTime.h"

namespace {

constexpr int kDaysPerWeek = 7;
// 1970-01-01 was a Thursday, three days after a Monday.
constexpr int kEpochDaysAfterMonday = 3;

}  // namespace

int WeekStartDay(int day) {
    // Day 0 has remainder 3, so its week starts on day -3.
    return day - FloorMod(day + kEpochDaysAfterMonday, kDaysPerWeek);
}

std::vector<WeekTally> TallyWeeks(std::span<const DayTally> days, int today, int weeks) {
    std::vector<WeekTally> tallies;
    // Returns before a negative count could become a huge size in reserve.
    if (weeks <= 0) {
        return tallies;
    }
    const int firstMonday = WeekStartDay(today) - (weeks - 1) * kDaysPerWeek;
    tallies.reserve(static_cast<std::size_t>(weeks));
    for (int week = 0; week < weeks; ++week) {
        tallies.push_back({firstMonday + week * kDaysPerWeek, 0, 0});
    }
    for (const DayTally& day : days) {
        // Rounding down puts the day before firstMonday in week -1; truncation would count it in
        // week 0.
        const int week = FloorDiv(day.day - firstMonday, kDaysPerWeek);
        if (week < 0 || week >= weeks) {
            continue;
        }
        tallies[static_cast<std::size_t>(week)].right += day.right;
        tallies[static_cast<std::size_t>(week)].wrong += day.wrong;
    }
    return tallies;
}

std::string WeekText(int firstDay) {
    return MonthDayText(firstDay) + "〜";
}
