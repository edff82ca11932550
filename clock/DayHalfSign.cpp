#include "clock/ClockDrawing.h"
#include "clock/ClockStyle.h"
#include "core/DayTime.h"
#include "core/TimeUnits.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The sun is drawn from 6時 in the morning to 6時 in the evening, the moon the rest of the day.
constexpr int kSunRise = 6 * kMinutesPerHour;
constexpr int kSunSet = kSunRise + kMinutesPerTurn;

constexpr COLORREF kSunColour = RGB(255, 140, 0);
constexpr COLORREF kMoonColour = RGB(190, 140, 0);
constexpr COLORREF kWordColour = RGB(0, 0, 0);

// The picture's centre from the square's top left, and the word's row under it.
constexpr int kPictureCentreY = 14;
constexpr int kSunRadius = 7;
constexpr int kRayFrom = 9;
constexpr int kRayTo = 12;
constexpr int kRays = 8;
constexpr int kMoonRadius = 10;
// The dark part of the moon: a disc as large, this far to the right of the light one.
constexpr int kMoonShadowShift = 6;
constexpr int kWordTop = 26;
constexpr int kWordPixels = 12;

// One pixel row of a disc of `radius`, `dy` rows from its centre: the half width, or -1 off it.
int HalfSpan(int radius, int dy) {
    const int squared = radius * radius - dy * dy;
    return squared < 0 ? -1 : static_cast<int>(std::sqrt(static_cast<double>(squared)));
}

void DrawRow(CDC& dc, int x1, int x2, int y) {
    dc.MoveTo(x1, y);
    dc.LineTo(x2 + 1, y);
}

void DrawSun(CDC& dc, int cx, int cy) {
    CPen pen(PS_SOLID, 1, kSunColour);
    const CPen* previous = dc.SelectObject(&pen);
    for (int dy = -kSunRadius; dy <= kSunRadius; ++dy) {
        const int half = HalfSpan(kSunRadius, dy);
        DrawRow(dc, cx - half, cx + half, cy + dy);
    }
    for (int ray = 0; ray < kRays; ++ray) {
        const double angle = 2 * std::numbers::pi * ray / kRays;
        dc.MoveTo(cx + static_cast<int>(std::lround(kRayFrom * std::cos(angle))),
                  cy + static_cast<int>(std::lround(kRayFrom * std::sin(angle))));
        dc.LineTo(cx + static_cast<int>(std::lround(kRayTo * std::cos(angle))),
                  cy + static_cast<int>(std::lround(kRayTo * std::sin(angle))));
    }
    dc.SelectObject(previous);
}

// A crescent: the light disc less the shadow's, a disc as large that covers the right side of
// every row.
void DrawMoon(CDC& dc, int cx, int cy) {
    CPen pen(PS_SOLID, 1, kMoonColour);
    const CPen* previous = dc.SelectObject(&pen);
    for (int dy = -kMoonRadius; dy <= kMoonRadius; ++dy) {
        const int half = HalfSpan(kMoonRadius, dy);
        const int right = std::min(cx + half, cx + kMoonShadowShift - half - 1);
        if (right >= cx - half) {
            DrawRow(dc, cx - half, right, cy + dy);
        }
    }
    dc.SelectObject(previous);
}

}  // namespace

void DrawDayHalfSign(CDC& dc, int left, int top, int minuteOfDay) {
    const int minute = MinuteOfDay(minuteOfDay);
    const DayHalf half = HalfOf(minute);
    dc.FillSolidRect(left, top, kDayHalfSignSize, kDayHalfSignSize, DayHalfTint(half));
    const int cx = left + kDayHalfSignSize / 2;
    if (minute >= kSunRise && minute < kSunSet) {
        DrawSun(dc, cx, top + kPictureCentreY);
    } else {
        DrawMoon(dc, cx, top + kPictureCentreY);
    }
    CFont font;
    font.CreatePixelFont(kWordPixels);
    const CFont* previousFont = dc.SelectObject(&font);
    dc.SetTextColor(kWordColour);
    dc.DrawText(DayHalfText(half),
                {left, top + kWordTop, left + kDayHalfSignSize, top + kDayHalfSignSize},
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(previousFont);
}

void DrawDayHalfSign(CDialogEx& dialog, int left, int top, int minuteOfDay) {
    CClientDC dc(&dialog);
    DrawDayHalfSign(dc, left, top, minuteOfDay);
    FlushPaint(dialog);
}
