#include "platform/CanvasWidget.h"

#include "platform/ChangedRegion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

void ReplayItems(const DisplayList& list, QPainter& painter, const QRegion* area) {
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const DrawItem& item : list.Items()) {
        if (area && !area->intersects(RectOf(BoundsOf(item)))) {
            continue;
        }
        if (item.kind == DrawItem::Kind::Fill) {
            painter.fillRect(item.x1, item.y1, item.x2, item.y2, ToColor(item.color));
            continue;
        }
        pen.setColor(ToColor(item.color));
        pen.setWidth(item.penWidth);
        painter.setPen(pen);
        // Through pixel centres, as a line between pixel coordinates means on the original
        // platform.
        painter.drawLine(QPointF(item.x1 + 0.5, item.y1 + 0.5),
                         QPointF(item.x2 + 0.5, item.y2 + 0.5));
    }
}

const QEvent::Type kChangesEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

CanvasWidget::CanvasWidget(const DisplayList& list, QWidget* parent)
    : QWidget(parent), m_list(list) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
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
        update(changed);
    }
    return true;
}

void CanvasWidget::UpdateAll() {
    m_requested = m_list.Items();
    update();
}

void CanvasWidget::Replay(const DisplayList& list, QPainter& painter) {
    ReplayItems(list, painter, nullptr);
}

void CanvasWidget::Paint(const DisplayList& list, QPainter& painter, const QRegion& region,
                         const QBrush& background) {
    painter.setClipRegion(region);
    for (const QRect& rect : region) {
        painter.fillRect(rect, background);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    ReplayItems(list, painter, &region);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Paint(m_list, painter, event->region(), palette().window());
}
