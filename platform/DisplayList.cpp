#include "platform/DisplayList.h"

#include <algorithm>
#include <cstddef>

PixelBox BoundsOf(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Fill) {
        return {item.x1, item.y1, item.x1 + item.x2, item.y1 + item.y2};
    }
    const int reach = item.penWidth / 2 + 1;
    return {std::min(item.x1, item.x2) - reach, std::min(item.y1, item.y2) - reach,
            std::max(item.x1, item.x2) + reach + 1, std::max(item.y1, item.y2) + reach + 1};
}

void DisplayList::FillRect(int x, int y, int cx, int cy, COLORREF color) {
    if (cx <= 0 || cy <= 0) {
        return;
    }
    const DrawItem fill{DrawItem::Kind::Fill, x, y, cx, cy, color, 0};
    const PixelBox cover = BoundsOf(fill);
    // Most fills (a clock's marks) hide nothing: nothing moves before the first hidden item.
    const auto hidden = [&cover](const PixelBox& box) { return cover.Contains(box); };
    const auto firstHidden = std::find_if(m_bounds.begin(), m_bounds.end(), hidden);
    if (firstHidden != m_bounds.end()) {
        std::size_t kept = static_cast<std::size_t>(firstHidden - m_bounds.begin());
        for (std::size_t i = kept + 1; i < m_items.size(); ++i) {
            if (!hidden(m_bounds[i])) {
                m_items[kept] = m_items[i];
                m_bounds[kept] = m_bounds[i];
                ++kept;
            }
        }
        m_items.resize(kept);
        m_bounds.resize(kept);
    }
    m_items.push_back(fill);
    m_bounds.push_back(cover);
}

void DisplayList::Line(int x1, int y1, int x2, int y2, COLORREF color, int penWidth) {
    m_items.push_back({DrawItem::Kind::Line, x1, y1, x2, y2, color, penWidth});
    m_bounds.push_back(BoundsOf(m_items.back()));
}

void DisplayList::Clear() {
    m_items.clear();
    m_bounds.clear();
}
