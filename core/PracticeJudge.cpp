#include "core/PracticeJudge.h"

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
static_assert(kHints.size() == static_cast<std::size_t>(kPracticeVerdictCount) -
                                   static_cast<std::size_t>(PracticeVerdict::CarryHint));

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
    const char* hint = kHints[static_cast<std::size_t>(verdict) -
                              static_cast<std::size_t>(PracticeVerdict::CarryHint)];
    return kAnswerOpening + answerText + kAnswerClosing + hint;
}
