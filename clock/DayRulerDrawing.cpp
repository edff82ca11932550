/*
 * Paints a laid-out day ruler: the tinted band with its hours first, then the start mark, then the
 * arrow with its lengths and total. Positions come from DayRulerLayout; only overhangs, arrowhead
 * sizes and tick lengths are added here. One font stays selected around all three steps, because
 * DrawLabel sets the text colour but not the font.
 */
#include "clock/DayRulerDrawing.h"

#include "clock/RulerStrokes.h"
#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"

#include <cstddef>

namespace {

constexpr int kHourPenWidth = 1;
// 正午 and midnight stand out of the band by this much each way.
constexpr int kTurnOverhang = 3;
constexpr int kArrowHeadLength = 7;
constexpr int kArrowHeadHalfWidth = 4;
constexpr int kPieceTickHalfLength = 3;

void DrawBand(CDC& dc, const DayRulerLayout& ruler) {
    for (const DayRulerHalf& half : ruler.halves) {
        dc.FillSolidRect(half.band.left, half.band.top, half.band.width, half.band.height,
                         DayHalfTint(half.half));
        DrawLabel(dc, half.label, kRulerColour);
    }
    CPen hourPen(PS_SOLID, kHourPenWidth, kRulerColour);
    const CPen* previous = dc.SelectObject(&hourPen);
    for (const int x : ruler.hourXs) {
        DrawLine(dc, x, ruler.hourTickTop, x, ruler.bandBottom);
    }
    CPen turnPen(PS_SOLID, kRulerPenWidth, kRulerColour);
    // Takes over from hourPen while both pens are alive. The pen in previous is still the
    // caller's, so the single restore below lets go of both before they are destroyed.
    dc.SelectObject(&turnPen);
    DrawLine(dc, ruler.lineX1, ruler.bandBottom, ruler.lineX2, ruler.bandBottom);
    for (const int x : ruler.turnXs) {
        DrawLine(dc, x, ruler.bandTop - kTurnOverhang, x, ruler.bandBottom + kTurnOverhang);
    }
    dc.SelectObject(previous);
    for (const RulerLabel& label : ruler.hourLabels) {
        DrawLabel(dc, label, kRulerColour);
    }
}

// The arrow from the start to the end, with a short tick where one piece meets the next.
void DrawArrow(CDC& dc, const DayRulerLayout& ruler) {
    CPen arrowPen(PS_SOLID, kRulerPenWidth, kRulerPieceColour);
    const CPen* previous = dc.SelectObject(&arrowPen);
    const int y = ruler.arrowY;
    DrawLine(dc, ruler.startX, y, ruler.endX, y);
    // Both barbs end at the tip: with endX 100 and y 20 they start at (93, 16) and (93, 24).
    DrawLine(dc, ruler.endX - kArrowHeadLength, y - kArrowHeadHalfWidth, ruler.endX, y);
    DrawLine(dc, ruler.endX - kArrowHeadLength, y + kArrowHeadHalfWidth, ruler.endX, y);
    DrawLine(dc, ruler.endX, y, ruler.endX, ruler.bandBottom);
    // The last piece's end gets no tick, so three pieces give two. Comparing i + 1 with size()
    // also avoids the unsigned wrap that size() - 1 would have on an empty list.
    for (std::size_t i = 0; i + 1 < ruler.pieces.size(); ++i) {
        const int x = ruler.pieces[i].x2;
        DrawLine(dc, x, y - kPieceTickHalfLength, x, y + kPieceTickHalfLength);
    }
    dc.SelectObject(previous);
    for (const RulerPiece& piece : ruler.pieces) {
        DrawLabel(dc, piece.label, kRulerPieceColour);
    }
    DrawLabel(dc, ruler.total, kRulerColour);
}

// The start stands on the band even where no time has gone by.
void DrawStart(CDC& dc, const DayRulerLayout& ruler) {
    CPen pen(PS_SOLID, kRulerPenWidth, kRulerPieceColour);
    const CPen* previous = dc.SelectObject(&pen);
    DrawLine(dc, ruler.startX, ruler.arrowY - kPieceTickHalfLength, ruler.startX, ruler.bandBottom);
    dc.SelectObject(previous);
}

}  // namespace

void DrawDayRulerLayout(CDC& dc, const DayRulerLayout& ruler) {
    CFont font;
    font.CreatePixelFont(kRulerFontPixels);
    const CFont* previousFont = dc.SelectObject(&font);
    DrawBand(dc, ruler);
    DrawStart(dc, ruler);
    // With no pieces, the total is left out along with the arrow.
    if (!ruler.pieces.empty()) {
        DrawArrow(dc, ruler);
    }
    dc.SelectObject(previousFont);
}
