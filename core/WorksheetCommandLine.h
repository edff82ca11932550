#pragma once

#include "core/Worksheet.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line that writes a worksheet without opening a window:
//   plumora --worksheet [--level N | --review NAME] [--problems 6|8|12] [--pages N] [--seed N]
//           [--no-answers] [--no-name] -o FILE.pdf
// and `plumora --help`, alone or with the rest, which says so.

inline constexpr const char* kWorksheetOption = "--worksheet";

// How the command ends: the file written, the file not written, or an option refused with
// nothing written.
inline constexpr int kExitWritten = 0;
inline constexpr int kExitNotWritten = 1;
inline constexpr int kExitBadOption = 2;

// Whether the arguments after the program's name ask for a worksheet.
bool AsksForWorksheet(const std::vector<std::string>& arguments);

// Whether the arguments after the program's name ask how the program is used.
bool AsksForHelp(const std::vector<std::string>& arguments);

// How the program is used: the window, the worksheet's options with their ranges and what
// each is without it, an example and the exit statuses.
std::string CommandLineUsage();

struct WorksheetCommand {
    WorksheetRequest request;
    std::string outputPath;
    // The child whose review the sheet prints, as it was typed: the record says which review
    // that is, or that there is none.
    std::optional<std::string> reviewChild;

    friend bool operator==(const WorksheetCommand&, const WorksheetCommand&) = default;
};

// One line for the user that names the option at fault.
struct WorksheetCommandError {
    std::string message;
};

// The arguments after the program's name. Without --seed the sheet's number is `defaultSeed`.
std::variant<WorksheetCommand, WorksheetCommandError> ParseWorksheetCommandLine(
    const std::vector<std::string>& arguments, std::uint32_t defaultSeed);
