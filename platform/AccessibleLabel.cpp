#include "platform/AccessibleLabel.h"

#include "platform/ControlText.h"

#include <QLabel>
#include <QVariant>

namespace {

constexpr const char* kSpeaksTextProperty = "plumoraSpeaksText";
constexpr const char* kAnnouncedProperty = "plumoraAnnouncesText";

// Between the name and the shown text, and between the shown text's lines.
constexpr QStringView kNameSeparator = u": ";
constexpr QStringView kLineSeparator = u"、";

QAccessibleInterface* CreateInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label && label->property(kSpeaksTextProperty).toBool() ? new AccessibleLabel(label)
                                                                  : nullptr;
}

}  // namespace

AccessibleLabel::AccessibleLabel(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleLabel::text(QAccessible::Text t) const {
    const QString name = QAccessibleWidget::text(t);
    if (t != QAccessible::Name) {
        return name;
    }
    const QStringList lines =
        QString::fromStdString(ControlText(widget())).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return name;
    }
    const QString shown = lines.join(kLineSeparator);
    // A label that already begins with its name ("なまえ: はると") is heard once, as shown.
    const QString named = QString(name).append(kNameSeparator);
    return shown.startsWith(named) ? shown : named + shown;
}

void AccessibleLabel::Attach(QLabel* label, bool announced) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateInterface);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kSpeaksTextProperty, true);
    label->setProperty(kAnnouncedProperty, announced);
    // A label that was built with a text has announced it, and the toolkit has made and kept
    // its own interface for it then; that one would serve the label for the rest of its life.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(label);
    if (current && !dynamic_cast<AccessibleLabel*>(current)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    }
}

void AccessibleLabel::TextChanged(QLabel* label) {
    if (label->property(kAnnouncedProperty).toBool()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
