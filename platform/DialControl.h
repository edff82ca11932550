#pragma once

#include <QString>
#include <QWidget>

// A clock face the user sets, as a control: it lies over the face drawn on the dialog's canvas,
// draws only its focus frame, and lets the pointer through to the canvas, whose messages the
// dialog already routes. It is there only while enabled, that is while its clock can be set:
// otherwise the canvas's repaints have no widget over them, and the keyboard and a screen
// reader find nothing to set. A screen reader finds a dial named for its clock and the time it
// shows, whose value is that time, announced when it changes, and whose help says its keys.
class DialControl final : public QWidget {
public:
    explicit DialControl(QWidget* parent);

    const QString& ValueText() const { return m_value; }
    void SetValueText(const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_value;
};
