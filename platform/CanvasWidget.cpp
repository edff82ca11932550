#include "platform/CanvasWidget.h"

#include "platform/ChangedRegion.h"
#include "platform/LineRaster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Fills this large (a panel, a face) are worth not painting under.
constexpr int kLargeFillSide = 64;

bool IsLargeFill(const DrawItem& item) {
    const auto* fill = std::get_if<FillItem>(&item);
    return fill && fill->width >= kLargeFillSide && fill->height >= kLargeFillSide;
}

bool IsWhole(double scale) {
    return scale == std::floor(scale);
}

// Whether the list's pixels are whole pixels of the painter and of its device. Elsewhere a
// fill's edge is blended into the pixels around it, so a fill cut into parts would show seams.
bool IsWholePixelScale(const QPainter& painter, double zoom) {
    return IsWhole(zoom) && IsWhole(painter.deviceTransform().m11() * zoom);
}

using LargeFills = std::vector<std::pair<std::size_t, QRect>>;

// The large fills by their place in the list; none where the list's pixels are not whole
// pixels of the device.
LargeFills FindLargeFills(const DisplayList& list, const QPainter& painter, double zoom) {
    LargeFills fills;
    if (IsWholePixelScale(painter, zoom)) {
        for (std::size_t i = 0; i < list.Items().size(); ++i) {
            if (IsLargeFill(list.Items()[i])) {
                fills.emplace_back(i, RectOf(list.Bounds()[i]));
            }
        }
    }
    return fills;
}

void DrawText(QPainter& painter, const TextItem& item) {
    const QRect box(item.x, item.y, item.width, item.height);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    QFont font = painter.font();  // the dialog's, whose family holds the Japanese glyphs
    font.setPixelSize(item.fontPixels);
    painter.setFont(font);
    painter.setPen(ToColor(item.color));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(item.text));
    painter.restore();
}

// Replays what reaches into `area` (everything, when it is null), filling nothing where one of
// `largeFills` paints over it again later.
void ReplayItems(const DisplayList& list, QPainter& painter, const QRegion* area,
                 const LargeFills& largeFills) {
    const std::vector<DrawItem>& items = list.Items();
    // Consecutive lines are drawn together. A run is the same whatever the area, so a region
    // repainted shows what a whole repaint shows there.
    std::vector<LineItem> run;
    bool runReachesArea = false;
    const QRect areaBounds = area ? area->boundingRect() : QRect();
    const auto drawRun = [&] {
        if (runReachesArea) {
            DrawLineRun(painter, run);
        }
        run.clear();
        runReachesArea = false;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRect bounds = RectOf(list.Bounds()[i]);
        // Most items lie far from a small repaint; the bounding box says so without the rects.
        const bool reachesArea =
            !area || (areaBounds.intersects(bounds) && area->intersects(bounds));
        std::visit(Overloaded{
                       [&](const LineItem& line) {
                           run.push_back(line);
                           runReachesArea = runReachesArea || reachesArea;
                       },
                       [&](const TextItem& text) {
                           drawRun();
                           if (reachesArea) {
                               DrawText(painter, text);
                           }
                       },
                       [&](const FillItem& fill) {
                           drawRun();
                           if (!reachesArea) {
                               return;
                           }
                           QRegion shown(bounds);
                           for (const auto& [index, cover] : largeFills) {
                               if (index > i) {
                                   shown -= cover;
                               }
                           }
                           for (const QRect& rect : shown) {
                               painter.fillRect(rect, ToColor(fill.color));
                           }
                       },
                   },
                   items[i]);
    }
    drawRun();
}

const QEvent::Type kChangesEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

CanvasWidget::CanvasWidget(const DisplayList& list, QWidget* parent)
    : QWidget(parent), m_list(list) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The dialog hears the pointer pass over its clocks, not only drags.
    setMouseTracking(true);
}

void CanvasWidget::UpdateChanged() {
    // A panel is drawn in several flushes; one in the middle would see the half-drawn panel
    // differ from the screen nearly everywhere.
    if (!m_changesQueued) {
        m_changesQueued = true;
        QCoreApplication::postEvent(this, new QEvent(kChangesEvent));
    }
}

bool CanvasWidget::event(QEvent* event) {
    if (event->type() != kChangesEvent) {
        return QWidget::event(event);
    }
    m_changesQueued = false;
    const QRegion changed = ChangedRegion(m_requested, m_list.Items());
    m_requested = m_list.Items();
    if (!changed.isEmpty()) {
        update(ScaledOutward(changed, m_zoom));
    }
    return true;
}

void CanvasWidget::SetZoom(double zoom) {
    if (zoom != m_zoom) {
        m_zoom = zoom;
        update();
    }
}

void CanvasWidget::UpdateAll() {
    m_requested = m_list.Items();
    update();
}

void CanvasWidget::Replay(const DisplayList& list, QPainter& painter) {
    ReplayItems(list, painter, nullptr, FindLargeFills(list, painter, 1.0));
}

void CanvasWidget::Paint(const DisplayList& list, QPainter& painter, const QRegion& region,
                         const QBrush& background, double zoom) {
    // The clip stays in the painter's own pixels, whatever the zoom makes of the list's.
    painter.setClipRegion(region);
    const LargeFills largeFills = FindLargeFills(list, painter, zoom);
    QRegion uncovered = region;
    for (const auto& [index, cover] : largeFills) {
        uncovered -= ScaledOutward(QRegion(cover), zoom);
    }
    for (const QRect& rect : uncovered) {
        painter.fillRect(rect, background);
    }
    // The list's pixels that reach into the region: a pixel of the region at a fractional
    // zoom may be covered in part by two of them.
    const QRegion area = ScaledOutward(region, 1 / zoom);
    painter.scale(zoom, zoom);
    painter.setRenderHint(QPainter::Antialiasing);
    ReplayItems(list, painter, &area, largeFills);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Paint(m_list, painter, event->region(), palette().window(), m_zoom);
}
