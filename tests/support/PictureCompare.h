#pragma once

#include <QImage>
#include <QRect>

#include <cstdlib>

// The pixels of `area` where two pictures differ by more than the last bit of a channel. A
// region repainted blends the line layer in other spans than a whole repaint, and the
// toolkit's vector and scalar blending round a half differently; a stale or missing piece of
// a drawing differs by far more.
inline int CountDifferingPixels(const QImage& a, const QImage& b, const QRect& area) {
    constexpr int kRounding = 1;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > kRounding ||
                         std::abs(qGreen(p) - qGreen(q)) > kRounding ||
                         std::abs(qBlue(p) - qBlue(q)) > kRounding;
        }
    }
    return differing;
}
