#pragma once

#include "core/Worksheet.h"

#include <string>
#include <variant>
#include <vector>

// The command line that writes a worksheet without opening a window:
//   plumora --worksheet [--level N] [--problems 6|8|12] [--pages N] [--seed N]
//           [--no-answers] [--no-name] -o FILE.pdf

inline constexpr const char* kWorksheetOption = "--worksheet";

// Whether the arguments after the program's name ask for a worksheet.
bool AsksForWorksheet(const std::vector<std::string>& arguments);

struct WorksheetCommand {
    WorksheetRequest request;
    std::string outputPath;

    friend bool operator==(const WorksheetCommand&, const WorksheetCommand&) = default;
};

// One line for the user that names the option at fault.
struct WorksheetCommandError {
    std::string message;
};

// The arguments after the program's name. Without --seed the sheet's number is `defaultSeed`.
std::variant<WorksheetCommand, WorksheetCommandError> ParseWorksheetCommandLine(
    const std::vector<std::string>& arguments, std::uint32_t defaultSeed);
