/*
 * Reads and writes a control's text by trying widget classes in turn, with the window title as the
 * fallback, and keeps its id in a dynamic property. A wrapping label has two texts: the one given,
 * kept in a property, and the one on show with line breaks added. Reading prefers the given one,
 * so rewrapping is just reading the text and setting it again.
 */
#include "platform/ControlText.h"

#include "platform/AccessibleLabel.h"
#include "platform/AfxTypes.h"
#include "platform/DialControl.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVariant>

namespace {

constexpr const char* kControlIdProperty = "plumoraControlId";
// A wrapping label's text as it was given; the label shows it with lines broken to fit.
constexpr const char* kWrappedTextProperty = "plumoraWrappedText";

// Breaks each line of `text` at the last space that lets it fit `width`. The toolkit's own
// word wrap would also break between two kana of one word ("もんせい / かい").
QString BreakAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QString current;
        for (const QString& word : line.split(u' ')) {
            const QString longer = current.isEmpty() ? word : current + u' ' + word;
            // With words 20 wide, spaces 5 and a width of 50, two words take 45 and stay together;
            // a third would make 70 and starts a new line. A single word wider than the limit
            // stays whole, with no empty line before it.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // Runs for an empty line too, so blank lines in the text survive.
        lines << current;
    }
    return lines.join(u'\n');
}

}  // namespace

int ControlIdOf(const QWidget* control) {
    const QVariant id = control->property(kControlIdProperty);
    // An unset property is told apart from an id of 0.
    return id.isValid() ? id.toInt() : IDC_STATIC;
}

void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

std::string ControlText(const QWidget* control) {
    QString text;
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        text = edit->text();
    } else if (auto* lines = qobject_cast<const QPlainTextEdit*>(control)) {
        text = lines->toPlainText();
    } else if (auto* label = qobject_cast<const QLabel*>(control)) {
        const QVariant wrapped = label->property(kWrappedTextProperty);
        text = wrapped.isValid() ? wrapped.toString() : label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
    } else if (auto* dial = dynamic_cast<const DialControl*>(control)) {
        // DialControl declares no Q_OBJECT, so qobject_cast cannot be used to find it.
        text = dial->ValueText();
    } else {
        text = control->windowTitle();
    }
    return text.toStdString();
}

void SetControlText(QWidget* control, const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
        lines->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A named label's text is its description too, for the readers that show one.
        if (!label->accessibleName().isEmpty()) {
            label->setAccessibleDescription(text);
        }
        // Compared before the property is overwritten below, since ControlText reads that
        // property; afterwards the two would always match.
        const bool changed = QString::fromStdString(ControlText(label)) != text;
        if (label->wordWrap()) {
            label->setProperty(kWrappedTextProperty, text);
            label->setText(
                BreakAtSpaces(text, label->fontMetrics(), label->contentsRect().width()));
        } else {
            label->setText(text);
        }
        // Setting the same text again, as a rewrap does, announces nothing even though the line
        // breaks may move.
        if (changed) {
            AccessibleLabel::TextChanged(label);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* dial = dynamic_cast<DialControl*>(control)) {
        dial->SetValueText(text);
    } else {
        control->setWindowTitle(text);
    }
}

void RewrapControlText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
        // Starts from the text as given, so breaks made for the old width do not pile up.
        SetControlText(control, ControlText(control).c_str());
    }
}
