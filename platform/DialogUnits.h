#pragma once

#include "platform/Resources.h"

#include <QRect>
#include <QSize>

#include <cmath>

// Dialog units to logical pixels. Our own rule, not the font-derived one: the clock panels
// are drawn at fixed pixels (x 450 to 849, y 80 to 479), and with these factors the keypads
// (from x 988) and the step buttons (from y 564) stay clear of them. A zoom scales the whole
// window uniformly; at zoom 1 the rule is x = round(1.9 du), y = round(1.7 du), halves up.
inline int DialogUnitsToPixelsX(int du, double zoom = 1.0) {
    return static_cast<int>(std::lround(19.0 * du * zoom / 10.0));
}
inline int DialogUnitsToPixelsY(int du, double zoom = 1.0) {
    return static_cast<int>(std::lround(17.0 * du * zoom / 10.0));
}

// Edges are converted, not sizes, so controls that touch in the template touch here.
inline QRect DialogRectToPixels(int x, int y, int cx, int cy, double zoom = 1.0) {
    const int left = DialogUnitsToPixelsX(x, zoom);
    const int top = DialogUnitsToPixelsY(y, zoom);
    return QRect(left, top, DialogUnitsToPixelsX(x + cx, zoom) - left,
                 DialogUnitsToPixelsY(y + cy, zoom) - top);
}
inline QRect DialogRectToPixels(const ControlTemplate& control, double zoom = 1.0) {
    return DialogRectToPixels(control.x, control.y, control.cx, control.cy, zoom);
}
inline QSize DialogSizeToPixels(const DialogTemplate& tmpl, double zoom = 1.0) {
    return QSize(DialogUnitsToPixelsX(tmpl.cx, zoom), DialogUnitsToPixelsY(tmpl.cy, zoom));
}

// A type size of `pixels` at a zoom. Rounded down: a text grown by rounding up outgrows the
// control rounded to hold it.
inline int ZoomFontPixels(double pixels, double zoom) {
    return static_cast<int>(std::floor(pixels * zoom + 1e-9));
}

// The template's font size at 96 dots per inch, in pixels, since the layout is in pixels.
inline int PointsToPixels(int points, double zoom = 1.0) {
    return ZoomFontPixels(points * 96.0 / 72.0, zoom);
}
