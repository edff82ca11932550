#pragma once

#include "core/ClockHands.h"

#include <optional>

// The hands a child moves on a posed clock, and how the faces show their numerals.
struct MovableClock {
    // The hour the hands show: with a placed short hand, the hour it stands at or past.
    int Hour() const;
    int Minute() const;
    // Where the short hand is drawn.
    int ShortHandAngle() const;
    // The window menu's numerals, or practice below level 5 while a problem is posed.
    bool NumeralsShown(bool posed) const { return numeralsOn || (posed && practiceNumerals); }
    // The hand a press at (dx, dy) from the centre takes.
    ClockHand HandUnder(int dx, int dy, HandLengths lengths) const;
    // Turns the held hand to `angle`, the time kept within `range`; whether the hands moved.
    bool DragTo(int angle, const DialRange& range);
    // Moves the hands by a dial key within `range`.
    void Key(DialKey key, const DialRange& range);
    // Once the answer is judged, a placed short hand one step nearer its goal; whether it moved.
    bool SlideHourHand();

    // Minutes from 0:00; an end on the dial's next turn keeps its turn. With a placed short hand
    // only the minute hand's 0 to 59: it carries nothing into the hour.
    int minutes = 0;
    // The short hand's place when the child places it too, as HourHandPlaceAtAngle gives it;
    // none while it is geared to the minute hand.
    std::optional<int> hourHand;
    // Where a placed short hand slides to once the answer is judged: its true place.
    std::optional<int> hourHandGoal;
    // The minutes a hand moves by, the posed level's.
    int step = 1;
    // The hand the pointer holds while dragging.
    ClockHand held{};
    // The window menu's "すうじ"; the faces show their numerals. Off at start-up.
    bool numeralsOn = false;
    // Practice below level 5 shows them on its faces whatever the menu says.
    bool practiceNumerals = false;
};
