#include "platform/ChangedRegion.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <span>

namespace {

// Beyond this many edits the lists have little in common, and one rectangle over every
// differing item is cheaper to work out and to paint than a region of hundreds.
constexpr int kMaxEdits = 64;
// A long slanted line's box would take in most of a panel, so it goes into the region as a
// chain of boxes along the line, each at most this long.
constexpr int kPieceLength = 16;

void AddDamage(QRegion& region, const DrawItem& item) {
    std::visit(Overloaded{
                   [&region](const FillItem& fill) { region += RectOf(BoundsOf(fill)); },
                   [&region](const TextItem& text) { region += RectOf(BoundsOf(text)); },
                   [&region](const LineItem& line) {
                       const int dx = line.x2 - line.x1;
                       const int dy = line.y2 - line.y1;
                       const int pieces = std::max(std::abs(dx), std::abs(dy)) / kPieceLength + 1;
                       LineItem piece = line;
                       for (int i = 1; i <= pieces; ++i) {
                           piece.x2 = line.x1 + dx * i / pieces;
                           piece.y2 = line.y1 + dy * i / pieces;
                           region += RectOf(BoundsOf(piece));
                           piece.x1 = piece.x2;
                           piece.y1 = piece.y2;
                       }
                   },
               },
               item);
}

using Items = std::span<const DrawItem>;

// Myers' shortest edit script from `a` to `b`, marking the items of `a` it deletes and those of
// `b` it inserts; false when it needs more than kMaxEdits edits.
bool MarkShortestEdit(Items a, Items b, std::vector<bool>& deleted, std::vector<bool>& inserted) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    const int maxEdits = std::min(kMaxEdits, n + m);
    const int offset = maxEdits + 1;
    // furthest[k + offset]: the furthest x reached on diagonal k = x - y; one copy per edit count.
    std::vector<int> furthest(2 * maxEdits + 3, 0);
    std::vector<std::vector<int>> history;
    const auto goesDown = [](const std::vector<int>& v, int k, int d, int offset) {
        return k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset]);
    };
    int edits = -1;
    for (int d = 0; d <= maxEdits && edits < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = goesDown(furthest, k, d, offset) ? furthest[k + 1 + offset]
                                                     : furthest[k - 1 + offset] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            furthest[k + offset] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
        history.push_back(furthest);
    }
    if (edits < 0) {
        return false;
    }
    deleted.assign(a.size(), false);
    inserted.assign(b.size(), false);
    int x = n;
    int y = m;
    for (int d = edits; d > 0; --d) {
        const std::vector<int>& previous = history[d - 1];
        const int k = x - y;
        const bool down = goesDown(previous, k, d, offset);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = previous[previousK + offset];
        const int previousY = previousX - previousK;
        if (down) {
            inserted[previousY] = true;
        } else {
            deleted[previousX] = true;
        }
        x = previousX;
        y = previousY;
    }
    return true;
}

}  // namespace

QRect RectOf(const PixelBox& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

QRegion ScaledOutward(const QRegion& region, double factor) {
    if (factor == 1.0) {
        return region;
    }
    QRegion scaled;
    for (const QRect& rect : region) {
        const int left = static_cast<int>(std::floor(rect.left() * factor));
        const int top = static_cast<int>(std::floor(rect.top() * factor));
        const int right = static_cast<int>(std::ceil((rect.right() + 1) * factor));
        const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * factor));
        scaled += QRect(left, top, right - left, bottom - top);
    }
    return scaled;
}

QRegion ChangedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    // The common head and tail need no search; most of a redrawn panel is one or the other.
    const auto [beforeHead, afterHead] =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    const auto [beforeTail, afterTail] =
        std::mismatch(before.rbegin(), std::make_reverse_iterator(beforeHead), after.rbegin(),
                      std::make_reverse_iterator(afterHead));
    const Items gone(beforeHead, beforeTail.base());
    const Items come(afterHead, afterTail.base());

    QRegion changed;
    std::vector<bool> deleted;
    std::vector<bool> inserted;
    if (!MarkShortestEdit(gone, come, deleted, inserted)) {
        QRect bounds;
        for (const Items items : {gone, come}) {
            for (const DrawItem& item : items) {
                bounds |= RectOf(BoundsOf(item));
            }
        }
        return QRegion(bounds);
    }
    for (std::size_t i = 0; i < gone.size(); ++i) {
        if (deleted[i]) {
            AddDamage(changed, gone[i]);
        }
    }
    for (std::size_t i = 0; i < come.size(); ++i) {
        if (inserted[i]) {
            AddDamage(changed, come[i]);
        }
    }
    return changed;
}
