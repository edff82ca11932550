#pragma once

#include "core/ParentReport.h"

#include <optional>
#include <string>

// A child's page for its parents on A4: the period, a chart of its right and wrong answers per
// week, what it can do and what it is learning, its mistakes in everyday words, what to
// practise at home and the teacher's line. The chart reads in black and white too: each bar
// has its count over it, and the wrong answers' bars are striped.

// Writes `report` as a PDF file at `path`, replacing a file there only with a whole page:
// nothing once it is written, otherwise why it could not be, for the teacher to read.
std::optional<std::string> WriteParentPagePdf(const ParentReport& report, const std::string& path);
