#include "clock/RulerDrawing.h"

#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"

namespace {

RECT RectOf(const RulerBox& box) {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

void DrawLabel(CDC& dc, const RulerLabel& label, COLORREF colour) {
    dc.SetTextColor(colour);
    dc.DrawText(label.text.c_str(), RectOf(label.box), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawLine(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

}  // namespace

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
    dc.SelectObject(previousFont);
    dc.SelectObject(previousPen);
}
