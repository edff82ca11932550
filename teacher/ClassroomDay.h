#pragma once

#include "platform/AfxTypes.h"

#include <cstdint>

// The classroom's calendar and the colours of its charts, the same on every page of the
// teacher's tools.

// The local day a moment counts for (days since 1970-01-01): the classroom's, not UTC's.
int LocalDay(std::int64_t msSinceEpoch);
// The local day now.
int Today();

inline constexpr COLORREF kRightColour = RGB(0x4C, 0xAF, 0x50);
inline constexpr COLORREF kWrongColour = RGB(0xE5, 0x39, 0x35);
