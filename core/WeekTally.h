#pragma once

#include "core/PracticeSummary.h"

#include <span>
#include <string>
#include <vector>

// Right and wrong answers per week, for the trends a teacher and a parent read: a school week
// starts on Monday.

inline constexpr int kTrendWeeks = 12;

// The Monday on or before `day` (days since 1970-01-01).
int WeekStartDay(int day);

struct WeekTally {
    // The week's Monday, as days since 1970-01-01.
    int firstDay = 0;
    int right = 0;
    int wrong = 0;

    friend bool operator==(const WeekTally&, const WeekTally&) = default;
};

// The `weeks` weeks that end with the one holding `today`, earliest first, every week there
// whether it has answers or not; answers outside them are left out.
std::vector<WeekTally> TallyWeeks(std::span<const DayTally> days, int today,
                                  int weeks = kTrendWeeks);

// A week as a chart names it by its Monday, "12/7〜".
std::string WeekText(int firstDay);
