#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockStyle.h"

#include "platform/CClientDC.h"

#include <cmath>

namespace {

constexpr int kMarkCount = 60;
constexpr int kLargeMarkEvery = 5;
constexpr int kLargeMarkSize = 12;
constexpr int kSmallMarkSize = 4;

}  // namespace

void DrawClockFace(CDC& dc, int left) {
    dc.FillSolidRect(left, kFaceTop, kFaceSize, kFaceSize, kFaceColour);
    for (int i = 0; i < kMarkCount; ++i) {
        const int size = i % kLargeMarkEvery == 0 ? kLargeMarkSize : kSmallMarkSize;
        const int half = size / 2;
        // Bit for bit the conversion of 60 x i tenths of a degree.
        const double a = (i * static_cast<double>(kP)) / 30;
        const int x = CentreXOfFace(left) + static_cast<int>(std::sin(a) * kMarkRadius) - half;
        const int y = kCentreY + static_cast<int>(std::cos(a) * -kMarkRadius) - half;
        dc.FillSolidRect(x, y, size, size, kMarkColour);
    }
}

void DrawClockFace(CDialogEx& dialog, int left) {
    CClientDC dc(&dialog);
    DrawClockFace(dc, left);
    FlushPaint(dialog);
}
