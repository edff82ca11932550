/*
 * Boils attempts and counts down to rows by child, by skill and by local day. Each function works
 * from its arguments alone and keeps nothing between calls. Ordered maps and the enumerators' own
 * order fix the order of the rows, whatever order the input comes in. Days are worked out by the
 * function the caller hands to TallyDays, which LocalDayAtOffset can make.
 */
#include "core/PracticeSummary.h"

#include "core/FloorDivision.h"
#include "core/UtcTime.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

bool IsRight(const PracticeAttempt& attempt) {
    return attempt.verdict == PracticeVerdict::Right;
}

}  // namespace

std::vector<ChildSummary> SummarizeChildren(std::span<const PracticeAttempt> attempts) {
    // The latest attempts of each child, found in one pass whatever order the record is in.
    std::map<std::string, std::vector<const PracticeAttempt*>, std::less<>> byChild;
    for (const PracticeAttempt& attempt : attempts) {
        // Pointers into the caller's span, so that sorting moves no attempts; they last only as
        // long as the span's data.
        byChild[attempt.child].push_back(&attempt);
    }
    std::vector<ChildSummary> summaries;
    summaries.reserve(byChild.size());
    for (auto& [child, own] : byChild) {
        // Stable, so that of attempts at the same millisecond the one later in the span still
        // counts as the latest.
        std::stable_sort(own.begin(), own.end(),
                         [](const PracticeAttempt* a, const PracticeAttempt* b) {
                             return a->whenMs < b->whenMs;
                         });
        ChildSummary summary;
        summary.child = child;
        summary.problems = static_cast<int>(own.size());
        summary.right = static_cast<int>(
            std::count_if(own.begin(), own.end(), [](const auto* a) { return IsRight(*a); }));
        // Of 25 attempts the last 20 are taken, from index 5; of 3, all. Without the minimum the
        // iterator would go back past the first attempt.
        const auto recentBegin =
            own.end() - std::min<std::ptrdiff_t>(kRecentAttempts, std::ssize(own));
        summary.recentProblems = static_cast<int>(own.end() - recentBegin);
        summary.recentRight = static_cast<int>(
            std::count_if(recentBegin, own.end(), [](const auto* a) { return IsRight(*a); }));
        // A child enters the map only with an attempt, so there is a last one.
        summary.level = own.back()->level;
        summary.lastPractisedMs = own.back()->whenMs;
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

std::vector<SkillSummary> SkillSummariesFrom(const VerdictCounts& counts) {
    std::vector<SkillSummary> summaries;
    for (std::size_t skill = 0; skill < counts.size(); ++skill) {
        SkillSummary summary{static_cast<PracticeSkill>(skill), 0, 0, {}};
        for (std::size_t verdict = 0; verdict < counts[skill].size(); ++verdict) {
            const int count = counts[skill][verdict];
            summary.problems += count;
            if (static_cast<PracticeVerdict>(verdict) == PracticeVerdict::Right) {
                summary.right = count;
            } else if (count > 0) {
                summary.mistakes.push_back({static_cast<PracticeVerdict>(verdict), count});
            }
        }
        if (summary.problems == 0) {
            continue;
        }
        // Stable: equal counts keep the verdicts' order they were gathered in.
        std::stable_sort(summary.mistakes.begin(), summary.mistakes.end(),
                         [](const HintCount& a, const HintCount& b) { return a.count > b.count; });
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

LocalDayOf LocalDayAtOffset(int offsetSeconds) {
    return [offsetSeconds](std::int64_t msSinceEpoch) {
        // Rounding down keeps moments before 1970 on their own day. With an offset of 32,400, the
        // moment 54,000,000 ms gives 54,000 + 32,400 = 86,400 seconds, which is day 1.
        const std::int64_t localSeconds = FloorDiv(msSinceEpoch, kMsPerSecond) + offsetSeconds;
        return static_cast<int>(FloorDiv(localSeconds, kSecondsPerDay));
    };
}

std::vector<DayTally> TallyDays(std::span<const RightWrongAt> counts,
                                const LocalDayOf& localDayOf) {
    std::map<int, DayTally> byDay;
    for (const RightWrongAt& at : counts) {
        const int day = localDayOf(at.whenMs);
        // The day's first count starts a tally at zero; later ones find that tally and add to it.
        DayTally& tally = byDay.try_emplace(day, DayTally{day, 0, 0}).first->second;
        tally.right += at.right;
        tally.wrong += at.wrong;
    }
    std::vector<DayTally> tallies;
    tallies.reserve(byDay.size());
    for (const auto& entry : byDay) {
        tallies.push_back(entry.second);
    }
    return tallies;
}
