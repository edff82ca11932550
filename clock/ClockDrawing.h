#pragma once

#include "platform/AfxTypes.h"

class CDC;
class CDialogEx;
struct HandStyle;

// The drawing primitives. Each draws on the surface it is given, with a pen of its own that it
// lets go before it returns, in the dialog's client pixels: the window's client area or a
// page mapped to them. The forms that take the dialog draw on its client area and present
// the picture with FlushPaint.

// The dialog's base paint processing, run after every drawing step.
void FlushPaint(CDialogEx& dialog);

// The numerals' height on the window's faces, in pixels.
inline constexpr int kNumeralPixels = 22;

// A cyan 300-pixel square at (left, 130) with sixty blue minute marks, and, with `numerals`,
// the hours 1 to 12 inside the marks, `numeralPixels` high: paper draws them larger than the
// window, a little nearer the centre so that they stay clear of the marks.
void DrawClockFace(CDC& dc, int left, bool numerals = false, int numeralPixels = kNumeralPixels);
void DrawClockFace(CDialogEx& dialog, int left, bool numerals = false,
                   int numeralPixels = kNumeralPixels);

// One hand from the centre (centreX, 280), `length` pixels at `angle` tenths of a degree.
void DrawHand(CDC& dc, int centreX, COLORREF colour, int width, int length, int angle);
void DrawHand(CDialogEx& dialog, int centreX, COLORREF colour, int width, int length, int angle);
// The same, in a hand's style.
void DrawHand(CDC& dc, int centreX, const HandStyle& hand, int angle);
void DrawHand(CDialogEx& dialog, int centreX, const HandStyle& hand, int angle);

// The minute hand's travel from `from` to `to` (tenths of a degree) as a green spiral.
void DrawElapsedTrace(CDC& dc, int centreX, int from, int to, float startScale, float growth);
void DrawElapsedTrace(CDialogEx& dialog, int centreX, int from, int to, float startScale,
                      float growth);

// Beside a clock where practice tells 午前 from 午後: a sun in the day's hours or a moon in
// the night's over the word for the half, on the half's tint, in a kDayHalfSignSize square at
// (left, top). `minuteOfDay` is 0 to 1439.
inline constexpr int kDayHalfSignSize = 40;
void DrawDayHalfSign(CDC& dc, int left, int top, int minuteOfDay);
void DrawDayHalfSign(CDialogEx& dialog, int left, int top, int minuteOfDay);
