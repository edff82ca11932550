#pragma once

// How far the minute hand travels from a start time to an end time on the dial: forward, and
// onto the dial's next turn where the end would otherwise lie before the start, so never
// negative. Hours are taken as the lesson holds them, an end hour of 12 to 23 on the next turn.
// The spiral, the time ruler and its marker all measure with this one rule, so that they can
// never disagree about what the clocks show.
int MinutesOnDial(int startHour, int startMinute, int endHour, int endMinute);
