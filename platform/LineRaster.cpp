#include "platform/LineRaster.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct Interval {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return low > high; }
    Interval Meet(const Interval& other) const {
        return {std::max(low, other.low), std::min(high, other.high)};
    }
    Interval Join(const Interval& other) const {
        return {std::min(low, other.low), std::max(high, other.high)};
    }
};

// The x for which slope * x + offset lies in [low, high].
Interval Solve(double slope, double offset, double low, double high) {
    if (std::abs(slope) < 1e-12) {
        const bool always = offset >= low && offset <= high;
        return always ? Interval{-std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::infinity()}
                      : Interval{};
    }
    const double a = (low - offset) / slope;
    const double b = (high - offset) / slope;
    return {std::min(a, b), std::max(a, b)};
}

// One line in device pixels: the points within `radius` of the segment from a to b.
class Capsule {
public:
    Capsule(QPointF a, QPointF b, double radius)
        : m_ax(a.x()),
          m_ay(a.y()),
          m_dx(b.x() - a.x()),
          m_dy(b.y() - a.y()),
          m_length(std::sqrt(m_dx * m_dx + m_dy * m_dy)),
          m_ux(m_length > 0 ? m_dx / m_length : 0),
          m_uy(m_length > 0 ? m_dy / m_length : 0),
          m_inverseSquare(m_length > 0 ? 1 / (m_length * m_length) : 0),
          m_radius(radius) {}

    // Device pixels the coverage can reach, right and bottom exclusive.
    QRect Bounds() const {
        const double reach = m_radius + 1;
        const int left = static_cast<int>(std::floor(std::min(m_ax, m_ax + m_dx) - reach));
        const int top = static_cast<int>(std::floor(std::min(m_ay, m_ay + m_dy) - reach));
        const int right = static_cast<int>(std::ceil(std::max(m_ax, m_ax + m_dx) + reach));
        const int bottom = static_cast<int>(std::ceil(std::max(m_ay, m_ay + m_dy) + reach));
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }

    // Where the row of pixel centres at `cy` meets the capsule grown by `grow` (half a pixel:
    // past it no pixel centre has coverage; minus half a pixel: inside it every one has it
    // all). The capsule is convex, so that is one interval.
    Interval Row(double cy, double grow) const {
        const double reach = m_radius + grow;
        if (reach <= 0) {
            return {};
        }
        Interval row = Disc(m_ax, m_ay, cy, reach).Join(Disc(m_ax + m_dx, m_ay + m_dy, cy, reach));
        if (m_length > 0) {
            const double y = cy - m_ay;
            const Interval along = Solve(m_ux, y * m_uy - m_ax * m_ux, 0, m_length);
            const Interval across = Solve(-m_uy, y * m_ux + m_ax * m_uy, -reach, reach);
            const Interval band = along.Meet(across);
            if (!band.IsEmpty()) {
                row = row.Join(band);
            }
        }
        return row;
    }

    // The share of the pixel centred at (cx, cy) that the line covers: one within half a pixel
    // inside the edge, falling to none half a pixel outside it.
    double Coverage(double cx, double cy) const {
        const double px = cx - m_ax;
        const double py = cy - m_ay;
        const double t = std::clamp((px * m_dx + py * m_dy) * m_inverseSquare, 0.0, 1.0);
        const double ex = px - t * m_dx;
        const double ey = py - t * m_dy;
        const double distance = std::sqrt(ex * ex + ey * ey);
        return std::clamp(m_radius + 0.5 - distance, 0.0, 1.0);
    }

private:
    static Interval Disc(double x, double y, double cy, double reach) {
        const double h = cy - y;
        if (std::abs(h) > reach) {
            return {};
        }
        const double half = std::sqrt(reach * reach - h * h);
        return {x - half, x + half};
    }

    double m_ax, m_ay, m_dx, m_dy, m_length;
    double m_ux, m_uy;       // the unit direction; 0 for a dot
    double m_inverseSquare;  // of the length; 0 for a dot
    double m_radius;
};

