#pragma once

#include <string>

// One line of the figures table that run_benchmarks.sh gathers from every tool: tab-separated,
// behind a marker, so it can be picked out of mixed output.
void PrintTableRow(const std::string& figure, const std::string& value, const std::string& target,
                   const std::string& verdict);

// In ms, us or ns, whichever keeps the figure readable.
std::string FormatMilliseconds(double ms);
std::string FormatMebibytes(long kib);
std::string FormatRatio(double ratio);
// "met" or "MISSED", so a missed target stands out in the table.
std::string Verdict(bool met);

// A field of /proc/self/status in KiB (VmHWM, VmRSS), or -1 when it cannot be read.
long ReadProcessStatusKib(const char* field);
