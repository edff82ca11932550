#include "platform/DisplayList.h"

#include <algorithm>

namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive

    bool Contains(const Box& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
};

// The pixels an item may touch: a line with round caps reaches half its width past its ends.
Box BoundsOf(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Fill) {
        return {item.x1, item.y1, item.x1 + item.x2, item.y1 + item.y2};
    }
    const int reach = item.penWidth / 2 + 1;
    return {std::min(item.x1, item.x2) - reach, std::min(item.y1, item.y2) - reach,
            std::max(item.x1, item.x2) + reach + 1, std::max(item.y1, item.y2) + reach + 1};
}

}  // namespace

void DisplayList::FillRect(int x, int y, int cx, int cy, COLORREF color) {
    if (cx <= 0 || cy <= 0) {
        return;
    }
    const DrawItem fill{DrawItem::Kind::Fill, x, y, cx, cy, color, 0};
    const Box cover = BoundsOf(fill);
    std::erase_if(m_items, [&](const DrawItem& item) { return cover.Contains(BoundsOf(item)); });
    m_items.push_back(fill);
}

void DisplayList::Line(int x1, int y1, int x2, int y2, COLORREF color, int penWidth) {
    m_items.push_back({DrawItem::Kind::Line, x1, y1, x2, y2, color, penWidth});
}
