#pragma once

#include <string>

// How the lesson writes a time for a child to read, the way school books do: a time of day
// by its dial hour ("3時40分", "10時" on the hour), a length of time by hours and minutes
// ("1時間15分", "1時間", "15分", "0分").

// `hour` may stand on the dial's next turn (12 to 23); it is written as the dial shows it.
std::string TimeOfDayText(int hour, int minute);
std::string DurationText(int hours, int minutes);

// The number the hour hand stands at or past at `hour` o'clock, as a child reads a clock:
// 1 to 12, 12 at the top, where the keys write the hour 0.
int ClockHour(int hour);

// A time of day as a child reads it off a clock: "12時25分" where the keyed lesson writes
// "0時25分".
std::string ClockTimeText(int hour, int minute);
