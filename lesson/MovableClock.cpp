#include "lesson/MovableClock.h"

#include "core/TimeUnits.h"

int MovableClock::Hour() const {
    return SplitMinutes(minutes).hours;
}

int MovableClock::Minute() const {
    return SplitMinutes(minutes).minutes;
}

int MovableClock::DraggedTo(int angle, const DialRange& range) const {
    return DragHand(minutes, held, angle, step, range);
}

int MovableClock::KeyedTo(DialKey key, const DialRange& range) const {
    return KeyedHand(minutes, key, step, range);
}
