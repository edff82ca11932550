#pragma once

#include "core/TimeRuler.h"
#include "platform/CDC.h"

// What both rulers draw with, the time ruler and the day ruler: a label centred in its box and
// a straight line, on the window or on paper.

inline RECT RectOf(const RulerBox& box) {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

inline void DrawLabel(CDC& dc, const RulerLabel& label, COLORREF colour) {
    dc.SetTextColor(colour);
    dc.DrawText(label.text.c_str(), RectOf(label.box), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

inline void DrawLine(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
