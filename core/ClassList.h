#pragma once

#include "core/ChildName.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A class list as a school's spreadsheet writes it: one child a line in 出席番号 order, as plain
// text or as CSV (the name in the first column, the rest ignored; a tab separates columns as a
// comma does, as in a sheet saved as tab-separated text). Lines with no name are skipped, and
// so is a heading row over the names (氏名, 名前, …).

enum class ClassListFault {
    // The name breaks a name rule (too long, a control or invisible character).
    BadName,
    // The same name, normalized, on two lines.
    SameNameTwice,
    // A quoted first column that never closes, or a quote inside an unquoted one.
    BadQuoting,
    // No line holds a name.
    NoNames,
};

struct ClassListRefusal {
    ClassListFault fault = ClassListFault::NoNames;
    // Counted from 1; 0 for NoNames.
    int line = 0;
    // The earlier line of the same name, for SameNameTwice.
    int firstLine = 0;
    // The rule a BadName breaks.
    NameRule rule = NameRule::Empty;
    // The name as kept, for SameNameTwice.
    std::string name;

    friend bool operator==(const ClassListRefusal&, const ClassListRefusal&) = default;
};

// Every name of the list in its order, normalized as every name is, or, at the first fault,
// none and the refusal.
struct ClassListParse {
    std::vector<std::string> names;
    std::optional<ClassListRefusal> refusal;
};

// `text` is UTF-8, without a byte order mark.
ClassListParse ParseClassList(std::string_view text, CompatibilityComposition nfkc);

// What an adult is told once a list is read: how many children were added and how many the
// record had already.
std::string ClassListAddedText(int added, int known);

// The refusal for the adult who chose the file: which line or lines, what is wrong, and that no
// child was added.
std::string ClassListRefusalText(const ClassListRefusal& refusal);
