#pragma once

#include "core/PracticeSummary.h"
#include "support/PracticeAttempts.h"

#include <array>
#include <string>
#include <vector>

// A child who has practised for a while as a class does: a few problems each school day, some
// kinds got right almost always, some with the mistakes children make, and one barely begun.

struct PractisedKind {
    PracticeSkill skill;
    // Of ten answers, how many are wrong, and the hint a wrong one gets.
    int wrongInTen;
    PracticeVerdict mistake;
};

inline constexpr std::array kPractisedKinds = {
    PractisedKind{PracticeSkill::ReadClock, 1, PracticeVerdict::NextHourHint},
    PractisedKind{PracticeSkill::SetClock, 3, PracticeVerdict::HourHandOnNumeralHint},
    PractisedKind{PracticeSkill::FindEnd, 4, PracticeVerdict::CarryHint},
    PractisedKind{PracticeSkill::FindElapsed, 2, PracticeVerdict::ElapsedIsATimeHint},
    PractisedKind{PracticeSkill::AddLengths, 5, PracticeVerdict::UncarriedLengthsHint},
};

// `weeks` weeks of school days (Monday to Friday) up to `lastDay` (days since 1970-01-01,
// UTC), `perDay` problems each, the first at 09:00 UTC; then two answers to tell morning from
// afternoon on the last day.
inline std::vector<PracticeAttempt> PractisedChild(const std::string& child, int lastDay, int weeks,
                                                   int perDay) {
    constexpr std::int64_t kMsPerDay = 86'400'000;
    constexpr std::int64_t kNineMs = 9 * 3'600'000;
    std::vector<PracticeAttempt> attempts;
    for (int day = lastDay - weeks * 7 + 1; day <= lastDay; ++day) {
        // 1970-01-01 was a Thursday: days 2 and 3 of each week are a Saturday and a Sunday.
        if ((day % 7 + 7) % 7 == 2 || (day % 7 + 7) % 7 == 3) {
            continue;
        }
        for (int i = 0; i < perDay; ++i) {
            const PractisedKind& kind = kPractisedKinds[static_cast<std::size_t>(
                (i + day) % static_cast<int>(kPractisedKinds.size()))];
            const bool wrong = (i * 7 + day * 3) % 10 < kind.wrongInTen;
            attempts.push_back(MakeAttempt(child, day * kMsPerDay + kNineMs + i * kMinuteMs,
                                           wrong ? kind.mistake : PracticeVerdict::Right,
                                           kind.skill, 3));
        }
    }
    for (int i = 0; i < 2; ++i) {
        attempts.push_back(MakeAttempt(child,
                                       lastDay * kMsPerDay + kNineMs + (perDay + i) * kMinuteMs,
                                       PracticeVerdict::Right, PracticeSkill::WhichHalf, 3));
    }
    return attempts;
}

// The attempts' right and wrong answers per day, as the record tallies them.
inline std::vector<DayTally> DaysOf(const std::vector<PracticeAttempt>& attempts,
                                    const LocalDayOf& localDayOf) {
    std::vector<RightWrongAt> counts;
    for (const PracticeAttempt& attempt : attempts) {
        const bool right = attempt.verdict == PracticeVerdict::Right;
        counts.push_back({attempt.whenMs, right ? 1 : 0, right ? 0 : 1});
    }
    return TallyDays(counts, localDayOf);
}
