#pragma once

#include <string>

// A time of day over the whole day, beside the dial's twelve-hour rule: the minute from
// midnight, 0 (午前0時) to 1439 (午後11時59分). The dial shows only which of its twelve hours it
// is; 午前 or 午後 says which turn of the day.

enum class DayHalf {
    Morning,    // 午前: midnight up to noon
    Afternoon,  // 午後: noon up to midnight
};

// The words a child reads for each half, written here once for screen, paper and record.
const char* DayHalfText(DayHalf half);

// 0 to 1439 for any whole number of minutes, the day wrapping round at midnight both ways.
int MinuteOfDay(int minutes);

// A time of day from what the child keys: the half and the dial hour 0-11 with the minute.
int MinuteOfDay(DayHalf half, int dialHour, int minute);

DayHalf HalfOf(int minuteOfDay);
// 0 to 11, as the hour keys write it: 正午 is 午後0時.
int DialHourOf(int minuteOfDay);
int MinuteOf(int minuteOfDay);

// "午前10時25分", "午後0時" for noon, "午前0時" for midnight, "午後3時" on the hour.
std::string DayTimeText(int minuteOfDay);

// The minutes from `start` forward to `end`, across noon and midnight: 0 to 1439. An end
// equal to the start is no time at all, not a whole day.
int MinutesFromTo(int startMinuteOfDay, int endMinuteOfDay);
