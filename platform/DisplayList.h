#pragma once

#include "platform/AfxTypes.h"

#include <vector>

// What has been drawn on a window's client area, in client pixels and in drawing order.
// The screen only replays it, so tests can read exact geometry from the same list.
struct DrawItem {
    enum class Kind { Fill, Line };
    Kind kind;
    int x1, y1;  // fill: top-left corner; line: start
    int x2, y2;  // fill: width and height; line: end
    COLORREF color;
    int penWidth;  // lines only

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// A rectangle of client pixels, right and bottom exclusive.
struct PixelBox {
    int left, top, right, bottom;

    bool Contains(const PixelBox& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
};

// The pixels an item may touch: a fill its rectangle; a line with round caps reaches half its
// width past its ends, and its antialiased edge one pixel further.
PixelBox BoundsOf(const DrawItem& item);

class DisplayList {
public:
    // An opaque fill drops every earlier item it hides completely, which keeps the list
    // bounded however often a panel is redrawn.
    void FillRect(int x, int y, int cx, int cy, COLORREF color);
    void Line(int x1, int y1, int x2, int y2, COLORREF color, int penWidth);
    void Clear();

    const std::vector<DrawItem>& Items() const { return m_items; }
    // BoundsOf each item, in the same order.
    const std::vector<PixelBox>& Bounds() const { return m_bounds; }

private:
    std::vector<DrawItem> m_items;
    std::vector<PixelBox> m_bounds;  // of each item, so a fill's cover test computes none
};
