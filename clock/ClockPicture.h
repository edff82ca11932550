#pragma once

#include "clock/ClockDrawing.h"

#include <optional>

// The parts of a clock's picture, in the order they are drawn over each other. The window draws
// a clock up to the part its lesson has reached; paper draws a face alone, with its hands, or
// the whole answer.
enum class ClockPart { Face, HourHand, MinuteHand, StartHand, Spiral };

// A clock as a child sees it, on the window or on paper: one picture, drawn the same on both.
struct ClockPicture {
    ClockPart upTo = ClockPart::Face;
    bool numerals = false;
    // Paper asks for larger numerals than the window's.
    int numeralPixels = kNumeralPixels;
    // Where the hands stand.
    int hour = 0;
    int minute = 0;
    // A short hand the child placed apart from the minute hand, in tenths of a degree; geared
    // to the time above when empty.
    std::optional<int> hourHandAngle;
    // The start's pale hand, and the spiral of the minute hand's travel on from it.
    int startMinute = 0;
    int travelMinutes = 0;
};

// The picture with its face at (left, 130), in the dialog's client pixels; paper maps them onto
// the clock's box first. The hands are told apart where the numerals are shown.
void DrawClockPicture(CDC& dc, int left, const ClockPicture& picture);
// The same on the dialog's client area, each part presented as soon as it is drawn.
void DrawClockPicture(CDialogEx& dialog, int left, const ClockPicture& picture);
