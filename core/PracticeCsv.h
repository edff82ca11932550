#pragma once

#include "core/PracticeAttempt.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A record's attempts as a CSV file that a spreadsheet opens and another machine's record
// brings in: UTF-8 with a byte order mark (without one, spreadsheets on Japanese systems read
// the names as Shift_JIS), a header line, one line per attempt, quoted as RFC 4180 says.

// A record of a line longer than this is not one of ours: it is refused before it fills memory.
inline constexpr std::size_t kLongestCsvLine = 4096;

std::string WriteAttemptsCsv(std::span<const PracticeAttempt> attempts);

enum class CsvFault {
    NotUtf8,
    LineTooLong,
    // The header is not the record's, or a line has more or fewer fields than it.
    WrongColumns,
    // A quote inside an unquoted field, or a quoted field that never closes.
    BadQuoting,
    BadValue,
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
CsvParse ParseAttemptsCsv(std::string_view text);

// The refusal for the adult who chose the file: which line, what is wrong, and that nothing
// was taken from it.
std::string CsvRefusalText(const CsvRefusal& refusal);
