#include "core/PracticeJudge.h"

#include "core/DayTime.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <algorithm>
#include <array>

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

// A child who takes an hour for 100 minutes writes 1時間20分 as 120分, as the digits stand.
constexpr int kHundred = 100;

constexpr int kMinutesPerNumber = 5;
constexpr int kHalfHour = 30;
// Counting by fives is shown up to this many numbers, then left to go on ("5、10、15…").
constexpr int kFivesShown = 3;

bool SameDialHour(int a, int b) {
    return DialHour(a) == DialHour(b);
}

// "5、10、15…と 5ずつ かぞえて ": the count of fives that takes a child from 12 to the number
// `number`, for children who have not learned to multiply. Nothing to count for the first.
std::string CountByFives(int number) {
    if (number <= 1) {
        return "";
    }
    std::string text;
    for (int n = 1; n <= std::min(number, kFivesShown); ++n) {
        text += (n > 1 ? "、" : "") + std::to_string(n * kMinutesPerNumber);
    }
    if (number > kFivesShown) {
        text += "…";
    }
    return text + "と " + std::to_string(kMinutesPerNumber) + "ずつ かぞえて ";
}

// Where the hour hand stands at `hour`:`minute`, as the child should have placed it: on the
// number at o'clock, otherwise between it and the next.
std::string HourHandPlaceText(int hour, int minute) {
    std::string text = ClockTimeText(hour, minute) + "の みじかいはりは、";
    if (minute == 0) {
        return text + "ちょうど " + std::to_string(ClockHour(hour)) + "を さすよ。";
    }
    return text + std::to_string(ClockHour(hour)) + "と " + std::to_string(ClockHour(hour + 1)) +
           "の あいだだよ。";
}

