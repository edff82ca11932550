/*
 * Records drawing calls in paint order, each beside the box of pixels it may touch. FillRect, Line
 * and Text all end in Append, which grows both vectors, and FillRect first compacts both. An index
 * must mean the same item in each.
 */
#include "platform/DisplayList.h"

#include <algorithm>
#include <cstddef>

PixelBox BoundsOf(const FillItem& fill) {
    return {fill.x, fill.y, fill.x + fill.width, fill.y + fill.height};
}

PixelBox BoundsOf(const LineItem& line) {
    // With pen width 3, reach is 2: x from 10 to 20 gives left 8 and exclusive right 23.
    const int reach = line.penWidth / 2 + 1;
    return {std::min(line.x1, line.x2) - reach, std::min(line.y1, line.y2) - reach,
            std::max(line.x1, line.x2) + reach + 1, std::max(line.y1, line.y2) + reach + 1};
}

PixelBox BoundsOf(const TextItem& text) {
    return {text.x, text.y, text.x + text.width, text.y + text.height};
}

PixelBox BoundsOf(const DrawItem& item) {
    // A kind needs its own overload, or it would convert back to DrawItem and recurse endlessly.
    return std::visit([](const auto& kind) { return BoundsOf(kind); }, item);
}

void DisplayList::FillRect(int x, int y, int cx, int cy, COLORREF color) {
    if (cx <= 0 || cy <= 0) {
        return;
    }
    const FillItem fill{x, y, cx, cy, color};
    const PixelBox cover = BoundsOf(fill);
    // Most fills (a clock's marks) hide nothing: nothing moves before the first hidden item.
    const auto hidden = [&cover](const PixelBox& box) { return cover.Contains(box); };
    const auto firstHidden = std::find_if(m_bounds.begin(), m_bounds.end(), hidden);
    if (firstHidden != m_bounds.end()) {
        // Survivors slide down in order: if 1 and 3 of items 0 to 4 are hidden, 2 and 4 move to 1
        // and 2, and kept ends at 3.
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
    // Appended after the sweep, since the fill's box contains itself.
    Append(fill);
}

void DisplayList::Line(int x1, int y1, int x2, int y2, COLORREF color, int penWidth) {
    Append(LineItem{x1, y1, x2, y2, color, penWidth});
}

void DisplayList::Text(const TextItem& text) {
    if (text.width > 0 && text.height > 0 && !text.text.empty()) {
        Append(text);
    }
}

void DisplayList::Append(const DrawItem& item) {
    m_items.push_back(item);
    m_bounds.push_back(BoundsOf(item));
}

void DisplayList::Clear() {
    m_items.clear();
    m_bounds.clear();
}
