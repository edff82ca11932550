#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeSummary.h"
#include "core/SkillStanding.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The class at a glance: a row per child in the class's order, a cell per kind of problem
// holding the child's share right over its counted answers of that kind (CountedAnswers), and
// under them the class's row, all the children's counted answers of each kind together.

struct ClassGridRow {
    std::string child;
    // Indexed by PracticeSkill.
    SkillShares shares;

    friend bool operator==(const ClassGridRow&, const ClassGridRow&) = default;
};

struct ClassGrid {
    std::vector<ClassGridRow> children;
    SkillShares classShares;

    friend bool operator==(const ClassGrid&, const ClassGrid&) = default;
};

// A row for each of `children` (Children()'s order), with or without answers; answers of a
// child not among them count for no row and not for the class.
ClassGrid MakeClassGrid(std::span<const std::string> children,
                        std::span<const PracticeAttempt> attempts);

// What a cell says, so that colour is never all it says: "80%", "1/2" while too few answers
// to judge by, "—" for none.
std::string ShareCellText(const SkillShare& share);
// What a cell sorts by: its share right as a number; nothing for a cell with no answers, which
// the grid keeps after every other.
std::optional<double> ShareSortValue(const SkillShare& share);

// A kind's name as a column heading, broken after its last を or に into two lines, so that a
// column is half as wide as its name.
std::string SkillHeadingText(PracticeSkill skill);

// The wrong answers among the counted ones of `skill`, of `child` or of the whole class, by
// their hint, the most frequent first (equally frequent in the order of PracticeVerdict).
std::vector<HintCount> CountedMistakes(std::span<const PracticeAttempt> attempts,
                                       const std::optional<std::string>& child,
                                       PracticeSkill skill);
