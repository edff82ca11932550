/*
 * Formats measured figures as text, prints them as table rows and reads memory figures from the
 * process's own status. PrintTableRow writes its strings as given, so they must hold no tab or
 * newline.
 */
#include "TableRow.h"

#include <cstdio>
#include <cstring>

void PrintTableRow(const std::string& figure, const std::string& value, const std::string& target,
                   const std::string& verdict) {
    std::printf("ROW\t%s\t%s\t%s\t%s\n", figure.c_str(), value.c_str(), target.c_str(),
                verdict.c_str());
    std::fflush(stdout);
}

std::string FormatMilliseconds(double ms) {
    char text[32];
    // The unit is chosen before rounding: 0.25 gives "250 us" and 0.0005 gives "500.0 ns", but
    // 0.9996 gives "1000 us".
    if (ms >= 1) {
        std::snprintf(text, sizeof text, "%.2f ms", ms);
    } else if (ms >= 1e-3) {
        std::snprintf(text, sizeof text, "%.0f us", ms * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.1f ns", ms * 1e6);
    }
    return text;
}

std::string FormatMebibytes(long kib) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024.0);
    return text;
}

std::string FormatRatio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f x", ratio);
    return text;
}

std::string Verdict(bool met) {
    return met ? "met" : "MISSED";
}

long ReadProcessStatusKib(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    const std::size_t length = std::strlen(field);
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // The colon makes the whole name match, so "Vm" does not pick up "VmHWM:"; with no match,
        // kib stays -1.
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            std::sscanf(line + length + 1, "%ld", &kib);
            break;
        }
    }
    std::fclose(status);
    return kib;
}
