#pragma once

// The dial's units, for every rule that counts minutes and hours on it.
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerTurn = 12;
inline constexpr int kMinutesPerTurn = kHoursPerTurn * kMinutesPerHour;