// Src-over of an opaque colour at `alpha` (0 to 255) onto a premultiplied pixel.
QRgb Blend(QRgb under, QRgb colour, int alpha) {
    if (alpha >= 255) {
        return colour;
    }
    const int keep = 255 - alpha;
    // x / 255, rounded, for x up to 255 * 255, without a division.
    const auto mix = [&](int src, int dst) {
        const int x = src * alpha + dst * keep + 128;
        return (x + (x >> 8)) >> 8;
    };
    return qRgba(mix(qRed(colour), qRed(under)), mix(qGreen(colour), qGreen(under)),
                 mix(qBlue(colour), qBlue(under)), mix(255, qAlpha(under)));
}

// Into `layer`, whose top-left pixel is the device pixel at `area`'s top-left.
void Rasterise(const Capsule& line, QRgb colour, QImage& layer, const QRect& area) {
    const QPoint origin = area.topLeft();
    const QRect reach = line.Bounds().intersected(area);
    uchar* const bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const double cy = y + 0.5;
        const Interval row = line.Row(cy, 0.5);
        if (row.IsEmpty()) {
            continue;
        }
        // Pixels whose centres lie in the row's interval; those inside the inner one are
        // covered whole and need no coverage worked out.
        const int first = std::max(reach.left(), static_cast<int>(std::ceil(row.low - 0.5)));
        const int last = std::min(reach.right(), static_cast<int>(std::floor(row.high - 0.5)));
        const Interval inner = line.Row(cy, -0.5);
        int solidFirst = last + 1;
        int solidLast = last;
        if (!inner.IsEmpty()) {
            solidFirst = std::max(first, static_cast<int>(std::ceil(inner.low - 0.5)));
            solidLast = std::min(last, static_cast<int>(std::floor(inner.high - 0.5)));
        }
        auto* pixels = reinterpret_cast<QRgb*>(bits + (y - origin.y()) * stride) - origin.x();
        for (int x = first; x <= last; ++x) {
            if (x >= solidFirst && x <= solidLast) {
                std::fill(pixels + x, pixels + solidLast + 1, colour);
                x = solidLast;
                continue;
            }
            const int alpha = static_cast<int>(line.Coverage(x + 0.5, cy) * 255 + 0.5);
            if (alpha > 0) {
                pixels[x] = Blend(pixels[x], colour, alpha);
            }
        }
    }
}

}  // namespace

void DrawLineRun(QPainter& painter, std::span<const LineItem> lines) {
    const QTransform device = painter.deviceTransform();
    Q_ASSERT(device.type() <= QTransform::TxScale && device.m11() == device.m22());
    const double scale = device.m11();

    std::vector<Capsule> capsules;
    capsules.reserve(lines.size());
    QRect bounds;
    for (const LineItem& line : lines) {
        // Through pixel centres, as a line between pixel coordinates means on the platform the
        // lessons were first drawn for.
        const QPointF a = device.map(QPointF(line.x1 + 0.5, line.y1 + 0.5));
        const QPointF b = device.map(QPointF(line.x2 + 0.5, line.y2 + 0.5));
        capsules.emplace_back(a, b, line.penWidth * scale / 2);
        bounds |= capsules.back().Bounds();
    }
    // A line that reaches no clipped-in pixel could change none; a repaint of the hands
    // passes over most of the trace.
    std::optional<QRegion> clip;
    if (painter.hasClipping()) {
        // The painter gives its clip back in its own, scaled coordinates, rounded to whole
        // ones there; grown by one of them it covers every device pixel the clip lets through.
        clip.emplace();
        for (const QRect& rect : painter.clipRegion()) {
            *clip += device.mapRect(QRectF(rect.adjusted(-1, -1, 1, 1))).toAlignedRect();
        }
        bounds &= clip->boundingRect();
    }
    if (bounds.isEmpty()) {
        return;
    }

    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (clip &&
            (!bounds.intersects(capsules[i].Bounds()) || !clip->intersects(capsules[i].Bounds()))) {
            continue;
        }
        const COLORREF c = lines[i].color;
        Rasterise(capsules[i], qRgb(GetRValue(c), GetGValue(c), GetBValue(c)), layer, bounds);
    }
    // Blended in device pixels, where the image is copied unscaled.
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    painter.drawImage(bounds.topLeft(), layer, QRect(QPoint(0, 0), bounds.size()));
    painter.restore();
}
