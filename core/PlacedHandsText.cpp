/*
 * Divides the short hand's place by the minutes of an hour: 405 gives hour 6 with 45 left over, so
 * between 6 and 7.
 */
#include "core/PlacedHandsText.h"

#include "core/TimeText.h"
#include "core/TimeUnits.h"

std::string PlacedHandsText(int hourHandPlace, int minute) {
    const int hour = hourHandPlace / kMinutesPerHour;
    const std::string text = ClockTimeText(hour, minute) + "、みじかいはりは ";
    if (hourHandPlace % kMinutesPerHour == 0) {
        return text + std::to_string(ClockHour(hour));
    }
    return text + std::to_string(ClockHour(hour)) + "と " + std::to_string(ClockHour(hour + 1)) +
           "の あいだ";
}
