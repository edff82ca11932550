#include "core/PracticeProblem.h"

#include "core/TimeUnits.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr int kFiveMinutes = 5;
constexpr int kEveryMinute = 1;
constexpr int kHalfHours = 30;
// The most a hand moves at a time, so that every five-minute time can be set.
constexpr int kCoarsestHandStep = kFiveMinutes;
// The last level that reads and sets clocks.
constexpr int kLastLevelWithNumerals = 4;
constexpr int kUnderAnHour = kMinutesPerHour - 1;
// The animation of a longer time would outlast a young child's patience.
constexpr int kTwoHours = 2 * kMinutesPerHour;
constexpr int kLongestElapsed = kMinutesPerTurn - 1;

// Whether a level's problems take the minutes across an o'clock.
enum class Crossing {
    Never,
    Always,
    HalfTheTime,
    AsItComes,
};

// Whether a level's times may stand at twelve o'clock (hour 0) and its problems pass twelve,
// where a child must know that the hour after 11 is 0 on the dial.
enum class Twelve {
    Avoided,
    AsItComes,
};

struct LevelRules {
    std::array<PracticeKind, 2> kinds;
    int kindCount;
    std::array<TimeQuantity, 3> unknowns;
    int unknownCount;
    int minuteStep;
    int longestElapsed;
    Crossing crossing;
    Twelve twelve;
};

constexpr std::array<PracticeKind, 2> kFinding{PracticeKind::Find};
constexpr std::array<PracticeKind, 2> kClocks{PracticeKind::Read, PracticeKind::Set};

// Clock levels use only the kinds and the minute step.
constexpr std::array kLevels = {
    LevelRules{kClocks, 2, {QuantityStart}, 1, kHalfHours, 0, Crossing::Never, Twelve::Avoided},
    LevelRules{kClocks, 2, {QuantityStart}, 1, kFiveMinutes, 0, Crossing::Never, Twelve::Avoided},
    LevelRules{kFinding,
               1,
               {QuantityEnd},
               1,
               kFiveMinutes,
               kUnderAnHour,
               Crossing::Never,
               Twelve::Avoided},
    LevelRules{kClocks, 2, {QuantityStart}, 1, kEveryMinute, 0, Crossing::Never, Twelve::Avoided},
    LevelRules{kFinding,
               1,
               {QuantityElapsed},
               1,
               kFiveMinutes,
               kTwoHours,
               Crossing::Never,
               Twelve::Avoided},
    LevelRules{kFinding,
               1,
               {QuantityEnd, QuantityElapsed},
               2,
               kFiveMinutes,
               kTwoHours,
               Crossing::Always,
               Twelve::Avoided},
    LevelRules{kFinding,
               1,
               {QuantityStart},
               1,
               kEveryMinute,
               kTwoHours,
               Crossing::HalfTheTime,
               Twelve::Avoided},
    LevelRules{kFinding,
               1,
               {QuantityEnd, QuantityElapsed, QuantityStart},
               3,
               kEveryMinute,
               kLongestElapsed,
               Crossing::AsItComes,
               Twelve::AsItComes},
};
static_assert(kLevels.size() == kLastPracticeLevel - kFirstPracticeLevel + 1);

// The known time of day is the start, or the end when the start is asked for. The answer is
// what the lesson's own solving gives from the fields as the child sees them.
PracticeProblem Pose(TimeQuantity unknown, int hour, int minute, int elapsed) {
    LessonTimes times;
    const HoursAndMinutes length = SplitMinutes(elapsed);
    times.elapsedHours = length.hours;
    times.elapsedMinutes = length.minutes;
    if (unknown == QuantityStart) {
        times.endHour = hour;
        times.endMinute = minute;
        SolveStart(times);
        return {unknown, times};
    }
    times.startHour = hour;
    times.startMinute = minute;
    SolveEnd(times);
    if (unknown == QuantityElapsed) {
        times.endHour = DialHour(times.endHour);
        SolveElapsed(times);
    }
    return {unknown, times};
}

const LevelRules& RulesOf(int level) {
    return kLevels[std::clamp(level, kFirstPracticeLevel, kLastPracticeLevel) -
                   kFirstPracticeLevel];
}

// Both times of day between 1:00 and 11:59 of one turn: the solver raised no hour by a turn
// and reduced none to 0.
bool AvoidsTwelve(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return t.startHour >= 1 && t.endHour >= 1 && t.endHour < kHoursPerTurn;
}

}  // namespace

