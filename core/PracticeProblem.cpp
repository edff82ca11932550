#include "core/PracticeProblem.h"

#include "core/DayEvents.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <algorithm>
#include <array>
#include <span>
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

// Where a level's times of day lie over the whole day.
enum class Day {
    // On the dial alone, with no 午前 or 午後.
    DialOnly,
    // From a morning start to an afternoon end.
    AcrossNoon,
    // The start in one half and the end in the other.
    AcrossNoonOrMidnight,
};

struct LevelRules {
    std::array<PracticeKind, 3> kinds;
    int kindCount;
    std::array<TimeQuantity, 3> unknowns;
    int unknownCount;
    int minuteStep;
    int longestElapsed;
    Crossing crossing;
    Twelve twelve;
    Day day;
};

constexpr std::array<PracticeKind, 3> kFinding{PracticeKind::Find};
constexpr std::array<PracticeKind, 3> kClocks{PracticeKind::Read, PracticeKind::Set};
constexpr std::array<PracticeKind, 3> kLengths{PracticeKind::ToHoursAndMinutes,
                                               PracticeKind::ToMinutes, PracticeKind::AddLengths};
constexpr std::array<PracticeKind, 3> kHalvesAndFinding{PracticeKind::WhichHalf,
                                                        PracticeKind::Find};

constexpr int kFourHours = 4 * kMinutesPerHour;

// Clock levels use only the kinds and the minute step; length levels only the kinds, the
// minute step and their one unknown.
constexpr std::array kLevels = {
    LevelRules{kClocks,
               2,
               {QuantityStart},
               1,
               kHalfHours,
               0,
               Crossing::Never,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kClocks,
               2,
               {QuantityStart},
               1,
               kFiveMinutes,
               0,
               Crossing::Never,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kFinding,
               1,
               {QuantityEnd},
               1,
               kFiveMinutes,
               kUnderAnHour,
               Crossing::Never,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kClocks,
               2,
               {QuantityStart},
               1,
               kEveryMinute,
               0,
               Crossing::Never,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kFinding,
               1,
               {QuantityElapsed},
               1,
               kFiveMinutes,
               kTwoHours,
               Crossing::Never,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kFinding,
               1,
               {QuantityEnd, QuantityElapsed},
               2,
               kFiveMinutes,
               kTwoHours,
               Crossing::Always,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kFinding,
               1,
               {QuantityStart},
               1,
               kEveryMinute,
               kTwoHours,
               Crossing::HalfTheTime,
               Twelve::Avoided,
               Day::DialOnly},
    LevelRules{kFinding,
               1,
               {QuantityEnd, QuantityElapsed, QuantityStart},
               3,
               kEveryMinute,
               kLongestElapsed,
               Crossing::AsItComes,
               Twelve::AsItComes,
               Day::DialOnly},
    LevelRules{kLengths,
               3,
               {QuantityElapsed},
               1,
               kFiveMinutes,
               0,
               Crossing::AsItComes,
               Twelve::AsItComes,
               Day::DialOnly},
    LevelRules{kHalvesAndFinding,
               2,
               {QuantityEnd, QuantityElapsed},
               2,
               kFiveMinutes,
               kFourHours,
               Crossing::AsItComes,
               Twelve::AsItComes,
               Day::AcrossNoon},
    LevelRules{kFinding,
               1,
               {QuantityEnd, QuantityElapsed, QuantityStart},
               3,
               kEveryMinute,
               kLongestElapsed,
               Crossing::AsItComes,
               Twelve::AsItComes,
               Day::AcrossNoonOrMidnight},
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

bool Deals(const LevelRules& rules, PracticeKind kind, TimeQuantity unknown) {
    const auto kinds = std::span(rules.kinds).first(static_cast<std::size_t>(rules.kindCount));
    const auto unknowns =
        std::span(rules.unknowns).first(static_cast<std::size_t>(rules.unknownCount));
    return std::ranges::find(kinds, kind) != kinds.end() &&
           (kind != PracticeKind::Find || std::ranges::find(unknowns, unknown) != unknowns.end());
}

// Both times of day between 1:00 and 11:59 of one turn: the solver raised no hour by a turn
// and reduced none to 0.
bool AvoidsTwelve(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return t.startHour >= 1 && t.endHour >= 1 && t.endHour < kHoursPerTurn;
}

// The longest length of time turned from minutes into hours and minutes, or back; the shortest
// is one hour, where turning begins.
constexpr int kLongestLengthToTurn = 3 * kMinutesPerHour;
// Lengths added: the first up to this long, the second under an hour.
constexpr int kLongestFirstAddend = 2 * kMinutesPerHour - kFiveMinutes;

void SetLength(int minutes, int& hours, int& minutesLeft) {
    const HoursAndMinutes length = SplitMinutes(minutes);
    hours = length.hours;
    minutesLeft = length.minutes;
}

}  // namespace

