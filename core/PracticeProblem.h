#pragma once

#include "core/LessonTypes.h"
#include "core/TimeSolver.h"

#include <cstdint>
#include <random>

inline constexpr int kFirstPracticeLevel = 1;
inline constexpr int kLastPracticeLevel = 8;

// What the child does with a problem: find one time from the other two, read the time a clock
// shows, or set a clock to a time.
enum class PracticeKind {
    Find,
    Read,
    Set,
};

// What a clock to read asks, on the screen and on paper.
inline constexpr const char* kReadClockPrompt = "とけいを よもう。";

// A problem posed to the child: `times` holds all three times as the lesson's solver gives
// them, `unknown` the one the child must find. The others are shown in the fields, a time of
// day by its dial hour. A clock read or set shows its time as the start, with no time gone by:
// its answer goes into the start's fields. A problem always has a time to find: making one
// without is refused with std::invalid_argument, so no later step meets a problem that asks for
// nothing.
struct PracticeProblem {
    PracticeProblem(TimeQuantity unknown, const LessonTimes& times,
                    PracticeKind kind = PracticeKind::Find);

    TimeQuantity unknown;
    LessonTimes times;
    PracticeKind kind = PracticeKind::Find;

    friend bool operator==(const PracticeProblem&, const PracticeProblem&) = default;
};

// What a posed problem asks in the box at the top right, in kana and the kanji a child reads
// (時, 分, 時間): the time to find, or the clock to read or set.
const char* PracticePrompt(const PracticeProblem& problem);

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
// 8 any of the three, any minute, up to 11 hours 59 minutes, past twelve o'clock as it comes.
// A clock read or set shows 1:00 to 11:59, never hour 0. Below the last level every time of day
// lies between 1:00 and 11:59 and no problem passes twelve o'clock. The same seed deals the
// same problems on every platform.
class PracticeDeck {
public:
    explicit PracticeDeck(std::uint32_t seed);

    // `level` outside the levels there are is taken as the nearest level.
    PracticeProblem Next(int level);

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
    // 0 to count - 1, each equally likely.
    int Draw(int count);

    // std::mt19937's numbers are fixed by the standard; its distributions' are not.
    std::mt19937 m_engine;
};
