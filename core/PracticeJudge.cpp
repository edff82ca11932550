#include "core/PracticeJudge.h"

#include "core/TimeText.h"
#include "core/TimeUnits.h"

namespace {

constexpr const char* kRightText = "せいかい！";
constexpr const char* kNearMissOpening = "おしい！ ";
constexpr const char* kAnswerOpening = "こたえは ";
constexpr const char* kChildAnswerOpening = "。きみのこたえは ";
constexpr const char* kAnswerClosing = "。\n";

constexpr const char* kNoAnswerText = "こたえを入力しましょう。";
constexpr const char* kNoHourText = "「時」も入力しましょう。";
constexpr const char* kNoElapsedHoursText =
    "「時間」も入力しましょう。1時間より みじかいときは 0 です。";
constexpr const char* kNoMinuteText = "「分」も入力しましょう。ちょうどのときは 0 です。";

// A time of day's hours go round the dial: the hour after 11 is 0.
int HourAfter(const PracticeProblem& problem, int hour) {
    return problem.unknown == QuantityElapsed ? hour + 1 : DialHour(hour + 1);
}

// What taking the smaller minutes from the larger gives, where a problem borrows instead.
int ReversedMinutes(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return (problem.unknown == QuantityStart ? t.elapsedMinutes : t.startMinute) - t.endMinute;
}

bool IsTimeAsWritten(int hour, int minute, int timeHour, int timeMinute) {
    return hour == DialHour(timeHour) && minute == timeMinute;
}

bool AnswersWithATimeOfDay(const PracticeProblem& problem, int hour, int minute) {
    const LessonTimes& t = problem.times;
    return problem.unknown == QuantityElapsed &&
           (IsTimeAsWritten(hour, minute, t.startHour, t.startMinute) ||
            IsTimeAsWritten(hour, minute, t.endHour, t.endMinute));
}

// The time of day the elapsed time gives when it is counted from the known time the wrong way.
bool CountsTheWrongWay(const PracticeProblem& problem, int hour, int minute) {
    const LessonTimes& t = problem.times;
    const int elapsed = t.elapsedHours * kMinutesPerHour + t.elapsedMinutes;
    int wrong = 0;
    if (problem.unknown == QuantityEnd) {
        wrong = t.startHour * kMinutesPerHour + t.startMinute - elapsed;
    } else if (problem.unknown == QuantityStart) {
        wrong = t.endHour * kMinutesPerHour + t.endMinute + elapsed;
    } else {
        return false;
    }
    wrong = (wrong % kMinutesPerTurn + kMinutesPerTurn) % kMinutesPerTurn;
    return hour == wrong / kMinutesPerHour && minute == wrong % kMinutesPerHour;
}

bool IsNearMiss(PracticeVerdict verdict) {
    switch (verdict) {
        case PracticeVerdict::CarryHint:
        case PracticeVerdict::BorrowHint:
        case PracticeVerdict::HoursHint:
        case PracticeVerdict::MinutesHint:
            return true;
        case PracticeVerdict::Right:
        case PracticeVerdict::HandsHint:
        case PracticeVerdict::ElapsedIsATimeHint:
        case PracticeVerdict::WrongWayHint:
            return false;
    }
    return false;
}

// An elapsed time counts its hours in 時間, a time of day in 時.
const char* HintText(const PracticeProblem& problem, PracticeVerdict verdict) {
    const bool elapsed = problem.unknown == QuantityElapsed;
    switch (verdict) {
        case PracticeVerdict::CarryHint:
            return "60分で1時間。分が60をこえたら、時が1つすすむよ。";
        case PracticeVerdict::BorrowHint:
            return "分がひけないときは、1時間を60分にしてかんがえよう。";
        case PracticeVerdict::HoursHint:
            return elapsed ? "分はあっているよ。時間をもういちどかぞえよう。"
                           : "分はあっているよ。時をもういちどかぞえよう。";
        case PracticeVerdict::MinutesHint:
            return elapsed ? "時間はあっているよ。分をもういちどかぞえよう。"
                           : "時はあっているよ。分をもういちどかぞえよう。";
        case PracticeVerdict::HandsHint:
            return "(3)で、はりのうごきを みてみよう。";
        case PracticeVerdict::ElapsedIsATimeHint:
            return "かかった時間は、はじまりから おわりまでの ながさだよ。";
        case PracticeVerdict::WrongWayHint:
            return problem.unknown == QuantityStart ? "はじまりは おわりより まえの 時こくだよ。"
                                                    : "おわりは はじまりより あとの 時こくだよ。";
        case PracticeVerdict::Right:
            break;
    }
    return "";
}

std::string AnswerText(const PracticeProblem& problem, PracticeAnswer answer) {
    return problem.unknown == QuantityElapsed ? DurationText(answer.hour, answer.minute)
                                              : TimeOfDayText(answer.hour, answer.minute);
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
    // Mistakes about what is asked come before mistakes in the counting.
    if (AnswersWithATimeOfDay(problem, hour, minute)) {
        return PracticeVerdict::ElapsedIsATimeHint;
    }
    if (CountsTheWrongWay(problem, hour, minute)) {
        return PracticeVerdict::WrongWayHint;
    }
    if (minutesRight && HourAfter(problem, hour) == right.hour && Carries(problem)) {
        return PracticeVerdict::CarryHint;
    }
    // With the minutes right there was no borrowing to get wrong, whatever the hour says.
    if (!minutesRight &&
        (hour == HourAfter(problem, right.hour) || minute == ReversedMinutes(problem)) &&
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

std::string VerdictText(const PracticeProblem& problem, PracticeAnswer answer,
                        PracticeVerdict verdict) {
    if (verdict == PracticeVerdict::Right) {
        return kRightText;
    }
    const std::string opening = IsNearMiss(verdict) ? kNearMissOpening : "";
    return opening + kAnswerOpening + AnswerText(problem, RightAnswer(problem)) +
           kChildAnswerOpening + AnswerText(problem, answer) + kAnswerClosing +
           HintText(problem, verdict);
}

std::optional<std::string> MissingAnswerText(const PracticeProblem& problem, bool hourEmpty,
                                             bool minuteEmpty) {
    if (hourEmpty && minuteEmpty) {
        return kNoAnswerText;
    }
    if (hourEmpty) {
        return problem.unknown == QuantityElapsed ? kNoElapsedHoursText : kNoHourText;
    }
    if (minuteEmpty) {
        return kNoMinuteText;
    }
    return std::nullopt;
}
