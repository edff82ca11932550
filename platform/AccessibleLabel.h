#pragma once

#include <QAccessibleWidget>

class QLabel;

// A label with a name of its own (the tick counter, the score) says that name and then what it
// shows, its lines joined as one sentence: a screen reader reads a label's name, not its
// description. A label whose text starts with its name says its text alone.
class AccessibleLabel final : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* label);

    QString text(QAccessible::Text t) const override;

    // Gives the named `label` this interface; with `announced`, each change of its text is
    // announced as a change of its name.
    static void Attach(QLabel* label, bool announced);
    // Tells listeners that `label`'s shown text has changed, where the label asks for that.
    static void TextChanged(QLabel* label);
};
