#pragma once

#include "core/TimeUnits.h"
#include "platform/AfxTypes.h"

// How a clock looks, wherever it is drawn: the window's panels and paper share it.

inline constexpr COLORREF kFaceColour = RGB(0, 255, 255);
inline constexpr COLORREF kMarkColour = RGB(0, 0, 255);
inline constexpr COLORREF kHandColour = RGB(255, 0, 0);
inline constexpr COLORREF kStartHandColour = RGB(255, 192, 192);
inline constexpr COLORREF kTraceColour = RGB(0, 160, 0);

inline constexpr int kHandWidth = 5;
inline constexpr int kStartHandWidth = 3;
inline constexpr int kHourHandLength = 75;
inline constexpr int kMinuteHandLength = 135;
inline constexpr float kTraceStartScale = 0.3f;
inline constexpr float kTraceGrowth = 0.07f;

// The hour hand moves on with the minutes, half a degree a minute.
constexpr int HourHandAngle(int hour, int minute) {
    return (hour * kMinutesPerHour + minute) * 5;
}

// The colour a screen colour is printed in: black on white, the start's hand grey, and the
// spiral green, since only an answer shows it.
COLORREF PaperColour(COLORREF screenColour);
