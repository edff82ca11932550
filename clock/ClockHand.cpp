#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"

#include "platform/CClientDC.h"
#include "platform/CPen.h"

void DrawHand(CDC& dc, int centreX, COLORREF colour, int width, int length, int angle) {
    CPen pen;  // released below, before it goes
    if (pen.CreatePen(PS_SOLID, width, colour)) {
        dc.SelectObject(&pen);
    }
    dc.MoveTo(centreX, kCentreY);
    const ClockPoint tip = PointOnClock(centreX, AngleToRadians(angle), length);
    dc.LineTo(tip.x, tip.y);
    dc.SelectObject(static_cast<const CPen*>(nullptr));
}

void DrawHand(CDialogEx& dialog, int centreX, COLORREF colour, int width, int length, int angle) {
    CClientDC dc(&dialog);
    DrawHand(dc, centreX, colour, width, length, angle);
    FlushPaint(dialog);
}
