#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockStyle.h"

#include "platform/CClientDC.h"
#include "platform/CPen.h"

namespace {

constexpr int kTracePenWidth = 2;
constexpr int kStartSquareSize = 6;

// ((k x growth) / 3600 + startScale) x 135, in double precision and in this order.
double TraceRadius(int travel, double startScale, double growth) {
    return ((travel * growth) / kTenthsPerTurn + startScale) * kMarkRadius;
}

// The point rule moved one pixel up and left, so the 2-pixel line centres on it.
ClockPoint TracePoint(int cx, int angle, int travel, double startScale, double growth) {
    const ClockPoint p =
        PointOnClock(cx, AngleToRadians(angle), TraceRadius(travel, startScale, growth));
    return {p.x - 1, p.y - 1};
}

}  // namespace

void DrawElapsedTrace(CDC& dc, int centreX, int from, int to, float startScale, float growth) {
    const double scale = startScale;
    const double widening = growth;
    CPen pen;  // released below, before it goes
    if (pen.CreatePen(PS_SOLID, kTracePenWidth, kTraceColour)) {
        dc.SelectObject(&pen);
    }

    const ClockPoint start = PointOnClock(centreX, AngleToRadians(from), scale * kMarkRadius);
    const int half = kStartSquareSize / 2;
    dc.FillSolidRect(start.x - half, start.y - half, kStartSquareSize, kStartSquareSize,
                     kTraceColour);

    // Only whole minutes past the first draw: from the first multiple of 60 that is at
    // least max(from, 60), each segment runs back from one minute on to its own minute.
    int t = from < kTenthsPerMinute ? kTenthsPerMinute : from;
    t = (t + kTenthsPerMinute - 1) / kTenthsPerMinute * kTenthsPerMinute;
    for (; t < to; t += kTenthsPerMinute) {
        const int travel = t - from;
        const ClockPoint later =
            TracePoint(centreX, t + kTenthsPerMinute, travel + kTenthsPerMinute, scale, widening);
        const ClockPoint earlier = TracePoint(centreX, t, travel, scale, widening);
        dc.MoveTo(later.x, later.y);
        dc.LineTo(earlier.x, earlier.y);
    }
    dc.SelectObject(static_cast<const CPen*>(nullptr));
}

void DrawElapsedTrace(CDialogEx& dialog, int centreX, int from, int to, float startScale,
                      float growth) {
    CClientDC dc(&dialog);
    DrawElapsedTrace(dc, centreX, from, to, startScale, growth);
    FlushPaint(dialog);
}
