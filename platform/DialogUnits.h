#pragma once

// Dialog units to logical pixels. Our own rule, not the font-derived one: the clock panels
// are drawn at fixed pixels (x 450 to 849, y 80 to 479), and with these factors the keypads
// (from x 988) and the step buttons (from y 564) stay clear of them.
constexpr int DialogUnitsToPixelsX(int du) {
    return (19 * du + 5) / 10;
}
constexpr int DialogUnitsToPixelsY(int du) {
    return (17 * du + 5) / 10;
}

// The template's 9-point font at 96 dots per inch; pixels, since the layout is in pixels.
constexpr int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}
