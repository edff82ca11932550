#pragma once

#include <span>

// What a child does at an hour of the day, in kana: "あさ 7時" is 午前 and "よる 7時" is 午後
// although the clock shows the same 7. Every hour of the day has one event.
struct DayEvent {
    const char* words;
    // Hours of the day, 0 (midnight) to 23, both included.
    int firstHour;
    int lastHour;
};

std::span<const DayEvent> DayEvents();

const DayEvent& DayEventAt(int minuteOfDay);
