#pragma once

#include <string>
#include <string_view>
#include <variant>

// Whom practice is recorded under while no name is chosen.
inline constexpr std::string_view kNamelessChild = "(なまえなし)";
inline constexpr int kLongestChildName = 40;

// Why a name cannot be a child's: the name box says which, in its own words.
enum class NameRule {
    Empty,
    OnlySpaces,
    // Over kLongestChildName characters (code points), counted once normalized.
    TooLong,
    // A control character anywhere: a tab, a line break, an escape.
    ControlCharacter,
    // A character that shows nothing or changes how the rest shows: a zero-width space, a byte
    // order mark, a right-to-left override that shows "とるは" as "はると". Two children whose
    // names look the same would be told apart by nothing a teacher can see.
    InvisibleCharacter,
    // Bytes that are not UTF-8, as a name read from a file in another encoding has.
    NotUtf8,
};

// Unicode's compatibility composition (NFKC) of UTF-8 text. The core carries no Unicode
// tables; the record hands it the toolkit's.
using CompatibilityComposition = std::string (*)(std::string_view utf8);

// `name` as a child's name is kept, or the rule it breaks: composed by `nfkc`, so that a
// full-width letter or space and the plain one are the same ("佐藤　花子" is "佐藤 花子"), without
// the spaces around it, and with each run of spaces inside it made one space.
std::variant<std::string, NameRule> NormalizeChildName(std::string_view name,
                                                       CompatibilityComposition nfkc);

// The rule a name breaks, for an adult (the name box tells the child in its own words).
std::string NameRuleText(NameRule rule);

// `name` isolated as a run of its own direction (Unicode's first-strong isolate around it), so
// that a name written right to left, or holding a direction override, cannot turn the words
// around it when it is drawn inside a sentence or a heading.
std::string IsolatedName(std::string_view name);
