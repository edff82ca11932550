#pragma once

#include <string>

// How the lesson writes a time for a child to read, the way school books do: a time of day
// by its dial hour ("3時40分", "10時" on the hour), a length of time by hours and minutes
// ("1時間15分", "1時間", "15分", "0分").

// `hour` may stand on the dial's next turn (12 to 23); it is written as the dial shows it.
std::string TimeOfDayText(int hour, int minute);
std::string DurationText(int hours, int minutes);
