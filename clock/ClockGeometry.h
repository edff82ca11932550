#pragma once

#include "platform/AfxTypes.h"

// Where the clocks stand and how angles become screen points. Every position is a pixel of
// the dialog's client area; angles are tenths of a degree clockwise from twelve o'clock.

inline constexpr int kLeftPanelX = 30;
inline constexpr int kRightPanelX = 450;
inline constexpr int kPanelTop = 80;
inline constexpr int kPanelSize = 400;
inline constexpr int kFaceInset = 50;  // from a panel's left edge to its face's
inline constexpr int kFaceTop = 130;
inline constexpr int kFaceSize = 300;
inline constexpr int kCentreY = 280;
inline constexpr int kMarkRadius = 135;

// 3.14159 in single precision, a little short of pi: with truncation it decides pixels.
inline constexpr float kP = 3.14159f;

struct ClockPoint {
    int x;
    int y;
    friend bool operator==(const ClockPoint&, const ClockPoint&) = default;
};

constexpr int CentreXOfFace(int faceLeft) {
    return faceLeft + kFaceSize / 2;
}

// (A x P) / 1800 in double precision, the product first.
double AngleToRadians(int tenths);

// The point at `radians` and distance `radius` from the centre (cx, 280), each coordinate
// truncated toward zero.
ClockPoint PointOnClock(int cx, double radians, double radius);
