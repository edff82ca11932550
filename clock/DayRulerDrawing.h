#pragma once

#include "clock/RulerDrawing.h"
#include "core/DayRuler.h"

class CDC;

// The band with its halves, hours and names, and the arrow of the elapsed time with its pieces'
// lengths and the total, where `ruler` lays them out, on a surface in the window's client
// pixels. The pens and font it selects are let go before it returns.
void DrawDayRulerLayout(CDC& dc, const DayRulerLayout& ruler);
