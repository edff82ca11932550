/*
 * Turns pointer positions and keys into new clock times, with integer minutes and angles in and
 * out and floating point only inside the geometry. A press goes through HandAt to pick a hand; a
 * drag then passes the pointer's angle and the current time to DragHand, which adds a signed move
 * and fits the sum to the range. Keys take the same last step through WithinRange. An hour hand
 * placed apart is handled by separate functions that reduce it to one turn. Nothing is stored
 * here, so the caller carries the time from call to call.
 */
#include "core/ClockHands.h"

#include "core/FloorDivision.h"
#include "core/TimeUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kTenthsPerDegree = 10;
constexpr int kHourHandTenthsPerMinute = kTenthsPerTurn / kMinutesPerTurn;
// A child's fingertip covers about a centimetre: this far from a hand, its tip included, still
// takes it.
constexpr double kGrabPixels = 24;

// The difference from `from` to `to` on a circle of `size`, the shorter way; half a turn goes on.
int ShorterWay(int from, int to, int size) {
    // FloorMod keeps a negative difference on the circle: from 55 to 5 of 60 gives 10, and from 5
    // to 55 gives 50, returned as -10.
    const int forward = FloorMod(to - from, size);
    return forward > size / 2 ? forward - size : forward;
}

// From the point to the segment from the centre to `reach` pixels along `angle`.
double DistanceToHand(double dx, double dy, int angle, double reach) {
    const double radians = angle * std::numbers::pi / (kTenthsPerTurn / 2);
    const double ux = std::sin(radians);
    const double uy = -std::cos(radians);
    // The clamp ends the hand at the centre and the tip; without it, points behind the centre or
    // beyond the tip would count as near.
    const double along = std::clamp(dx * ux + dy * uy, 0.0, reach);
    return std::hypot(dx - along * ux, dy - along * uy);
}

int AngleBetween(int a, int b) {
    return std::abs(ShorterWay(a, b, kTenthsPerTurn));
}

// To the next multiple of `step` after `minutes`, or the one before.
int NextStep(int minutes, int step) {
    // A time already on a multiple still moves: with step 5, both 5 and 7 go on to 10.
    return (FloorDiv(minutes, step) + 1) * step;
}

int StepBefore(int minutes, int step) {
    // Rounds up before taking one step off, so with step 5 both 10 and 7 go back to 5.
    return (FloorDiv(minutes + step - 1, step) - 1) * step;
}

}  // namespace

int HourHandAngle(int hour, int minute) {
    return (hour * kMinutesPerHour + minute) * kHourHandTenthsPerMinute;
}

int MinuteHandAngle(int minute) {
    return minute * kTenthsPerMinute;
}

int PointAngle(int dx, int dy) {
    // Swapping the arguments and negating dy puts zero at twelve, clockwise. The negation is on an
    // int, so the centre gives atan2(0, 0), which is 0.
    const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    return FloorMod(static_cast<int>(std::lround(degrees * kTenthsPerDegree)), kTenthsPerTurn);
}

int MinuteAtAngle(int angle, int step) {
    const int stepTenths = step * kTenthsPerMinute;
    // With step 5, angle 3450 gives (3450 + 150) / 300 = 12 steps, minute 60, which the last line
    // turns into 0.
    const int steps = FloorDiv(FloorMod(angle, kTenthsPerTurn) + stepTenths / 2, stepTenths);
    return FloorMod(steps * step, kMinutesPerHour);
}

ClockHand HandAt(int minutes, int dx, int dy, HandLengths lengths) {
    return HandAt(FloorMod(minutes, kMinutesPerTurn), FloorMod(minutes, kMinutesPerHour), dx, dy,
                  lengths);
}

ClockHand HandAt(int hourHandPlace, int minute, int dx, int dy, HandLengths lengths) {
    const int hourAngle = HourHandAngle(0, hourHandPlace);
    const int minuteAngle = MinuteHandAngle(minute);
    const bool nearHour = DistanceToHand(dx, dy, hourAngle, lengths.hour) <= kGrabPixels;
    const bool nearMinute = DistanceToHand(dx, dy, minuteAngle, lengths.minute) <= kGrabPixels;
    if (nearHour && nearMinute) {
        const int pointer = PointAngle(dx, dy);
        const int hourOff = AngleBetween(pointer, hourAngle);
        const int minuteOff = AngleBetween(pointer, minuteAngle);
        if (hourOff != minuteOff) {
            return hourOff < minuteOff ? ClockHand::Hour : ClockHand::Minute;
        }
        // Hands on top of each other: the one whose tip the finger is nearer.
        const double reach = std::hypot(dx, dy);
        // On the plain face, 100 pixels out is 25 from the hour tip and 35 from the minute tip, so
        // the hour hand is taken; a tie goes to the minute hand.
        return std::abs(reach - lengths.hour) < std::abs(reach - lengths.minute)
                   ? ClockHand::Hour
                   : ClockHand::Minute;
    }
    return nearMinute ? ClockHand::Minute : nearHour ? ClockHand::Hour : ClockHand::None;
}

