#pragma once

#include "core/ChildName.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A teacher's changes to who a child is in the record: a new name for a child, or two
// children's records made one (two names typed for one child, a name read from a class list
// beside the one typed before it). The record keeps each former name, so that a file written
// before the change still lands on the child.

// A child as the record keeps it.
struct RecordedChild {
    std::string name;
    int level = 0;
    // Its place in the class list read last (出席番号); nothing for a child on none.
    std::optional<int> classNumber;

    friend bool operator==(const RecordedChild&, const RecordedChild&) = default;
};

enum class ChildChangeFault {
    // The record has no child of that name.
    UnknownChild,
    // The answers given with no name chosen are nobody's to rename or merge: a former name
    // "(なまえなし)" would take every later one.
    Nameless,
    // The new name breaks a name rule.
    BadName,
    // The new name is the child's own.
    SameName,
    // The new name is another child's: merging is what is meant.
    NameTaken,
    // A child merged into itself.
    IntoItself,
};

struct ChildChangeRefusal {
    ChildChangeFault fault = ChildChangeFault::UnknownChild;
    // The child the fault is about: the unknown one, the one of the name taken.
    std::string child;
    // The rule a BadName breaks.
    NameRule rule = NameRule::Empty;

    friend bool operator==(const ChildChangeRefusal&, const ChildChangeRefusal&) = default;
};

// The name `child` is to have, normalized as every name that comes in is, or why it cannot.
// A name kept before names were normalized may be given its normalized form.
std::variant<std::string, ChildChangeRefusal> CheckRenaming(
    const std::vector<RecordedChild>& children, std::string_view child, std::string_view newName,
    CompatibilityComposition nfkc);

// The child kept when `from` is merged into `into`: the name and level of `into`, the one the
// teacher chose to keep, and its class number, or the class number of `from` when `into` is on
// no class list (a child typed on one machine merged into the one a class list named).
struct Merging {
    RecordedChild kept;
    std::string from;
};
std::variant<Merging, ChildChangeRefusal> CheckMerging(const std::vector<RecordedChild>& children,
                                                       std::string_view from,
                                                       std::string_view into);

// For the adult who asked: what is wrong, and that nothing changed.
std::string ChildChangeRefusalText(const ChildChangeRefusal& refusal);

// The questions before a change, with the answers it moves, and what is said after.
std::string RenameQuestionText(std::string_view child, std::string_view newName, int answers);
std::string MergeQuestionText(std::string_view from, std::string_view into, int answers);
std::string RenamedText(std::string_view child, std::string_view newName, int answers);
std::string MergedText(std::string_view from, std::string_view into, int answers);
