#pragma once

#include "core/ClockHands.h"

// The hands a child moves on a posed clock, and how the faces show their numerals.
struct MovableClock {
    int Hour() const;
    int Minute() const;
    // The window menu's numerals, or practice below level 5 while a problem is posed.
    bool NumeralsShown(bool posed) const { return numeralsOn || (posed && practiceNumerals); }
    // Where the held hand, turned to `angle`, puts the hands within `range`.
    int DraggedTo(int angle, const DialRange& range) const;
    // Where a dial key puts the hands within `range`.
    int KeyedTo(DialKey key, const DialRange& range) const;

    // Minutes from 0:00; an end on the dial's next turn keeps its turn.
    int minutes = 0;
    // The minutes a hand moves by, the posed level's.
    int step = 1;
    // The hand the pointer holds while dragging.
    ClockHand held{};
    // The window menu's "すうじ"; the faces show their numerals. Off at start-up.
    bool numeralsOn = false;
    // Practice below level 5 shows them on its faces whatever the menu says.
    bool practiceNumerals = false;
};
