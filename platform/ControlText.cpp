#include "platform/ControlText.h"

#include "platform/AfxTypes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace {
constexpr const char* kControlIdProperty = "plumoraControlId";
}

int ControlIdOf(const QWidget* control) {
    const QVariant id = control->property(kControlIdProperty);
    return id.isValid() ? id.toInt() : IDC_STATIC;
}

void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

std::string ControlText(const QWidget* control) {
    QString text;
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        text = edit->text();
    } else if (auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
    } else {
        text = control->windowTitle();
    }
    return text.toStdString();
}

void SetControlText(QWidget* control, const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        control->setWindowTitle(text);
    }
}
