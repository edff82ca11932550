#pragma once

#include "record/SqlPracticeRecord.h"

#include <optional>
#include <string>

// The record as the command line's commands find it: the one the window opens, in the same data
// folder, and its children by the names a script types.

// Says on standard error, after `programName`, what the window would show an adult at its
// start: a file set aside, one only read.
void SayRecordNotices(PracticeRecord& record, const std::string& programName);

// Whether what the record holds can be read: a record set aside and started anew, or one that
// can only be read, still can.
bool IsReadable(SqlPracticeRecord::Start start);

// The child `name` means, as the record keeps it: the same name, or one the same normalized.
std::optional<std::string> KnownChild(PracticeRecord& record, const std::string& name);

// The one line that says the record has no child `name`, and so nothing was written.
std::string UnknownChildText(const std::string& name);
