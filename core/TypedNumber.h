#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number as a person types it, in a box or on the command line: digits, ASCII or the
// full-width ones a Japanese input method writes ("４１"), with any spaces around them. Nothing
// for a text without digits, with a sign, a space between digits or any other character, or a
// number past 4294967295.
std::optional<std::uint32_t> ParseTypedNumber(std::string_view utf8);

// The same, only where the number lies between `least` and `most`, both included
// (0 <= least <= most).
std::optional<int> ParseTypedNumberBetween(std::string_view utf8, int least, int most);