// The number the minute hand was at, or taken to be at, and the minutes it stands for: the
// smaller of the answer's and the child's minutes is the number, the larger its minutes.
std::string NumberAsMinutesText(const PracticeProblem& problem, int rightMinute, int childMinute) {
    const int number = std::min(rightMinute, childMinute);
    const std::string minutes = std::to_string(number * kMinutesPerNumber) + "分";
    const std::string numberText = std::to_string(number);
    if (problem.kind == PracticeKind::Read) {
        return "ながいはりが " + numberText + "なら、" + CountByFives(number) + minutes + "だよ。";
    }
    // Set on the number for as many minutes, or on as many minutes for the number.
    if (childMinute > rightMinute) {
        return "ながいはりを " + numberText + "に あわせると、" + CountByFives(number) + minutes +
               "だよ。";
    }
    return minutes + "は、ながいはりを " + CountByFives(number) + numberText + "に あわせよう。";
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
    return PracticeVerdict::HowToReadHint;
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

// The minutes carried into the hour, and the hour not moved on.
bool ForgetsTheCarry(const PracticeProblem& problem, int hour, int minute) {
    const PracticeAnswer right = RightAnswer(problem);
    return Carries(problem) && minute == right.minute && HourAfter(problem, hour) == right.hour;
}

// An hour broken into 60 minutes and the minutes worked out right, but the hour not taken away.
bool KeepsTheBrokenHour(const PracticeProblem& problem, int hour, int minute) {
    const PracticeAnswer right = RightAnswer(problem);
    return Borrows(problem) && minute == right.minute && hour == HourAfter(problem, right.hour);
}

// A time read or set, or a time found on the dial, by its hour and minute alone.
PracticeVerdict JudgeOnTheDial(const PracticeProblem& problem, int hour, int minute) {
    if (problem.kind != PracticeKind::Find) {
        return JudgeClock(problem, hour, minute);
    }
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
        // Half an hour, or six and a half, counted the wrong way ends where the hour left
        // behind by a carry or a borrow does: the slip is the likelier mistake.
        if (ForgetsTheCarry(problem, hour, minute)) {
            return PracticeVerdict::CarryHint;
        }
        return KeepsTheBrokenHour(problem, hour, minute) ? PracticeVerdict::BorrowHint
                                                         : PracticeVerdict::WrongWayHint;
    }
    if (ForgetsTheCarry(problem, hour, minute)) {
        return PracticeVerdict::CarryHint;
    }
    // Unless it is also the wrong way's answer, one with the minutes right is told its minutes
    // are right: the hours alone are to count again, whatever a borrow did to them.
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

int Minutes(int hours, int minutes) {
    return hours * kMinutesPerHour + minutes;
}

bool SameLength(PracticeAnswer answer, int minutes) {
    const HoursAndMinutes length = SplitMinutes(minutes);
    return answer.hour == length.hours && answer.minute == length.minutes;
}

// The minutes a length problem gives: the one to turn, or the two to add.
int GivenMinutes(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    return Minutes(t.startHour, t.startMinute);
}

// 80分 as 0時間80分 or, past 100, 130分 as 1時間30分; 1時間20分 as 120分.
bool TakesAnHourForAHundred(const PracticeProblem& problem, PracticeAnswer answer) {
    const int given = GivenMinutes(problem);
    if (problem.kind == PracticeKind::ToHoursAndMinutes) {
        return answer.hour == given / kHundred && answer.minute == given % kHundred;
    }
    const LessonTimes& t = problem.times;
    return problem.kind == PracticeKind::ToMinutes && answer.hour == 0 &&
           answer.minute == t.startHour * kHundred + t.startMinute;
}

// The hours and the minutes added apart, the minutes left at 60 or more.
bool LeavesMinutesUncarried(const PracticeProblem& problem, PracticeAnswer answer) {
    const LessonTimes& t = problem.times;
    return problem.kind == PracticeKind::AddLengths &&
           t.startMinute + t.endMinute >= kMinutesPerHour &&
           answer.hour == t.startHour + t.endHour && answer.minute == t.startMinute + t.endMinute;
}

// Only the half is wrong, or missing: the right hour and minute of a time of day, or the half
// alone asked.
bool SwapsTheHalves(const PracticeProblem& problem, PracticeAnswer answer) {
    const PracticeAnswer right = RightAnswer(problem);
    if (!AnswersWithDayHalf(problem) || answer.half == right.half) {
        return false;
    }
    return problem.kind == PracticeKind::WhichHalf ||
           (answer.hour == right.hour && answer.minute == right.minute);
}

// The start's and the end's times on the dial taken the one from the other, as if the end were
// before the start: 午前11時 to 午後1時 as 10時間, 午前10時25分 to 午後1時15分 as 9時間10分. The
// hours alone so taken, with the minutes right, are the same mistake.
bool TakesTheClockNumbersApart(const PracticeProblem& problem, PracticeAnswer answer) {
    if (!TellsDayHalf(problem) || problem.unknown != QuantityElapsed) {
        return false;
    }
    const int startOnDial = StartOfDay(problem) % kMinutesPerTurn;
    const int endOnDial = EndOfDay(problem) % kMinutesPerTurn;
    if (endOnDial >= startOnDial) {
        return false;
    }
    const PracticeAnswer right = RightAnswer(problem);
    const int hoursApart = DialHourOf(startOnDial) - DialHourOf(endOnDial);
    return SameLength(answer, startOnDial - endOnDial) ||
           (answer.minute == right.minute && answer.hour == hoursApart);
}

// The mistakes known for lengths of time and for the halves of the day, tried in order; the
// first that fits the answer gives the hint.
struct KnownMistake {
    bool (*fits)(const PracticeProblem&, PracticeAnswer);
    PracticeVerdict verdict;
};

constexpr std::array kDayAndLengthMistakes = {
    KnownMistake{SwapsTheHalves, PracticeVerdict::DayHalfSwappedHint},
    KnownMistake{TakesTheClockNumbersApart, PracticeVerdict::ClockNumberDifferenceHint},
    KnownMistake{TakesAnHourForAHundred, PracticeVerdict::HundredMinutesHint},
    KnownMistake{LeavesMinutesUncarried, PracticeVerdict::UncarriedLengthsHint},
};

std::optional<PracticeVerdict> KnownDayOrLengthMistake(const PracticeProblem& problem,
                                                       PracticeAnswer answer) {
    for (const KnownMistake& mistake : kDayAndLengthMistakes) {
        if (mistake.fits(problem, answer)) {
            return mistake.verdict;
        }
    }
    return std::nullopt;
}

// A length answered with neither a known mistake nor one part right, or turned into minutes
// and wrong: back to what an hour is.
PracticeVerdict JudgeLength(const PracticeProblem& problem, PracticeAnswer answer) {
    const PracticeAnswer right = RightAnswer(problem);
    if (!AnswersInMinutesOnly(problem)) {
        if (answer.minute == right.minute) {
            return PracticeVerdict::HoursHint;
        }
        if (answer.hour == right.hour) {
            return PracticeVerdict::MinutesHint;
        }
    }
    return PracticeVerdict::HandsHint;
}

// A hint names a near miss where the child's answer is the right one but for one slip: one
// part wrong, a carry, or 午前 and 午後 swapped on a time that is otherwise right.
bool IsNearMiss(const PracticeProblem& problem, PracticeVerdict verdict) {
    switch (verdict) {
        case PracticeVerdict::CarryHint:
        case PracticeVerdict::BorrowHint:
        case PracticeVerdict::HoursHint:
        case PracticeVerdict::MinutesHint:
        case PracticeVerdict::NextHourHint:          // the minutes are right
        case PracticeVerdict::UncarriedLengthsHint:  // the same length, not yet carried
            return true;
        case PracticeVerdict::DayHalfSwappedHint:
            return problem.kind != PracticeKind::WhichHalf;
        case PracticeVerdict::Right:
        case PracticeVerdict::HandsHint:
        case PracticeVerdict::ElapsedIsATimeHint:
        case PracticeVerdict::WrongWayHint:
        case PracticeVerdict::SwappedHandsHint:
        case PracticeVerdict::NumberAsMinutesHint:
        case PracticeVerdict::HowToReadHint:
        case PracticeVerdict::ClockNumberDifferenceHint:
        case PracticeVerdict::HundredMinutesHint:
            return false;
    }
    return false;
}

// "よなかの 12時から 正午までが 午前、正午から よなかの 12時までが 午後だよ。"
std::string DayHalvesText() {
    return std::string("よなかの 12時から 正午までが ") + DayHalfText(DayHalf::Morning) +
           "、正午から よなかの 12時までが " + DayHalfText(DayHalf::Afternoon) + "だよ。";
}

// Where the elapsed time crosses from one half to the other: noon from the morning, midnight
// from the afternoon.
std::string CrossingText(const PracticeProblem& problem) {
    const std::string crossing =
        HalfOf(StartOfDay(problem)) == DayHalf::Morning ? "正午" : "よなかの 12時";
    return crossing + "までの 時間と、" + crossing + "からの 時間を たそう。";
}

// An elapsed time counts its hours in 時間, a time of day in 時. A clock set has its own words,
// about the hands as the child placed them, wherever reading words would not fit.
std::string HintText(const PracticeProblem& problem, PracticeAnswer answer,
                     PracticeVerdict verdict) {
    const bool elapsed = problem.unknown == QuantityElapsed;
    const bool set = problem.kind == PracticeKind::Set;
    const PracticeAnswer right = RightAnswer(problem);
    switch (verdict) {
        case PracticeVerdict::CarryHint:
            return "60分で1時間。分が60をこえたら、時が1つすすむよ。";
        case PracticeVerdict::BorrowHint:
            return "分がひけないときは、1時間を60分にしてかんがえよう。";
        case PracticeVerdict::HoursHint:
            if (set) {
                return "ながいはりは あっているよ。" + HourHandPlaceText(right.hour, right.minute);
            }
            return elapsed ? "分はあっているよ。時間をもういちどかぞえよう。"
                           : "分はあっているよ。時をもういちどかぞえよう。";
        case PracticeVerdict::MinutesHint:
            if (set) {
                return "みじかいはりは あっているよ。ながいはりを もういちど あわせよう。";
            }
            return elapsed ? "時間はあっているよ。分をもういちどかぞえよう。"
                           : "時はあっているよ。分をもういちどかぞえよう。";
        case PracticeVerdict::HandsHint:
            if (IsLengthProblem(problem)) {
                return "1時間は 60分。60分ずつ かぞえよう。";
            }
            return "(3)で、はりのうごきを みてみよう。";
        case PracticeVerdict::ElapsedIsATimeHint:
            return "かかった時間は、はじまりから おわりまでの ながさだよ。";
        case PracticeVerdict::WrongWayHint:
            return problem.unknown == QuantityStart ? "はじまりは おわりより まえの 時こくだよ。"
                                                    : "おわりは はじまりより あとの 時こくだよ。";
        case PracticeVerdict::SwappedHandsHint:
            return set ? "みじかいはりと ながいはりが いれかわっているよ。"
                       : "みじかいはりが「時」、ながいはりが「分」だよ。";
        case PracticeVerdict::NumberAsMinutesHint:
            return NumberAsMinutesText(problem, right.minute, answer.minute);
        case PracticeVerdict::NextHourHint:
            if (set) {
                return HourHandPlaceText(right.hour, right.minute);
            }
            return "みじかいはりは まだ " + std::to_string(ClockHour(right.hour + 1)) +
                   "に とどいていないよ。";
        case PracticeVerdict::HowToReadHint:
            return set ? "みじかいはりで「時」、ながいはりで「分」を あわせよう。"
                       : "みじかいはりで「時」、ながいはりで「分」を よもう。";
        case PracticeVerdict::DayHalfSwappedHint:
            return DayHalvesText();
        case PracticeVerdict::ClockNumberDifferenceHint:
            return CrossingText(problem);
        case PracticeVerdict::HundredMinutesHint:
            return "1時間は 60分だよ。100分では ないよ。";
        case PracticeVerdict::UncarriedLengthsHint:
            return "分が 60を こえたら、60分を 1時間に しよう。";
        case PracticeVerdict::Right:
            break;
    }
    return "";
}

// A time of day told with its half is written with it, 正午 as 午後0時; one the child left
// without a half (which the lesson refuses to judge) is written as keyed.
std::string AnswerText(const PracticeProblem& problem, PracticeAnswer answer) {
    if (problem.kind == PracticeKind::WhichHalf) {
        return answer.half ? DayHalfText(*answer.half) : "";
    }
    if (problem.unknown == QuantityElapsed) {
        return DurationText(answer.hour, answer.minute);
    }
    if (answer.half && TellsDayHalf(problem)) {
        return DayHalfText(*answer.half) + TimeOfDayText(answer.hour, answer.minute);
    }
    return ClockTimeText(answer.hour, answer.minute);
}

}  // namespace

