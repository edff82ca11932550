#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Two characters and the terminating zero: the longest time text there is.
inline constexpr std::size_t kTimeTextSize = 3;
// A key's number, and a count of minutes past 59 keyed a key at a time, with the terminator.
inline constexpr std::size_t kKeyBufferSize = 4;

// Writes `value` with "%d" into a buffer of N bytes, as the texts are written everywhere in
// the lesson. A value that does not fit would be a broken invariant, never a truncated text.
template <std::size_t N>
CString FormatNumber(int value) {
    char buffer[N] = {};
    const int written = std::snprintf(buffer, N, "%d", value);
    if (written < 0 || static_cast<std::size_t>(written) >= N) {
        std::fprintf(stderr, "plumora: %d does not fit a %zu-byte time text\n", value, N);
        std::abort();
    }
    return CString(buffer);
}
