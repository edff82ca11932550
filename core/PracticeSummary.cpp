#include "core/PracticeSummary.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kSecondsPerDay = 86'400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

bool IsRight(const PracticeAttempt& attempt) {
    return attempt.verdict == PracticeVerdict::Right;
}

}  // namespace

std::vector<ChildSummary> SummarizeChildren(std::span<const PracticeAttempt> attempts) {
    // The latest attempts of each child, found in one pass whatever order the record is in.
    std::map<std::string, std::vector<const PracticeAttempt*>, std::less<>> byChild;
    for (const PracticeAttempt& attempt : attempts) {
        byChild[attempt.child].push_back(&attempt);
    }
    std::vector<ChildSummary> summaries;
    summaries.reserve(byChild.size());
    for (auto& [child, own] : byChild) {
        std::stable_sort(own.begin(), own.end(),
                         [](const PracticeAttempt* a, const PracticeAttempt* b) {
                             return a->whenMs < b->whenMs;
                         });
        ChildSummary summary;
        summary.child = child;
        summary.problems = static_cast<int>(own.size());
        summary.right = static_cast<int>(
            std::count_if(own.begin(), own.end(), [](const auto* a) { return IsRight(*a); }));
        const auto recentBegin =
            own.end() - std::min<std::ptrdiff_t>(kRecentAttempts, std::ssize(own));
        summary.recentProblems = static_cast<int>(own.end() - recentBegin);
        summary.recentRight = static_cast<int>(
            std::count_if(recentBegin, own.end(), [](const auto* a) { return IsRight(*a); }));
        summary.level = own.back()->level;
        summary.lastPractisedMs = own.back()->whenMs;
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

std::vector<SkillSummary> SummarizeSkills(std::span<const PracticeAttempt> attempts,
                                          std::string_view child) {
    struct Counts {
        int problems = 0;
        int right = 0;
        std::array<int, kPracticeVerdictCount> byVerdict{};
    };
    std::array<Counts, kPracticeSkillCount> bySkill{};
    for (const PracticeAttempt& attempt : attempts) {
        if (attempt.child != child) {
            continue;
        }
        Counts& counts = bySkill[static_cast<std::size_t>(attempt.skill)];
        ++counts.problems;
        counts.right += IsRight(attempt);
        ++counts.byVerdict[static_cast<std::size_t>(attempt.verdict)];
    }
    std::vector<SkillSummary> summaries;
    for (int skill = 0; skill < kPracticeSkillCount; ++skill) {
        const Counts& counts = bySkill[static_cast<std::size_t>(skill)];
        if (counts.problems == 0) {
            continue;
        }
        SkillSummary summary{static_cast<PracticeSkill>(skill), counts.problems, counts.right, {}};
        for (int verdict = 0; verdict < kPracticeVerdictCount; ++verdict) {
            const int count = counts.byVerdict[static_cast<std::size_t>(verdict)];
            if (static_cast<PracticeVerdict>(verdict) != PracticeVerdict::Right && count > 0) {
                summary.mistakes.push_back({static_cast<PracticeVerdict>(verdict), count});
            }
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
        const std::int64_t localSeconds = FloorDiv(msSinceEpoch, kMsPerSecond) + offsetSeconds;
        return static_cast<int>(FloorDiv(localSeconds, kSecondsPerDay));
    };
}

std::vector<DayTally> TallyDays(std::span<const PracticeAttempt> attempts,
                                const std::optional<std::string>& child,
                                const LocalDayOf& localDayOf) {
    std::map<int, DayTally> byDay;
    for (const PracticeAttempt& attempt : attempts) {
        if (child && attempt.child != *child) {
            continue;
        }
        const int day = localDayOf(attempt.whenMs);
        DayTally& tally = byDay.try_emplace(day, DayTally{day, 0, 0}).first->second;
        (IsRight(attempt) ? tally.right : tally.wrong) += 1;
    }
    std::vector<DayTally> tallies;
    tallies.reserve(byDay.size());
    for (const auto& entry : byDay) {
        tallies.push_back(entry.second);
    }
    return tallies;
}
