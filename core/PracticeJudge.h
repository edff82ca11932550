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
    // Nothing to go on but watching the hands move.
    HandsHint,
    // An elapsed time answered with the start or the end time as the fields write it.
    ElapsedIsATimeHint,
    // Counted the wrong way: the end as the start less the elapsed time, or the start as the
    // end plus it.
    WrongWayHint,
};
// A verdict added after the last one moves this count with it.
inline constexpr int kPracticeVerdictCount = static_cast<int>(PracticeVerdict::WrongWayHint) + 1;

// The unknown as its fields read when it is answered: a time of day by its dial hour.
struct PracticeAnswer {
    int hour;
    int minute;

    friend bool operator==(const PracticeAnswer&, const PracticeAnswer&) = default;
};
PracticeAnswer RightAnswer(const PracticeProblem& problem);

// `hour` and `minute` as keyed into the unknown's fields, a time of day by its dial hour.
PracticeVerdict JudgeAnswer(const PracticeProblem& problem, int hour, int minute);

// The message for the child: praise, or the right answer and the child's own with the hint on
// the line below. "おしい！" opens it only where the hint names a near miss.
std::string VerdictText(const PracticeProblem& problem, PracticeAnswer answer,
                        PracticeVerdict verdict);

// What to ask for when an answer's hour field, minute field or both are still empty; nothing
// when both hold something.
std::optional<std::string> MissingAnswerText(const PracticeProblem& problem, bool hourEmpty,
                                             bool minuteEmpty);
