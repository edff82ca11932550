/*
 * Draws a laid-out time ruler with a single pen and font: the line, then the ticks with their
 * labels, the piece lengths and the total.
 */
#include "clock/RulerDrawing.h"

#include "clock/RulerStrokes.h"
#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"

namespace {}  // namespace

void DrawRulerLayout(CDC& dc, const RulerLayout& ruler) {
    CPen pen(PS_SOLID, kRulerPenWidth, kRulerColour);
    const CPen* previousPen = dc.SelectObject(&pen);
    CFont font;
    font.CreatePixelFont(kRulerFontPixels);
    const CFont* previousFont = dc.SelectObject(&font);
    DrawLine(dc, ruler.lineX1, ruler.lineY, ruler.lineX2, ruler.lineY);
    for (const RulerTick& tick : ruler.ticks) {
        DrawLine(dc, tick.x, ruler.tickTop, tick.x, ruler.tickBottom);
        DrawLabel(dc, tick.label, kRulerColour);
    }
    for (const RulerPiece& piece : ruler.pieces) {
        DrawLabel(dc, piece.label, kRulerPieceColour);
    }
    DrawLabel(dc, ruler.total, kRulerColour);
    // Font and pen are locals destroyed on return, so the surface gets its earlier ones back
    // first.
    dc.SelectObject(previousFont);
    dc.SelectObject(previousPen);
}
