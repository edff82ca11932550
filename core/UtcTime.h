#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::int64_t kMsPerSecond = 1000;

// A moment as a file keeps it for people and spreadsheets: ISO 8601 in UTC with milliseconds,
// "2026-12-16T11:21:31.042Z".
std::string IsoUtcText(std::int64_t msSinceEpoch);
// Exactly that form, with or without the milliseconds; nothing for any other text or a date
// that does not exist.
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

// A day as the number of days since 1970-01-01, and back as "2026-12-16".
std::string IsoDateText(int daysSinceEpoch);
// The same day as a Japanese chart names it under a bar, "12/17", "1/5".
std::string MonthDayText(int daysSinceEpoch);
// The same day as a letter to a family writes it, "2026年12月17日".
std::string JapaneseDateText(int daysSinceEpoch);
