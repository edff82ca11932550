#pragma once

#include "core/Worksheet.h"

#include <string>

class CPaperDC;

// A worksheet drawn on paper: the pages of problems, then their answers when asked for. The
// clocks and rulers are drawn by the window's own routines, mapped onto each cell.

// Draws every page on a document that `dc` has begun, and finishes it; false when the
// document could not be finished.
bool PrintWorksheet(CPaperDC& dc, const WorksheetRequest& request);

// The worksheet as a PDF file at `utf8Path`; false, with any file there left as it was, when
// it cannot be written.
bool WriteWorksheetPdf(const WorksheetRequest& request, const std::string& utf8Path);
