#pragma once

#include <optional>
#include <string>
#include <vector>

// The practice record summed up on paper for the teacher: a title, the children's table, and
// for each child that has practised a table of its kinds of problem. Cells too long for their
// column wrap inside it; a child's name keeps its own direction wherever it stands, so no name
// can turn the words around it.

struct RecordSummaryChild {
    // The child's row of the children's table, its name first.
    std::vector<std::string> row;
    // A row per kind of problem; none for a child that has not practised, which then is its
    // row of the children's table alone.
    std::vector<std::vector<std::string>> skills;
};

struct RecordSummary {
    // The one child it is about; nothing for every child.
    std::optional<std::string> child;
    std::vector<std::string> childHeadings;
    std::vector<std::string> skillHeadings;
    std::vector<RecordSummaryChild> children;
};

// Writes `summary` as a PDF file at `path`, replacing a file there only with a whole summary:
// nothing once it is written, otherwise why it could not be, for the teacher to read.
std::optional<std::string> WriteRecordSummaryPdf(const RecordSummary& summary,
                                                 const std::string& path);
