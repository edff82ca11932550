#pragma once

#include "platform/AfxTypes.h"

class CDialogEx;

// The drawing primitives. Each takes its own surface (and pen) on the dialog's client area,
// draws, presents with FlushPaint and lets everything go before it returns.

// The dialog's base paint processing, run after every drawing step.
void FlushPaint(CDialogEx& dialog);

// A cyan 300-pixel square at (left, 130) with sixty blue minute marks, and, with `numerals`,
// the hours 1 to 12 inside the marks.
void DrawClockFace(CDialogEx& dialog, int left, bool numerals = false);

// One hand from the centre (centreX, 280), `length` pixels at `angle` tenths of a degree.
void DrawHand(CDialogEx& dialog, int centreX, COLORREF colour, int width, int length, int angle);

// The minute hand's travel from `from` to `to` (tenths of a degree) as a green spiral.
void DrawElapsedTrace(CDialogEx& dialog, int centreX, int from, int to, float startScale,
                      float growth);
