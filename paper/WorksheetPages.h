#pragma once

#include "core/Worksheet.h"

#include <optional>
#include <string>

class CPaperDC;

// A worksheet drawn on paper: the pages of problems, then their answers when asked for. The
// clocks and rulers are drawn by the window's own routines, mapped onto each cell.

// Draws every page on a document that `dc` has begun, and finishes it; false when the
// document could not be finished.
bool PrintWorksheet(CPaperDC& dc, const WorksheetRequest& request);

// The worksheet as a PDF file at `path`, taken as the system names files: nothing once it is
// written whole; otherwise why not, for the user, and any file there is left as it was.
std::optional<std::string> WriteWorksheetPdf(const WorksheetRequest& request,
                                             const std::string& path);
