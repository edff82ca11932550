#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whom practice is recorded under while no name is chosen.
inline constexpr std::string_view kNamelessChild = "(なまえなし)";
inline constexpr int kLongestChildName = 40;

// Why a name cannot be a child's: the name box says which, in its own words.
enum class NameRule {
    Empty,
    OnlySpaces,
    // Over kLongestChildName characters (code points), counted after trimming.
    TooLong,
    // A control character anywhere: a tab, a line break, an escape.
    ControlCharacter,
    // Bytes that are not UTF-8, as a name read from a file in another encoding has.
    NotUtf8,
};

// The rule `name` breaks, or nothing when it can be a child's name once trimmed.
std::optional<NameRule> CheckChildName(std::string_view name);

// `name` without the spaces before and after it, the ideographic space of a Japanese input
// method among them, so that "はると " and "はると" are one child.
std::string TrimmedName(std::string_view name);

// `name` isolated as a run of its own direction (Unicode's first-strong isolate around it), so
// that a name written right to left, or holding a direction override, cannot turn the words
// around it when it is drawn inside a sentence or a heading.
std::string IsolatedName(std::string_view name);
