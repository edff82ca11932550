#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"

#include "platform/CClientDC.h"
#include "platform/CPen.h"

void DrawHand(CDialogEx& dialog, int centreX, COLORREF colour, int width, int length, int angle) {
    CPen pen;  // outlives the surface that selects it
    CClientDC dc(&dialog);
    if (pen.CreatePen(PS_SOLID, width, colour)) {
        dc.SelectObject(&pen);
    }
    dc.MoveTo(centreX, kCentreY);
    const ClockPoint tip = PointOnClock(centreX, AngleToRadians(angle), length);
    dc.LineTo(tip.x, tip.y);
    FlushPaint(dialog);
}
