#pragma once

#include "platform/AfxTypes.h"

#include <string>
#include <variant>
#include <vector>

// What has been drawn on a window's client area, in client pixels and in drawing order.
// The screen only replays it, so tests can read exact geometry from the same list.

// An opaque rectangle.
struct FillItem {
    int x, y;
    int width, height;
    COLORREF color;

    friend bool operator==(const FillItem&, const FillItem&) = default;
};

// A line of a solid pen with round caps, through the centres of its end pixels.
struct LineItem {
    int x1, y1;
    int x2, y2;
    COLORREF color;
    int penWidth;

    friend bool operator==(const LineItem&, const LineItem&) = default;
};

// One line of text centred in its box and clipped to it, in the dialog's font at `fontPixels`.
struct TextItem {
    int x, y;
    int width, height;
    std::string text;  // UTF-8
    COLORREF color;
    int fontPixels;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// The kinds of item are a closed set: every use visits each kind, so a new kind cannot be
// drawn or repainted as another by mistake.
using DrawItem = std::variant<FillItem, LineItem, TextItem>;

// For std::visit with one lambda per kind; a kind without one does not compile.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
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
PixelBox BoundsOf(const FillItem& fill);
PixelBox BoundsOf(const LineItem& line);
PixelBox BoundsOf(const TextItem& text);
PixelBox BoundsOf(const DrawItem& item);

class DisplayList {
public:
    // An opaque fill drops every earlier item it hides completely, which keeps the list
    // bounded however often a panel is redrawn.
    void FillRect(int x, int y, int cx, int cy, COLORREF color);
    void Line(int x1, int y1, int x2, int y2, COLORREF color, int penWidth);
    void Text(const TextItem& text);
    void Clear();

    const std::vector<DrawItem>& Items() const { return m_items; }
    // BoundsOf each item, in the same order.
    const std::vector<PixelBox>& Bounds() const { return m_bounds; }

private:
    void Append(const DrawItem& item);

    std::vector<DrawItem> m_items;
    std::vector<PixelBox> m_bounds;  // of each item, so a fill's cover test computes none
};
