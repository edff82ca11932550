#pragma once

#include "core/PracticeProblem.h"

#include <optional>
#include <string>

// How a child's answer is taken: right, or wrong with the one hint that fits the mistake.
enum class PracticeVerdict {
    Right,
    // The minutes went past 60 and the hour did not move on.
    CarryHint,
    // No hour was broken into 60 minutes, or the minutes were taken away the wrong way round.
    BorrowHint,
    // The minutes are right.
    HoursHint,
    // The hours are right.
    MinutesHint,
    // A time to find with nothing to go on but watching the hands move, as (3) shows them once
    // the answer is judged.
    HandsHint,
    // An elapsed time answered with the start or the end time as the fields write it.
    ElapsedIsATimeHint,
    // Counted the wrong way: the end as the start less the elapsed time, or the start as the
    // end plus it.
    WrongWayHint,
    // A clock read or set with the hands swapped: the hour where the minute hand points, the
    // minutes five times the hour hand's number.
    SwappedHandsHint,
    // The number the minute hand points at taken as the minutes, or the minutes set as that
    // number (the hand at 8 for 8 minutes).
    NumberAsMinutesHint,
    // The next hour read or set where the minutes are 30 or more and the hour hand is already
    // near the next number.
    NextHourHint,
    // A clock read or set with neither the hour nor the minutes right and no known mistake:
    // which hand tells which.
    HowToReadHint,
    // 午前 and 午後 swapped: the half of the day said the wrong way round.
    DayHalfSwappedHint,
    // The hours across noon or midnight taken as the difference of the clock's numbers:
    // 午前11時 to 午後1時 as 10時間.
    ClockNumberDifferenceHint,
    // An hour taken as 100 minutes: 80分 as 0時間80分, 1時間20分 as 120分.
    HundredMinutesHint,
    // Two lengths added with their minutes left past 60: 1時間70分.
    UncarriedLengthsHint,
};
// A verdict added after the last one moves this count with it.
inline constexpr int kPracticeVerdictCount =
    static_cast<int>(PracticeVerdict::UncarriedLengthsHint) + 1;

// The unknown as its fields read when it is answered: a time of day by its dial hour, with its
// half where the problem tells the half of the day. A length turned into minutes is all in
// `minute`.
struct PracticeAnswer {
    int hour;
    int minute;
    std::optional<DayHalf> half = std::nullopt;

    friend bool operator==(const PracticeAnswer&, const PracticeAnswer&) = default;
};
PracticeAnswer RightAnswer(const PracticeProblem& problem);

// Whether the answer is a time of day that needs 午前 or 午後 besides its hour and minute, or
// the half alone.
bool AnswersWithDayHalf(const PracticeProblem& problem);

PracticeVerdict JudgeAnswer(const PracticeProblem& problem, PracticeAnswer answer);
// `hour` and `minute` as keyed into the unknown's fields, a time of day by its dial hour, with
// no half.
PracticeVerdict JudgeAnswer(const PracticeProblem& problem, int hour, int minute);

// The message for the child: praise, or the right answer and the child's own with the hint on
// the line below. "おしい！" opens it only where the hint names a near miss. A time of day is
// written as a clock is read, 12時 at the top; a clock set is told about the hands as placed.
std::string VerdictText(const PracticeProblem& problem, PracticeAnswer answer,
                        PracticeVerdict verdict);

// What to ask for when an answer's hour field, minute field, both, or its 午前/午後 are still
// empty; nothing when the answer is whole. Only the fields the problem is answered in count: the
// half alone for which half of the day, the minutes alone for a length turned into minutes.
std::optional<std::string> MissingAnswerText(const PracticeProblem& problem, bool hourEmpty,
                                             bool minuteEmpty, bool halfEmpty = false);
