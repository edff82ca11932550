/*
 * Converts angles to radians, then to pixels, subtracting the vertical part because y grows
 * downward.
 */
#include "clock/ClockGeometry.h"

#include <cmath>

double AngleToRadians(int tenths) {
    return (tenths * static_cast<double>(kP)) / 1800;
}

ClockPoint PointOnClock(int cx, double radians, double radius) {
    return {cx + static_cast<int>(std::sin(radians) * radius),
            kCentreY - static_cast<int>(std::cos(radians) * radius)};
}
