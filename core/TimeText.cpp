#include "core/TimeText.h"

#include "core/TimeSolver.h"

std::string TimeOfDayText(int hour, int minute) {
    std::string text = std::to_string(DialHour(hour)) + "時";
    if (minute != 0) {
        text += std::to_string(minute) + "分";
    }
    return text;
}

std::string DurationText(int hours, int minutes) {
    std::string text;
    if (hours != 0) {
        text = std::to_string(hours) + "時間";
    }
    if (minutes != 0 || hours == 0) {
        text += std::to_string(minutes) + "分";
    }
    return text;
}
