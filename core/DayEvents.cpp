#include "core/DayEvents.h"

#include "core/DayTime.h"
#include "core/TimeUnits.h"

#include <array>

namespace {

// Each names one stretch the child knows from its own day; none gives the half away in its
// words (ごぜんちゅう would).
constexpr std::array kEvents = {
    DayEvent{"よなか", 0, 3}, DayEvent{"あさ", 4, 9},       DayEvent{"ひるまえ", 10, 11},
    DayEvent{"ひる", 12, 14}, DayEvent{"おやつの", 15, 15}, DayEvent{"ゆうがた", 16, 18},
    DayEvent{"よる", 19, 23},
};

constexpr bool CoversTheDayInOrder() {
    int next = 0;
    for (const DayEvent& event : kEvents) {
        if (event.firstHour != next || event.lastHour < event.firstHour) {
            return false;
        }
        next = event.lastHour + 1;
    }
    return next == kHoursPerDay;
}
static_assert(CoversTheDayInOrder());

}  // namespace

std::span<const DayEvent> DayEvents() {
    return kEvents;
}

const DayEvent& DayEventAt(int minuteOfDay) {
    const int hour = MinuteOfDay(minuteOfDay) / kMinutesPerHour;
    for (const DayEvent& event : kEvents) {
        if (hour <= event.lastHour) {
            return event;
        }
    }
    return kEvents.back();
}
