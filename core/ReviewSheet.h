#pragma once

#include "core/PracticeRecord.h"
#include "core/Worksheet.h"

#include <optional>
#include <string>
#include <vector>

// Which review a child's worksheet prints, read from the record and never changing it.

// The review running for `child` (as the record names it), else the one its mistakes make now,
// so that a teacher can print a review before starting it; nothing for a child with neither.
std::optional<ReviewSet> ReviewToPrint(PracticeRecord& record, const std::string& child);

// The review to print for each of the record's children that has one, in the class's order.
std::vector<WorksheetReview> ReviewsToPrint(PracticeRecord& record);
