#pragma once

#include "core/DayTime.h"
#include "core/LessonTypes.h"
#include "core/TimeSolver.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

inline constexpr int kFirstPracticeLevel = 1;
inline constexpr int kLastPracticeLevel = 11;

// What the child does with a problem: find one time from the other two, read the time a clock
// shows, or set a clock to a time; turn a length of time from minutes into hours and minutes or
// back, add two lengths; or say which half of the day a time of the day's events is in.
enum class PracticeKind {
    Find,
    Read,
    Set,
    ToHoursAndMinutes,
    ToMinutes,
    AddLengths,
    WhichHalf,
};

// What a clock to read asks, on the screen and on paper.
inline constexpr const char* kReadClockPrompt = "とけいを よもう。";

// A problem posed to the child: `times` holds all three times as the lesson's solver gives
// them, `unknown` the one the child must find. The others are shown in the fields, a time of
// day by its dial hour. A clock read or set shows its time as the start, with no time gone by:
// its answer goes into the start's fields. A problem always has a time to find: making one
// without is refused with std::invalid_argument, so no later step meets a problem that asks for
// nothing.
//
// Lengths of time to turn or add are given in the start's fields (and the second length to add
// in the end's), as hours and minutes that need not be below 60; their answer is the elapsed
// time, asked for as the unknown. A time of day whose half the child says shows as the start,
// like a clock read.
struct PracticeProblem {
    PracticeProblem(TimeQuantity unknown, const LessonTimes& times,
                    PracticeKind kind = PracticeKind::Find,
                    std::optional<DayHalf> startHalf = std::nullopt);

    TimeQuantity unknown;
    LessonTimes times;
    PracticeKind kind = PracticeKind::Find;
    // Which half of the day the start is in, where the problem's times of day are told with
    // 午前 or 午後; the end's half follows from it and the elapsed time.
    std::optional<DayHalf> startHalf;

    friend bool operator==(const PracticeProblem&, const PracticeProblem&) = default;
};

bool TellsDayHalf(const PracticeProblem& problem);
// The start and the end as minutes of the day (0 to 1439), the end the elapsed time after the
// start, across noon and midnight. A problem that does not tell the half starts in the morning.
int StartOfDay(const PracticeProblem& problem);
int EndOfDay(const PracticeProblem& problem);

// What a posed problem asks in the box at the top right, in kana and the kanji a child reads
// (時, 分, 時間, and 午前 and 午後 where the day is taught): the time to find, the clock to read
// or set, the length to turn or add, or the half of the day to say.
std::string PracticePrompt(const PracticeProblem& problem);

// The time whose half of the day the child says, with the day's event at it: "あさ 7時",
// "ひる 12時" (noon, as the clock is read).
std::string EventTimeText(const PracticeProblem& problem);

// Lengths of time to turn or to add, with no time of day in them.
bool IsLengthProblem(const PracticeProblem& problem);

// A length turned into minutes is answered as one count, which may be over 59, with no hours.
bool AnswersInMinutesOnly(const PracticeProblem& problem);

// Whether working the problem out takes the minutes across an o'clock: adding up to the end
// carries into the hour, taking away to find the elapsed time or the start borrows from it.
bool Carries(const PracticeProblem& problem);
bool Borrows(const PracticeProblem& problem);

// Deals problems level by level, the harder ones later:
// 1 read or set a clock at o'clock or half past;
// 2 read or set a clock at a multiple of five minutes;
// 3 the end, five-minute steps, under an hour, no carry;
// 4 read or set a clock at any minute;
// 5 the elapsed time, five-minute steps, up to two hours, no borrow;
// 6 the end or the elapsed time, five-minute steps, up to two hours, always across an o'clock;
// 7 the start, any minute, up to two hours, with or without a borrow about equally often;
// 8 any of the three, any minute, up to 11 hours 59 minutes, past twelve o'clock as it comes;
// 9 lengths of time in five-minute steps: minutes into hours and minutes, hours and minutes
//   into minutes, two lengths added;
// 10 which half of the day a time of the day's events is in, or the end or the elapsed time
//   from a morning start to an afternoon end, five-minute steps, up to four hours;
// 11 any of the three, any minute, up to 11 hours 59 minutes, always across noon or midnight.
// A clock read or set shows 1:00 to 11:59, never hour 0. Up to level 7 every time of day lies
// between 1:00 and 11:59 and no problem passes twelve o'clock. From level 10 the times of day
// are told with 午前 or 午後. The same seed deals the same problems on every platform.
class PracticeDeck {
public:
    explicit PracticeDeck(std::uint32_t seed);

    // `level` outside the levels there are is taken as the nearest level.
    PracticeProblem Next(int level);
    // A problem of `kind` by the rules of `level`, or of the nearest level that deals that
    // kind; a problem to find a time asks for `unknown`, which the other kinds have of their own.
    PracticeProblem Next(int level, PracticeKind kind, TimeQuantity unknown);
    // The level nearest `level` that deals problems of `kind` (asking for `unknown`, when they
    // are found), the lower of two as near: a review deals a kind where the child missed it,
    // and a level that never dealt it, as an old file may say, is taken as the nearest that does.
    static int NearestLevelDealing(int level, PracticeKind kind, TimeQuantity unknown);

    // The minutes a hand dragged or keyed at `level` moves by: the level's own step, but never
    // more than five minutes, so that any time of the level can be set.
    static int HandStep(int level);

    // Whether faces at `level` show the numerals 1 to 12: below it a child is still learning
    // where the numbers are.
    static bool ShowsNumerals(int level);

    // Whether a clock set at `level` has hands that are not geared, the short hand placed by the
    // child as well: where clocks are set to any minute. Before, the hands move together.
    static bool PlacesHourHand(int level);

private:
    // `unknown` nothing: drawn from the level's, as its own problems are.
    PracticeProblem NextOfKind(int level, PracticeKind kind, std::optional<TimeQuantity> unknown);
    PracticeProblem NextClock(PracticeKind kind, int minuteStep);
    PracticeProblem NextLengths(PracticeKind kind, int minuteStep);
    PracticeProblem NextDayEvent(int minuteStep);
    // `fromMorning`: a morning start and an afternoon end; otherwise the start in either half
    // and the end in the other.
    PracticeProblem NextAcrossTheDay(TimeQuantity unknown, int minuteStep, int longestElapsed,
                                     bool fromMorning);

    // 0 to count - 1, each equally likely.
    int Draw(int count);

    // std::mt19937's numbers are fixed by the standard; its distributions' are not.
    std::mt19937 m_engine;
};