PracticeAnswer RightAnswer(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    const std::optional<DayHalf> startHalf = problem.startHalf;
    switch (problem.unknown) {
        case QuantityStart:
            return {DialHour(t.startHour), t.startMinute, startHalf};
        case QuantityEnd:
            return {DialHour(t.endHour), t.endMinute,
                    startHalf ? std::optional(HalfOf(EndOfDay(problem))) : std::nullopt};
        default:
            return {t.elapsedHours, t.elapsedMinutes};
    }
}

bool AnswersWithDayHalf(const PracticeProblem& problem) {
    return TellsDayHalf(problem) &&
           (problem.kind == PracticeKind::WhichHalf ||
            (problem.kind == PracticeKind::Find && problem.unknown != QuantityElapsed));
}

PracticeVerdict JudgeAnswer(const PracticeProblem& problem, PracticeAnswer answer) {
    const PracticeAnswer right = RightAnswer(problem);
    const bool halfRight = !AnswersWithDayHalf(problem) || answer.half == right.half;
    const bool timeRight = problem.kind == PracticeKind::WhichHalf ||
                           (answer.hour == right.hour && answer.minute == right.minute);
    if (halfRight && timeRight) {
        return PracticeVerdict::Right;
    }
    if (const std::optional<PracticeVerdict> mistake = KnownDayOrLengthMistake(problem, answer)) {
        return *mistake;
    }
    if (IsLengthProblem(problem)) {
        return JudgeLength(problem, answer);
    }
    // Past the half, a time of day is judged on the dial like any other.
    return JudgeOnTheDial(problem, answer.hour, answer.minute);
}

