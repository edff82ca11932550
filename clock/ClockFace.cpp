/*
 * Paints a clock face as filled rectangles, with the numerals as text on top when asked for. The
 * form that takes a dialog opens its client area, runs the same drawing as the surface form and
 * then flushes. Marks work out their own positions, while numerals go through PointOnClock.
 */
#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockStyle.h"

#include "platform/CClientDC.h"
#include "platform/CFont.h"

#include <cmath>
#include <string>

namespace {

constexpr int kMarkCount = 60;
constexpr int kLargeMarkEvery = 5;
constexpr int kLargeMarkSize = 12;
constexpr int kSmallMarkSize = 4;
constexpr int kNumeralCount = 12;
constexpr int kTenthsPerNumeral = 300;
// Inside the large marks, far enough that a two-digit numeral clears them.
constexpr int kNumeralRadius = 110;
constexpr int kNumeralBoxWidth = 32;
constexpr int kNumeralBoxHeight = 26;

void DrawNumerals(CDC& dc, int centreX, int pixels) {
    // Larger numerals move inward by half their extra height and their boxes grow in proportion:
    // 44 pixels gives radius 99 and a 64 by 52 box.
    const int radius = kNumeralRadius - (pixels - kNumeralPixels) / 2;
    const int boxWidth = kNumeralBoxWidth * pixels / kNumeralPixels;
    const int boxHeight = kNumeralBoxHeight * pixels / kNumeralPixels;
    CFont font;
    font.CreatePixelFont(pixels);
    // The old font goes back before this one is destroyed on return, so the surface never keeps a
    // dead font.
    const CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(kMarkColour);
    for (int n = 1; n <= kNumeralCount; ++n) {
        const ClockPoint at = PointOnClock(centreX, AngleToRadians(n * kTenthsPerNumeral), radius);
        const RECT box{at.x - boxWidth / 2, at.y - boxHeight / 2, at.x + boxWidth / 2,
                       at.y + boxHeight / 2};
        dc.DrawText(std::to_string(n).c_str(), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(previous);
}

}  // namespace

void DrawClockFace(CDC& dc, int left, bool numerals, int numeralPixels) {
    dc.FillSolidRect(left, kFaceTop, kFaceSize, kFaceSize, kFaceColour);
    for (int i = 0; i < kMarkCount; ++i) {
        const int size = i % kLargeMarkEvery == 0 ? kLargeMarkSize : kSmallMarkSize;
        const int half = size / 2;
        // Bit for bit the conversion of 60 x i tenths of a degree.
        const double a = (i * static_cast<double>(kP)) / 30;
        // Truncation comes before centring by half the size. At i = 15 the sine falls just under
        // 1, because kP is short of pi, so the mark's centre lands 134 pixels right, not 135.
        const int x = CentreXOfFace(left) + static_cast<int>(std::sin(a) * kMarkRadius) - half;
        const int y = kCentreY + static_cast<int>(std::cos(a) * -kMarkRadius) - half;
        dc.FillSolidRect(x, y, size, size, kMarkColour);
    }
    if (numerals) {
        DrawNumerals(dc, CentreXOfFace(left), numeralPixels);
    }
}

void DrawClockFace(CDialogEx& dialog, int left, bool numerals, int numeralPixels) {
    CClientDC dc(&dialog);
    DrawClockFace(dc, left, numerals, numeralPixels);
    FlushPaint(dialog);
}