PracticeProblem::PracticeProblem(TimeQuantity unknown, const LessonTimes& times, PracticeKind kind,
                                 std::optional<DayHalf> startHalf)
    : unknown(unknown), times(times), kind(kind), startHalf(startHalf) {
    if (unknown != QuantityElapsed && unknown != QuantityEnd && unknown != QuantityStart) {
        throw std::invalid_argument("a practice problem needs a time to find");
    }
}

bool TellsDayHalf(const PracticeProblem& problem) {
    return problem.startHalf.has_value();
}

int StartOfDay(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return MinuteOfDay(problem.startHalf.value_or(DayHalf::Morning), DialHour(t.startHour),
                       t.startMinute);
}

int EndOfDay(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return MinuteOfDay(StartOfDay(problem) + t.elapsedHours * kMinutesPerHour + t.elapsedMinutes);
}

std::string PracticePrompt(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    switch (problem.kind) {
        case PracticeKind::Read:
            return kReadClockPrompt;
        case PracticeKind::Set:
            return "とけいを あわせよう。";
        case PracticeKind::ToHoursAndMinutes:
            return std::to_string(t.startHour * kMinutesPerHour + t.startMinute) +
                   "分は なん時間なん分？";
        case PracticeKind::ToMinutes:
            return DurationText(t.startHour, t.startMinute) + "は なん分？";
        case PracticeKind::AddLengths:
            return DurationText(t.startHour, t.startMinute) + "と " +
                   DurationText(t.endHour, t.endMinute) + "で なん時間なん分？";
        case PracticeKind::WhichHalf:
            return EventTimeText(problem) + "は " + DayHalfText(DayHalf::Morning) + "かな、" +
                   DayHalfText(DayHalf::Afternoon) + "かな？";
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

// Written as the clock is read: noon is "ひる 12時", which is 午後0時.
std::string EventTimeText(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return std::string(DayEventAt(StartOfDay(problem)).words) + " " +
           ClockTimeText(t.startHour, t.startMinute);
}

bool IsLengthProblem(const PracticeProblem& problem) {
    return problem.kind == PracticeKind::ToHoursAndMinutes ||
           problem.kind == PracticeKind::ToMinutes || problem.kind == PracticeKind::AddLengths;
}

bool AnswersInMinutesOnly(const PracticeProblem& problem) {
    return problem.kind == PracticeKind::ToMinutes;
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
    return NextOfKind(level, kind, std::nullopt);
}

PracticeProblem PracticeDeck::Next(int level, PracticeKind kind, TimeQuantity unknown) {
    return NextOfKind(NearestLevelDealing(level, kind, unknown), kind, unknown);
}

int PracticeDeck::NearestLevelDealing(int level, PracticeKind kind, TimeQuantity unknown) {
    const int from = std::clamp(level, kFirstPracticeLevel, kLastPracticeLevel);
    for (int distance = 0; distance <= kLastPracticeLevel - kFirstPracticeLevel; ++distance) {
        for (const int candidate : {from - distance, from + distance}) {
            if (candidate >= kFirstPracticeLevel && candidate <= kLastPracticeLevel &&
                Deals(RulesOf(candidate), kind, unknown)) {
                return candidate;
            }
        }
    }
    return from;
}

PracticeProblem PracticeDeck::NextOfKind(int level, PracticeKind kind,
                                         std::optional<TimeQuantity> askedUnknown) {
    const LevelRules& rules = RulesOf(level);
    switch (kind) {
        case PracticeKind::Read:
        case PracticeKind::Set:
            return NextClock(kind, rules.minuteStep);
        case PracticeKind::ToHoursAndMinutes:
        case PracticeKind::ToMinutes:
        case PracticeKind::AddLengths:
            return NextLengths(kind, rules.minuteStep);
        case PracticeKind::WhichHalf:
            return NextDayEvent(rules.minuteStep);
        case PracticeKind::Find:
            break;
    }
    // Drawn only when not asked for, so that the level's own problems stay as they were dealt.
    const TimeQuantity unknown =
        askedUnknown ? *askedUnknown : rules.unknowns[Draw(rules.unknownCount)];
    if (rules.day != Day::DialOnly) {
        return NextAcrossTheDay(unknown, rules.minuteStep, rules.longestElapsed,
                                rules.day == Day::AcrossNoon);
    }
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

PracticeProblem PracticeDeck::NextClock(PracticeKind kind, int minuteStep) {
    // A clock's hour 0 would be read as 12 as often as 0; it is left to the keyed lesson.
    LessonTimes times;
    times.startHour = 1 + Draw(kHoursPerTurn - 1);
    times.startMinute = minuteStep * Draw(kMinutesPerHour / minuteStep);
    times.endHour = times.startHour;
    times.endMinute = times.startMinute;
    return {QuantityStart, times, kind};
}

PracticeProblem PracticeDeck::NextLengths(PracticeKind kind, int minuteStep) {
    LessonTimes times;
    int answer = 0;
    if (kind == PracticeKind::AddLengths) {
        const int first = minuteStep * (1 + Draw(kLongestFirstAddend / minuteStep));
        const int second = minuteStep * (1 + Draw(kUnderAnHour / minuteStep));
        SetLength(first, times.startHour, times.startMinute);
        SetLength(second, times.endHour, times.endMinute);
        answer = first + second;
    } else {
        answer = kMinutesPerHour +
                 minuteStep * Draw((kLongestLengthToTurn - kMinutesPerHour) / minuteStep + 1);
        SetLength(answer, times.startHour, times.startMinute);
    }
    if (kind == PracticeKind::ToMinutes) {
        times.elapsedMinutes = answer;
    } else {
        SetLength(answer, times.elapsedHours, times.elapsedMinutes);
    }
    return {QuantityElapsed, times, kind};
}

PracticeProblem PracticeDeck::NextDayEvent(int minuteStep) {
    const std::span<const DayEvent> events = DayEvents();
    const DayEvent& event = events[static_cast<std::size_t>(Draw(static_cast<int>(events.size())))];
    const int hour = event.firstHour + Draw(event.lastHour - event.firstHour + 1);
    const int time = hour * kMinutesPerHour + minuteStep * Draw(kMinutesPerHour / minuteStep);
    LessonTimes times;
    times.startHour = DialHourOf(time);
    times.startMinute = MinuteOf(time);
    times.endHour = times.startHour;
    times.endMinute = times.startMinute;
    return {QuantityStart, times, PracticeKind::WhichHalf, HalfOf(time)};
}

PracticeProblem PracticeDeck::NextAcrossTheDay(TimeQuantity unknown, int minuteStep,
                                               int longestElapsed, bool fromMorning) {
    const int starts = (fromMorning ? kMinutesPerTurn : kMinutesPerDay) / minuteStep;
    // Drawing afresh until a problem fits keeps all fitting problems equally likely.
    for (;;) {
        const int start = minuteStep * Draw(starts);
        const int elapsed = minuteStep * (1 + Draw(longestElapsed / minuteStep));
        const int end = MinuteOfDay(start + elapsed);
        // A morning start reaching noon itself has not crossed it yet.
        const bool fits =
            fromMorning ? start + elapsed > kMinutesPerTurn : HalfOf(start) != HalfOf(end);
        if (fits) {
            const int known = unknown == QuantityStart ? end : start;
            PracticeProblem problem = Pose(unknown, DialHourOf(known), MinuteOf(known), elapsed);
            problem.startHalf = HalfOf(start);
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
