#pragma once

#include "core/PracticeProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a class practises, as its teacher sets it: practice deals from the levels `lowest` to
// `highest` (one level held when they are the same), and three right in a row or two wrong go
// a level up or down by themselves only while `movesByItself`. Without any setting practice
// deals from every level and moves, as it always has.
struct PracticeLevels {
    int lowest = kFirstPracticeLevel;
    int highest = kLastPracticeLevel;
    bool movesByItself = true;

    bool IsHeld() const { return lowest == highest; }
    // `level` where the setting lets it be, else the nearest level it does: a child whose level
    // lies outside a new range starts at its edge.
    int Nearest(int level) const;

    friend bool operator==(const PracticeLevels&, const PracticeLevels&) = default;
};

// A child's own setting, else its class's, else every level, moving by itself.
PracticeLevels PracticeLevelsThatApply(const std::optional<PracticeLevels>& child,
                                       const std::optional<PracticeLevels>& forClass);

// Why levels typed by the teacher are not a range.
enum class LevelsRule {
    LowestNotALevel,
    HighestNotALevel,
    LowestAboveHighest,
};

// The setting from the two levels as typed (digits as ParseTypedNumber takes them), or the rule
// they break.
std::variant<PracticeLevels, LevelsRule> ReadPracticeLevels(std::string_view lowest,
                                                            std::string_view highest,
                                                            bool movesByItself);
// Whether a setting read back from a record is still one of this version's levels.
bool IsPracticeLevels(const PracticeLevels& levels);

// The teacher's words for the rule broken, as "いちばん低いレベルは 1 から 11 までの数字で…".
std::string LevelsRuleText(LevelsRule rule);

// The level boxes' label: "レベル（1〜11）".
std::string LevelsThereAreText();

// A child's level as the teacher's page lists it, with where the setting keeps it: "3" while
// every level is open and moves, "3（固定）" while it stays where it is, "3（2〜4）" inside a
// range.
std::string LevelCellText(int level, const PracticeLevels& levels);
