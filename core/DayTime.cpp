/*
 * Splits a minute of the day into half, dial hour and minute, and joins them again. The functions
 * reduce their input through MinuteOfDay first, so times before midnight or past the day's end are
 * accepted too.
 */
#include "core/DayTime.h"

#include "core/FloorDivision.h"
#include "core/TimeUnits.h"

const char* DayHalfText(DayHalf half) {
    return half == DayHalf::Morning ? "午前" : "午後";
}

int MinuteOfDay(int minutes) {
    return FloorMod(minutes, kMinutesPerDay);
}

int MinuteOfDay(DayHalf half, int dialHour, int minute) {
    const int turn = half == DayHalf::Morning ? 0 : kMinutesPerTurn;
    return MinuteOfDay(turn + dialHour * kMinutesPerHour + minute);
}

DayHalf HalfOf(int minuteOfDay) {
    return MinuteOfDay(minuteOfDay) < kMinutesPerTurn ? DayHalf::Morning : DayHalf::Afternoon;
}

int DialHourOf(int minuteOfDay) {
    // Minute 780 leaves 60 after the half is taken off, so the hour is 1.
    return SplitMinutes(MinuteOfDay(minuteOfDay) % kMinutesPerTurn).hours;
}

int MinuteOf(int minuteOfDay) {
    return SplitMinutes(MinuteOfDay(minuteOfDay)).minutes;
}

std::string DayTimeText(int minuteOfDay) {
    std::string text = DayHalfText(HalfOf(minuteOfDay));
    text += std::to_string(DialHourOf(minuteOfDay)) + "時";
    if (const int minute = MinuteOf(minuteOfDay); minute != 0) {
        text += std::to_string(minute) + "分";
    }
    return text;
}

// From 1380 to 60 the difference is -1320, which wraps to 120.
int MinutesFromTo(int startMinuteOfDay, int endMinuteOfDay) {
    return MinuteOfDay(endMinuteOfDay - startMinuteOfDay);
}
