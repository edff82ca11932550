#pragma once

#include "core/ChildName.h"
#include "core/PracticeAttempt.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A record's attempts as a CSV file that a spreadsheet opens and another machine's record
// brings in: UTF-8 with a byte order mark (without one, spreadsheets on Japanese systems read
// the names as Shift_JIS), a header line, one line per attempt, quoted as RFC 4180 says.
//
// Each line says the format it was written in, so that a spreadsheet's mix of files still reads
// right. Format 2 added each attempt's id; a file without the format's column is format 1, read
// with the levels as they are numbered now.

// A record of a line longer than this is not one of ours: it is refused before it fills memory.
inline constexpr std::size_t kLongestCsvLine = 4096;
// The format this version writes.
inline constexpr int kCsvFormat = 2;

std::string WriteAttemptsCsv(std::span<const PracticeAttempt> attempts);

enum class CsvFault {
    NotUtf8,
    LineTooLong,
    // The header is not the record's, or a line has more or fewer fields than it.
    WrongColumns,
    // A quote inside an unquoted field, or a quoted field that never closes.
    BadQuoting,
    BadValue,
    // A line written by a later version, in a format this one does not know.
    NewerFormat,
};

struct CsvRefusal {
    // Counted from 1, the header's line; a field over several lines counts where it starts.
    int line = 0;
    CsvFault fault = CsvFault::WrongColumns;
    // The header's name of the field holding a bad value; empty for the other faults.
    std::string column;

    friend bool operator==(const CsvRefusal&, const CsvRefusal&) = default;
};

// Every attempt of the text, or, at the first fault, none and the refusal.
struct CsvParse {
    std::vector<PracticeAttempt> attempts;
    std::optional<CsvRefusal> refusal;
};
// Children's names are normalized as the record keeps them, through `nfkc`.
CsvParse ParseAttemptsCsv(std::string_view text, CompatibilityComposition nfkc);

// The name an export is offered under, so that files from several machines side by side on a
// stick say what each holds: "plumora-<host>-<child, or ぜんいん for everyone>-2026-12-17.csv",
// on the local day `localDay` (days since 1970-01-01). The host and the name are made safe for
// a file name: what would be a folder, a drive or a wildcard becomes "_".
std::string CsvExportFileName(std::string_view host, const std::optional<std::string>& child,
                              int localDay);

// What an adult is told once a file is read: how many attempts were new.
std::string CsvImportedText(int added);

// The refusal for the adult who chose the file: which line, what is wrong (a column by its
// Japanese name), and that nothing was taken from it.
std::string CsvRefusalText(const CsvRefusal& refusal);
