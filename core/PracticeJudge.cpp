#include "core/PracticeJudge.h"

#include "core/TimeSolver.h"
#include "core/TimeText.h"

#include <array>

namespace {

constexpr const char* kRightText = "せいかい！";
constexpr const char* kAnswerOpening = "おしい！ こたえは ";
constexpr const char* kAnswerClosing = "。\n";

// In the order of PracticeVerdict's hints.
constexpr std::array kHints = {
    "60分で1時間。分が60をこえたら、時が1つすすむよ。",
    "分がひけないときは、1時間を60分にしてかんがえよう。",
    "分はあっているよ。時をもういちどかぞえよう。",
    "時はあっているよ。分をもういちどかぞえよう。",
    "(3)で、はりのうごきを見てみよう。",
};
static_assert(kHints.size() == static_cast<std::size_t>(PracticeVerdict::HandsHint) -
                                   static_cast<std::size_t>(PracticeVerdict::CarryHint) + 1);

constexpr const char* kSwappedHandsHint = "みじかいはりが「時」、ながいはりが「分」だよ。";

constexpr int kMinutesPerNumber = 5;
constexpr int kNumbersOnDial = 12;
constexpr int kHalfHour = 30;

// The number on the dial an hour hand reaches at `hour` o'clock, 12 at the top.
int NumberOfHour(int hour) {
    const int number = DialHour(hour);
    return number == 0 ? kNumbersOnDial : number;
}

bool SameDialHour(int a, int b) {
    return DialHour(a) == DialHour(b);
}

// The minutes that, in `problem`, are the number its minute hand points at taken for minutes
// or the other way round: the number and the minutes it stands for.
struct NumberAndMinutes {
    int number;
    int minutes;
};
NumberAndMinutes ConfusedNumber(int minute) {
    if (minute % kMinutesPerNumber == 0) {
        return {minute / kMinutesPerNumber, minute};
    }
    return {minute, minute * kMinutesPerNumber};
}

PracticeVerdict JudgeClock(const PracticeProblem& problem, int hour, int minute) {
    const PracticeAnswer right = RightAnswer(problem);
    const bool hoursRight = SameDialHour(hour, right.hour);
    const bool minutesRight = minute == right.minute;
    if (hoursRight && minutesRight) {
        return PracticeVerdict::Right;
    }
    if (SameDialHour(hour, right.minute / kMinutesPerNumber) &&
        minute == DialHour(right.hour) * kMinutesPerNumber) {
        return PracticeVerdict::SwappedHandsHint;
    }
    if (hoursRight &&
        ((right.minute % kMinutesPerNumber == 0 && minute == right.minute / kMinutesPerNumber) ||
         minute == right.minute * kMinutesPerNumber)) {
        return PracticeVerdict::NumberAsMinutesHint;
    }
    if (minutesRight && right.minute >= kHalfHour && SameDialHour(hour, right.hour + 1)) {
        return PracticeVerdict::NextHourHint;
    }
    if (minutesRight) {
        return PracticeVerdict::HoursHint;
    }
    if (hoursRight) {
        return PracticeVerdict::MinutesHint;
    }
    return PracticeVerdict::HandsHint;
}

std::string HintText(const PracticeProblem& problem, PracticeVerdict verdict) {
    const PracticeAnswer right = RightAnswer(problem);
    switch (verdict) {
        case PracticeVerdict::SwappedHandsHint:
            return kSwappedHandsHint;
        case PracticeVerdict::NumberAsMinutesHint: {
            const NumberAndMinutes confused = ConfusedNumber(right.minute);
            return "ながいはりが " + std::to_string(confused.number) + "を さしていたら " +
                   std::to_string(confused.minutes) + "分。すうじの 5ばいが 分だよ。";
        }
        case PracticeVerdict::NextHourHint:
            return "みじかいはりは まだ " + std::to_string(NumberOfHour(right.hour + 1)) +
                   "に とどいていないよ。";
        default:
            return kHints[static_cast<std::size_t>(verdict) -
                          static_cast<std::size_t>(PracticeVerdict::CarryHint)];
    }
}

// A time of day's hours go round the dial: the hour after 11 is 0.
int HourAfter(const PracticeProblem& problem, int hour) {
    return problem.unknown == QuantityElapsed ? hour + 1 : DialHour(hour + 1);
}

// What taking the smaller minutes from the larger gives, where a problem borrows instead.
int ReversedMinutes(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return (problem.unknown == QuantityStart ? t.elapsedMinutes : t.startMinute) - t.endMinute;
}

}  // namespace

PracticeAnswer RightAnswer(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    switch (problem.unknown) {
        case QuantityStart:
            return {DialHour(t.startHour), t.startMinute};
        case QuantityEnd:
            return {DialHour(t.endHour), t.endMinute};
        default:
            return {t.elapsedHours, t.elapsedMinutes};
    }
}

PracticeVerdict JudgeAnswer(const PracticeProblem& problem, int hour, int minute) {
    if (problem.kind != PracticeKind::Find) {
        return JudgeClock(problem, hour, minute);
    }
    const PracticeAnswer right = RightAnswer(problem);
    const bool hoursRight = hour == right.hour;
    const bool minutesRight = minute == right.minute;
    if (hoursRight && minutesRight) {
        return PracticeVerdict::Right;
    }
    if (minutesRight && HourAfter(problem, hour) == right.hour && Carries(problem)) {
        return PracticeVerdict::CarryHint;
    }
    if ((hour == HourAfter(problem, right.hour) || minute == ReversedMinutes(problem)) &&
        Borrows(problem)) {
        return PracticeVerdict::BorrowHint;
    }
    if (minutesRight) {
        return PracticeVerdict::HoursHint;
    }
    if (hoursRight) {
        return PracticeVerdict::MinutesHint;
    }
    return PracticeVerdict::HandsHint;
}

std::string VerdictText(const PracticeProblem& problem, PracticeVerdict verdict) {
    if (verdict == PracticeVerdict::Right) {
        return kRightText;
    }
    const PracticeAnswer right = RightAnswer(problem);
    const std::string answerText = problem.unknown == QuantityElapsed
                                       ? DurationText(right.hour, right.minute)
                                       : TimeOfDayText(right.hour, right.minute);
    return kAnswerOpening + answerText + kAnswerClosing + HintText(problem, verdict);
}
