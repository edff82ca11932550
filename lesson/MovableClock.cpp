/*
 * Keeps the time shown by a clock whose hands can be moved, and turns drags and keys into new hand
 * positions. While `hourHand` is empty, `minutes` holds the whole time and the short hand follows
 * from it; once it is set, the two hands move independently and `minutes` covers just one hour.
 */
#include "lesson/MovableClock.h"

#include "core/TimeUnits.h"

namespace {

// A minute hand turning apart from the short hand goes round its own hour.
constexpr DialRange kMinuteHandAlone{0, kMinutesPerHour - 1, true};

bool MovesShortHand(DialKey key) {
    return key == DialKey::HourOn || key == DialKey::HourBack || key == DialKey::Midnight;
}

}  // namespace

int MovableClock::Hour() const {
    return SplitMinutes(hourHand ? *hourHand : minutes).hours;
}

int MovableClock::Minute() const {
    return SplitMinutes(minutes).minutes;
}

// A placed hand's position is passed as minutes past hour 0, so 150 stands halfway between 2 and 3
// wherever the minute hand is.
int MovableClock::ShortHandAngle() const {
    return hourHand ? HourHandAngle(0, *hourHand) : HourHandAngle(Hour(), Minute());
}

ClockHand MovableClock::HandUnder(int dx, int dy, HandLengths lengths) const {
    return hourHand ? HandAt(*hourHand, Minute(), dx, dy, lengths)
                    : HandAt(minutes, dx, dy, lengths);
}

bool MovableClock::DragTo(int angle, const DialRange& range) {
    const int minutesBefore = minutes;
    const std::optional<int> hourHandBefore = hourHand;
    if (hourHand && held == ClockHand::Hour) {
        hourHand = HourHandPlaceAtAngle(angle);
    } else {
        minutes = DragHand(minutes, held, angle, step, hourHand ? kMinuteHandAlone : range);
    }
    return minutes != minutesBefore || hourHand != hourHandBefore;
}

void MovableClock::Key(DialKey key, const DialRange& range) {
    if (!hourHand) {
        minutes = KeyedHand(minutes, key, step, range);
        return;
    }
    if (MovesShortHand(key)) {
        hourHand = KeyedHourHand(*hourHand, key);
    }
    // Midnight moves both hands, so it passes through both branches; the hour keys leave `minutes`
    // alone.
    if (!MovesShortHand(key) || key == DialKey::Midnight) {
        minutes = KeyedHand(minutes, key, step, kMinuteHandAlone);
    }
}

// Moves one step a call. The step that reaches the goal still returns true, and the next call
// returns false.
bool MovableClock::SlideHourHand() {
    if (!hourHand || !hourHandGoal || *hourHand == *hourHandGoal) {
        return false;
    }
    hourHand = HourHandSlidTowards(*hourHand, *hourHandGoal);
    return true;
}
