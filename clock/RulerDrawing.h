#pragma once

#include "clock/ClockStyle.h"
#include "core/TimeRuler.h"

class CDC;

// The ruler's ink: black, its pieces' lengths in the spiral's green (the minutes gone by),
// the marker of the animated time in the hands' red.
inline constexpr COLORREF kRulerColour = RGB(0, 0, 0);
inline constexpr COLORREF kRulerPieceColour = kTraceColour;
inline constexpr COLORREF kRulerMarkerColour = kHandColour;
inline constexpr int kRulerPenWidth = 2;

// The line, its ticks and every label where `ruler` lays them out, on a surface in the
// window's client pixels. The pen and font it selects are let go before it returns.
void DrawRulerLayout(CDC& dc, const RulerLayout& ruler);
