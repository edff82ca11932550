#include "platform/CanvasWidget.h"

#include "platform/DisplayList.h"

#include <QPainter>

namespace {

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

CanvasWidget::CanvasWidget(const DisplayList& list, QWidget* parent)
    : QWidget(parent), m_list(list) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::Replay(const DisplayList& list, QPainter& painter) {
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const DrawItem& item : list.Items()) {
        if (item.kind == DrawItem::Kind::Fill) {
            painter.fillRect(item.x1, item.y1, item.x2, item.y2, ToColor(item.color));
            continue;
        }
        pen.setColor(ToColor(item.color));
        pen.setWidth(item.penWidth);
        painter.setPen(pen);
        // Through pixel centres, as a line between pixel coordinates means on the original platform.
        painter.drawLine(QPointF(item.x1 + 0.5, item.y1 + 0.5), QPointF(item.x2 + 0.5, item.y2 + 0.5));
    }
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    Replay(m_list, painter);
}
