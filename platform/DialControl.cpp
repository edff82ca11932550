#include "platform/DialControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPen>

namespace {

constexpr int kFocusFrameWidth = 2;

class AccessibleDial final : public QAccessibleWidget {
public:
    explicit AccessibleDial(DialControl* dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return static_cast<const DialControl*>(widget())->ValueText();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* DialFactory(const QString&, QObject* object) {
    auto* dial = dynamic_cast<DialControl*>(object);
    return dial ? new AccessibleDial(dial) : nullptr;
}

}  // namespace

DialControl::DialControl(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DialFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
}

void DialControl::SetValueText(const QString& value) {
    if (value == m_value) {
        return;
    }
    m_value = value;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

void DialControl::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    // Dashed as the system's focus rectangle, but thick enough to be seen on a projector.
    QPainter painter(this);
    painter.setPen(QPen(palette().windowText(), kFocusFrameWidth, Qt::DashLine));
    const int inset = kFocusFrameWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void DialControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void DialControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void DialControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        setVisible(isEnabled());
    }
}
