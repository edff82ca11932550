/*
 * Draws a hand as one pen line from the face's centre to a tip found from its length and its angle
 * in tenths of a degree. The HandStyle forms only unpack the style. The dialog forms open a client
 * DC, draw through the CDC form, then call FlushPaint.
 */
#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockStyle.h"

#include "platform/CClientDC.h"
#include "platform/CPen.h"

void DrawHand(CDC& dc, int centreX, COLORREF colour, int width, int length, int angle) {
    CPen pen;  // released below, before it goes
    // If no pen can be created, the line is still drawn, with the pen the surface already has.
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

void DrawHand(CDC& dc, int centreX, const HandStyle& hand, int angle) {
    DrawHand(dc, centreX, hand.colour, hand.width, hand.length, angle);
}

void DrawHand(CDialogEx& dialog, int centreX, const HandStyle& hand, int angle) {
    DrawHand(dialog, centreX, hand.colour, hand.width, hand.length, angle);
}
