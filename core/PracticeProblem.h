#pragma once

#include "core/LessonTypes.h"
#include "core/TimeSolver.h"

#include <cstdint>
#include <random>

inline constexpr int kFirstPracticeLevel = 1;
inline constexpr int kLastPracticeLevel = 5;

// A problem posed to the child: `times` holds all three times as the lesson's solver gives
// them, `unknown` the one the child must find. The others are shown in the fields, a time of
// day by its dial hour. A problem always has a time to find: making one without is refused
// with std::invalid_argument, so no later step meets a problem that asks for nothing.
struct PracticeProblem {
    PracticeProblem(TimeQuantity unknown, const LessonTimes& times);

    TimeQuantity unknown;
    LessonTimes times;

    friend bool operator==(const PracticeProblem&, const PracticeProblem&) = default;
};

// Whether working the problem out takes the minutes across an o'clock: adding up to the end
// carries into the hour, taking away to find the elapsed time or the start borrows from it.
bool Carries(const PracticeProblem& problem);
bool Borrows(const PracticeProblem& problem);

// Deals problems level by level, the harder ones later:
// 1 the end, five-minute steps, under an hour, no carry;
// 2 the elapsed time, five-minute steps, up to two hours, no borrow;
// 3 the end or the elapsed time, five-minute steps, up to two hours, always across an o'clock;
// 4 the start, any minute, up to two hours, with or without a borrow about equally often;
// 5 any of the three, any minute, up to 11 hours 59 minutes, past twelve o'clock as it comes.
// Below the last level every time of day lies between 1:00 and 11:59 and no problem passes
// twelve o'clock.
// The same seed deals the same problems on every platform.
class PracticeDeck {
public:
    explicit PracticeDeck(std::uint32_t seed);

    // `level` outside 1 to 5 is taken as the nearest level.
    PracticeProblem Next(int level);

private:
    // 0 to count - 1, each equally likely.
    int Draw(int count);

    // std::mt19937's numbers are fixed by the standard; its distributions' are not.
    std::mt19937 m_engine;
};
