#include "platform/DialControl.h"

#include "platform/ControlText.h"
#include "platform/Resources.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPen>

namespace {

constexpr int kFocusFrameWidth = 2;
// Between the clock's name and its time, as one breath: "はじまりの とけい、3時40分".
constexpr QStringView kTimeSeparator = u"、";

class AccessibleDial final : public QAccessibleWidget {
public:
    explicit AccessibleDial(DialControl* dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

    // The time is the value, and follows the name as well: the accessibility bus of Linux
    // carries a value only as a number, and a screen reader there speaks a focused control's
    // name again when it changes. The keys are the help, and the description a reader gives
    // once the control has the focus.
    QString text(QAccessible::Text t) const override {
        const QString& time = static_cast<const DialControl*>(widget())->ValueText();
        switch (t) {
            case QAccessible::Name: {
                QString name = QAccessibleWidget::text(t);
                return time.isEmpty() ? name : name.append(kTimeSeparator).append(time);
            }
            case QAccessible::Value:
                return time;
            case QAccessible::Description:
            case QAccessible::Help:
                if (const char* help = FindAccessibleHelp(ControlIdOf(widget()))) {
                    return QString::fromUtf8(help);
                }
                return {};
            default:
                return QAccessibleWidget::text(t);
        }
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
    QAccessibleValueChangeEvent valueChanged(this, value);
    QAccessible::updateAccessibility(&valueChanged);
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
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
