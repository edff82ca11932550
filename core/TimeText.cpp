/*
 * Builds the Japanese wording of times and lengths from plain numbers; both time-of-day writers
 * share one helper and differ only in whether the top of the dial reads 0 or 12.
 */
#include "core/TimeText.h"

#include "core/TimeSolver.h"
#include "core/TimeUnits.h"

namespace {

std::string HourAndMinuteText(int hour, int minute) {
    std::string text = std::to_string(hour) + "時";
    if (minute != 0) {
        text += std::to_string(minute) + "分";
    }
    return text;
}

}  // namespace

std::string TimeOfDayText(int hour, int minute) {
    return HourAndMinuteText(DialHour(hour), minute);
}

std::string DurationText(int hours, int minutes) {
    std::string text;
    if (hours != 0) {
        text = std::to_string(hours) + "時間";
    }
    // A zero length must still say something, so 0 and 0 give "0分" while 1 and 0 give just "1時間".
    if (minutes != 0 || hours == 0) {
        text += std::to_string(minutes) + "分";
    }
    return text;
}

int ClockHour(int hour) {
    const int dialHour = DialHour(hour);
    return dialHour == 0 ? kHoursPerTurn : dialHour;
}

std::string ClockTimeText(int hour, int minute) {
    return HourAndMinuteText(ClockHour(hour), minute);
}