PracticeProblem::PracticeProblem(TimeQuantity unknown, const LessonTimes& times, PracticeKind kind)
    : unknown(unknown), times(times), kind(kind) {
    if (unknown != QuantityElapsed && unknown != QuantityEnd && unknown != QuantityStart) {
        throw std::invalid_argument("a practice problem needs a time to find");
    }
}

const char* PracticePrompt(const PracticeProblem& problem) {
    switch (problem.kind) {
        case PracticeKind::Read:
            return kReadClockPrompt;
        case PracticeKind::Set:
            return "とけいを あわせよう。";
        case PracticeKind::Find:
            break;
    }
    switch (problem.unknown) {
        case QuantityElapsed:
            return "かかった 時間を もとめよう。";
        case QuantityEnd:
            return "おわりの 時こくを もとめよう。";
        default:
            return "はじまりの 時こくを もとめよう。";
    }
}

bool Carries(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return problem.unknown == QuantityEnd && t.startMinute + t.elapsedMinutes >= kMinutesPerHour;
}

bool Borrows(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return (problem.unknown == QuantityElapsed && t.endMinute < t.startMinute) ||
           (problem.unknown == QuantityStart && t.endMinute < t.elapsedMinutes);
}

PracticeDeck::PracticeDeck(std::uint32_t seed) : m_engine(seed) {}

PracticeProblem PracticeDeck::Next(int level) {
    const LevelRules& rules = RulesOf(level);
    // A level of one kind draws nothing for it, so that its problems stay as they were dealt.
    const PracticeKind kind =
        rules.kindCount > 1 ? rules.kinds[Draw(rules.kindCount)] : rules.kinds[0];
    if (kind != PracticeKind::Find) {
        // A clock's hour 0 would be read as 12 as often as 0; it is left to the keyed lesson.
        LessonTimes times;
        times.startHour = 1 + Draw(kHoursPerTurn - 1);
        times.startMinute = rules.minuteStep * Draw(kMinutesPerHour / rules.minuteStep);
        times.endHour = times.startHour;
        times.endMinute = times.startMinute;
        return {QuantityStart, times, kind};
    }
    const TimeQuantity unknown = rules.unknowns[Draw(rules.unknownCount)];
    Crossing crossing = rules.crossing;
    if (crossing == Crossing::HalfTheTime) {
        crossing = Draw(2) == 0 ? Crossing::Never : Crossing::Always;
    }
    // Drawing afresh until a problem fits keeps all fitting problems equally likely.
    for (;;) {
        const int hour = Draw(kHoursPerTurn);
        const int minute = rules.minuteStep * Draw(kMinutesPerHour / rules.minuteStep);
        const int elapsed = rules.minuteStep * (1 + Draw(rules.longestElapsed / rules.minuteStep));
        const PracticeProblem problem = Pose(unknown, hour, minute, elapsed);
        const bool crosses = Carries(problem) || Borrows(problem);
        const bool crossingFits =
            crossing == Crossing::AsItComes || crosses == (crossing == Crossing::Always);
        if (crossingFits && (rules.twelve == Twelve::AsItComes || AvoidsTwelve(problem))) {
            return problem;
        }
    }
}

int PracticeDeck::HandStep(int level) {
    return std::min(RulesOf(level).minuteStep, kCoarsestHandStep);
}

bool PracticeDeck::ShowsNumerals(int level) {
    return level <= kLastLevelWithNumerals;
}

bool PracticeDeck::PlacesHourHand(int level) {
    const LevelRules& rules = RulesOf(level);
    return rules.minuteStep == kEveryMinute &&
           std::ranges::find(rules.kinds.begin(), rules.kinds.begin() + rules.kindCount,
                             PracticeKind::Set) != rules.kinds.begin() + rules.kindCount;
}

int PracticeDeck::Draw(int count) {
    // The engine's top few numbers, short of a whole multiple of `count`, would favour the
    // small results; they are drawn again.
    constexpr std::uint64_t kEngineRange = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = kEngineRange - kEngineRange % static_cast<std::uint64_t>(count);
    std::uint64_t value = m_engine();
    while (value >= limit) {
        value = m_engine();
    }
    return static_cast<int>(value % static_cast<std::uint64_t>(count));
}
