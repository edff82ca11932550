#pragma once

#include "core/ClockHands.h"
#include "core/DayTime.h"
#include "platform/AfxTypes.h"

// How a clock looks, wherever it is drawn: the window's panels and paper share it. Where the
// hands point and how long they are is the core's (core/ClockHands.h).

inline constexpr COLORREF kFaceColour = RGB(0, 255, 255);
inline constexpr COLORREF kMarkColour = RGB(0, 0, 255);
inline constexpr COLORREF kHandColour = RGB(255, 0, 0);
inline constexpr COLORREF kStartHandColour = RGB(255, 192, 192);
inline constexpr COLORREF kTraceColour = RGB(0, 160, 0);

// The halves of the day, wherever one is told from the other: a morning's pale yellow and an
// afternoon's pale blue, printed as two light greys.
inline constexpr COLORREF kMorningTint = RGB(255, 238, 170);
inline constexpr COLORREF kAfternoonTint = RGB(200, 220, 255);
COLORREF DayHalfTint(DayHalf half);

inline constexpr int kHandWidth = 5;
inline constexpr int kStartHandWidth = 3;
// The hour hand of a face with numerals: twice as wide and a darker red, told apart from the
// minute hand at a glance even where the two make one straight line.
inline constexpr COLORREF kHourHandColour = RGB(160, 0, 0);
inline constexpr int kHourHandWidth = 10;
inline constexpr float kTraceStartScale = 0.3f;
inline constexpr float kTraceGrowth = 0.07f;

// How one hand is drawn; where it points is the core's.
struct HandStyle {
    COLORREF colour;
    int width;
    int length;
};

// The hands of a face. The lesson's plain face draws both hands alike, red and five pixels wide.
// A face with the numerals draws them as a school clock does: a shorter, wider hour hand in a
// darker red, both short of the numerals. The start's pale hand is as long as the minute hand.
struct FaceHands {
    HandStyle hour;
    HandStyle minute;
    HandStyle start;
};
FaceHands FaceHandsOf(bool numerals);

// The colour a screen colour is printed in: black on white, the start's hand grey, and the
// spiral green, since only an answer shows it.
COLORREF PaperColour(COLORREF screenColour);
