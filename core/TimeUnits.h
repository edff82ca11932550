#pragma once

// The dial's units, for every rule that counts minutes and hours on it.
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerTurn = 12;
inline constexpr int kMinutesPerTurn = kHoursPerTurn * kMinutesPerHour;

// A day is two turns of the dial: 午前 and 午後.
inline constexpr int kHoursPerDay = 2 * kHoursPerTurn;
inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;

// A count of minutes as whole hours and the minutes left over, the way a child writes a
// length of time ("80分" is 1時間20分). Not negative in, not negative out.
struct HoursAndMinutes {
    int hours = 0;
    int minutes = 0;

    friend bool operator==(const HoursAndMinutes&, const HoursAndMinutes&) = default;
};

constexpr HoursAndMinutes SplitMinutes(int totalMinutes) {
    return {totalMinutes / kMinutesPerHour, totalMinutes % kMinutesPerHour};
}