DialRange WholeDial() {
    return {0, kMinutesPerTurn - 1, true};
}

DialRange OneTurnFrom(int start) {
    return {start, start + kMinutesPerTurn - 1, false};
}

int WithinRange(int minutes, const DialRange& range) {
    if (range.wraps) {
        // On the whole dial 720 becomes 0 and -5 becomes 715.
        return range.first + FloorMod(minutes - range.first, range.last - range.first + 1);
    }
    return std::clamp(minutes, range.first, range.last);
}

int DialReadingInRange(int reading, const DialRange& range) {
    // The first reading at or after the range's start: from 600, reading 60 becomes 780. In a
    // range shorter than a turn this may pass the end, and WithinRange then brings it back.
    return WithinRange(range.first + FloorMod(reading - range.first, kMinutesPerTurn), range);
}

int DragHand(int minutes, ClockHand hand, int angle, int step, const DialRange& range) {
    int moved = minutes;
    if (hand == ClockHand::Minute) {
        // Adding a signed move to the unreduced time keeps the turns: 55 dragged to minute 5
        // becomes 65.
        moved += ShorterWay(FloorMod(minutes, kMinutesPerHour), MinuteAtAngle(angle, step),
                            kMinutesPerHour);
    } else if (hand == ClockHand::Hour) {
        // The hour whose hand, with the minutes kept, lies nearest the pointer.
        const int minute = FloorMod(minutes, kMinutesPerHour);
        const int pointed = FloorMod(angle, kTenthsPerTurn) / kHourHandTenthsPerMinute;
        // Taking the minutes off first allows for the hand's place between numerals: at 2:50,
        // pointing at three gives (180 - 50 + 30) / 60 = 2, so the hour stays. The result can be
        // -1, which ShorterWay reads as 11.
        const int hour = FloorDiv(pointed - minute + kMinutesPerHour / 2, kMinutesPerHour);
        const int current = FloorDiv(minutes, kMinutesPerHour);
        moved += kMinutesPerHour * ShorterWay(current, hour, kHoursPerTurn);
    }
    return WithinRange(moved, range);
}

int KeyedHand(int minutes, DialKey key, int step, const DialRange& range) {
    switch (key) {
        case DialKey::StepBack:
            return WithinRange(StepBefore(minutes, step), range);
        case DialKey::StepOn:
            return WithinRange(NextStep(minutes, step), range);
        case DialKey::PageBack:
            return WithinRange(StepBefore(minutes, kPageStepMinutes), range);
        case DialKey::PageOn:
            return WithinRange(NextStep(minutes, kPageStepMinutes), range);
        case DialKey::HourBack:
            return WithinRange(minutes - kMinutesPerHour, range);
        case DialKey::HourOn:
            return WithinRange(minutes + kMinutesPerHour, range);
        case DialKey::Midnight:
            // Rounds the range's start up to a whole turn: 600 gives 720, and 0 stays 0.
            return WithinRange(
                kMinutesPerTurn * FloorDiv(range.first + kMinutesPerTurn - 1, kMinutesPerTurn),
                range);
    }
    return minutes;
}

int HourHandPlaceAtAngle(int angle) {
    // Half of 5 is 2 in integers, so angle 2 gives place 0 and angle 3 gives place 1. Angle 3598
    // rounds to 720, hence the reduction below.
    const int place = FloorDiv(FloorMod(angle, kTenthsPerTurn) + kHourHandTenthsPerMinute / 2,
                               kHourHandTenthsPerMinute);
    return FloorMod(place, kMinutesPerTurn);
}

int HourHandPlace(int hour, int minute) {
    return FloorMod(hour * kMinutesPerHour + minute, kMinutesPerTurn);
}

int KeyedHourHand(int place, DialKey key) {
    switch (key) {
        case DialKey::HourOn:
            return FloorMod(NextStep(place, kHourHandMarkMinutes), kMinutesPerTurn);
        case DialKey::HourBack:
            return FloorMod(StepBefore(place, kHourHandMarkMinutes), kMinutesPerTurn);
        case DialKey::Midnight:
            return 0;
        default:
            return place;
    }
}

int HourHandSlidTowards(int place, int goal) {
    const int way = ShorterWay(place, goal, kMinutesPerTurn);
    // From 700 to 10 the way is 30, so the hand passes 712 and 4 before it lands on 10; at the
    // goal it stays.
    return FloorMod(place + std::clamp(way, -kHourHandMarkMinutes, kHourHandMarkMinutes),
                    kMinutesPerTurn);
}
