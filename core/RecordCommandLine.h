#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command lines that read or change the practice record without opening a window, for a
// school's scripts:
//   plumora --export-csv FILE [--child NAME]
//   plumora --import FILE...
//   plumora --import-class-list FILE
// Their exit statuses are the worksheet's: done, a file that could not be read or written, or
// input refused with nothing changed.

inline constexpr const char* kExportCsvOption = "--export-csv";
inline constexpr const char* kChildOption = "--child";
inline constexpr const char* kImportOption = "--import";
inline constexpr const char* kImportClassListOption = "--import-class-list";

// Whether the arguments after the program's name ask for one of these commands.
bool AsksForRecordCommand(const std::vector<std::string>& arguments);

struct ExportCsvCommand {
    std::string outputPath;
    // Everyone's attempts when none is named.
    std::optional<std::string> child;

    friend bool operator==(const ExportCsvCommand&, const ExportCsvCommand&) = default;
};

struct ImportCsvCommand {
    std::vector<std::string> paths;

    friend bool operator==(const ImportCsvCommand&, const ImportCsvCommand&) = default;
};

struct ImportClassListCommand {
    std::string path;

    friend bool operator==(const ImportClassListCommand&, const ImportClassListCommand&) = default;
};

using RecordCommand = std::variant<ExportCsvCommand, ImportCsvCommand, ImportClassListCommand>;

// One line for the user that names the option at fault.
struct RecordCommandError {
    std::string message;
};

// The arguments after the program's name. Every argument after --import is a file to import,
// so that a file whose name starts with "-" is still one.
std::variant<RecordCommand, RecordCommandError> ParseRecordCommandLine(
    const std::vector<std::string>& arguments);

// The usage's lines for these commands: each command with what it does, then its options.
std::string RecordCommandUsage();