PracticeVerdict JudgeAnswer(const PracticeProblem& problem, int hour, int minute) {
    return JudgeAnswer(problem, PracticeAnswer{hour, minute});
}

std::string VerdictText(const PracticeProblem& problem, PracticeAnswer answer,
                        PracticeVerdict verdict) {
    if (verdict == PracticeVerdict::Right) {
        return kRightText;
    }
    const std::string opening = IsNearMiss(problem, verdict) ? kNearMissOpening : "";
    return opening + kAnswerOpening + AnswerText(problem, RightAnswer(problem)) +
           kChildAnswerOpening + AnswerText(problem, answer) + kAnswerClosing +
           HintText(problem, answer, verdict);
}

std::optional<std::string> MissingAnswerText(const PracticeProblem& problem, bool hourEmpty,
                                             bool minuteEmpty, bool halfEmpty) {
    const std::string halves = std::string("「") + DayHalfText(DayHalf::Morning) + "」か「" +
                               DayHalfText(DayHalf::Afternoon) + "」";
    if (problem.kind == PracticeKind::WhichHalf) {
        return halfEmpty ? std::optional(halves + "を 入力しましょう。") : std::nullopt;
    }
    std::string text;
    if (AnswersInMinutesOnly(problem)) {
        text = minuteEmpty ? kNoAnswerText : "";
    } else if (hourEmpty && minuteEmpty) {
        text = kNoAnswerText;
    } else if (hourEmpty) {
        text = problem.unknown == QuantityElapsed ? kNoElapsedHoursText : kNoHourText;
    } else if (minuteEmpty) {
        text = kNoMinuteText;
    }
    if (halfEmpty && AnswersWithDayHalf(problem)) {
        text += halves + "も 入力しましょう。";
    }
    return text.empty() ? std::nullopt : std::optional(text);
}
